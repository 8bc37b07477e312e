#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/runtime/SceneObject.h"

namespace platform {
class Image;
struct Sprite;
}  // namespace platform

namespace morvane {

// The member slide show of the title screen: a row of slots per team (team types 0 to 3) whose
// pictures move on to the team's next pictures whenever the title's animation asks.
class TitleAnimation : public platform::SceneObject {
public:
    struct AnimationMember {
        platform::Image* imgBack = nullptr;
        platform::Image* imgFront = nullptr;
    };
    struct Team {
        std::vector<AnimationMember> slots;
        std::vector<std::shared_ptr<platform::Sprite>> pictures;
        // The last picture used.
        int index = 0;
    };
    static constexpr int kTeams = 4;

    using SceneObject::SceneObject;

    // Scene data, by team type.
    std::array<Team, kTeams> teams;

    // Every slot of the team takes the team's next picture; other team types do nothing.
    void CoverAnimation(int teamType);

protected:
    void OnFirstFrame() override;

private:
    static void Put(AnimationMember& slot, const std::shared_ptr<platform::Sprite>& picture);
};

}  // namespace morvane
