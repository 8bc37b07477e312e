#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace morvane {

// What the rows of the ranking views share: the rank as a picture (ranks 1 to the number of
// pictures) or as a number, a member's face, and the ranking panel pictures.
class RankingRows {
public:
    // A member's face is the player icon of this id plus the member id.
    static constexpr int iconIdBase = 10000000;

    // The picture of rank 1 at index 0; null for a rank without one.
    static std::shared_ptr<platform::Sprite> RankPicture(
        const std::vector<std::shared_ptr<platform::Sprite>>& pictures, int ranking);
    // Shows the rank's picture (the number hidden) or, without one, the number (the picture hidden).
    static void SetRank(platform::Image* imgRank, platform::Text* txtRank,
                        const std::vector<std::shared_ptr<platform::Sprite>>& pictures, int ranking);
    // The image shows the player icon of the id once it arrives (hidden until then).
    static void SetFace(platform::Image* image, int iconId);
    // Ranking panel n ("rankingPanel_{n:D4}" from the content folder, or the built-in panel 0 while
    // downloads are off) shown on the image once it arrives; hidden for n of 0 or less.
    static void SetPanel(platform::Image* image, int panel);
    // The member's name, or "" for a member the master table does not know.
    static std::string MemberName(int memberId);
    static bool KnownMember(int memberId);
};

}  // namespace morvane
