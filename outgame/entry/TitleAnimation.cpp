/*
 * Deals each team's pictures into its slots: the first ones on the first frame, the following ones
 * round robin whenever CoverAnimation is called. The per-team index carries the position between
 * calls.
 */
#include "outgame/entry/TitleAnimation.h"

#include "platform/ui/Image.h"

namespace morvane {

void TitleAnimation::Put(AnimationMember& slot, const std::shared_ptr<platform::Sprite>& picture) {
    if (slot.imgBack) slot.imgBack->SetSprite(picture);
    if (slot.imgFront) slot.imgFront->SetSprite(picture);
}

void TitleAnimation::OnFirstFrame() {
    for (Team& team : teams) {
        team.index = 0;
        for (AnimationMember& slot : team.slots) {
            // A team with fewer pictures than slots leaves the rest empty.
            if (static_cast<size_t>(team.index) < team.pictures.size()) Put(slot, team.pictures[team.index]);
            ++team.index;
        }
        // Steps back to the last slot's index, since CoverAnimation advances before use: 5 slots
        // and 7 pictures leave 4, and the next call shows 5, 6, 0, 1, 2.
        team.index -= 1;
    }
}

void TitleAnimation::CoverAnimation(int teamType) {
    if (teamType < 0 || teamType >= kTeams) return;
    Team& team = teams[static_cast<size_t>(teamType)];
    const int count = static_cast<int>(team.pictures.size());
    if (count == 0) return;
    for (AnimationMember& slot : team.slots) {
        team.index = (team.index + 1) % count;
        Put(slot, team.pictures[static_cast<size_t>(team.index)]);
    }
}

}  // namespace morvane
