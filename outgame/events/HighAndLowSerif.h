#pragma once

#include <array>
#include <functional>
#include <memory>

#include "platform/render/Sprite.h"
#include "platform/runtime/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace morvane {

struct DownloadedAssetBundle;

// The guide of the high-and-low event: the player's favourite member (of the card chosen for home, else
// of the player) with four pictures from the member's guide bundle and the line of the situation, in
// the member's line pattern.
class HighAndLowSerif : public platform::SceneObject {
public:
    // The letters of the four guide pictures, "guide_A_<member>" and so on.
    static constexpr std::array<char, 4> voicePaternIndexChar{'A', 'B', 'C', 'D'};
    static constexpr int kPatternCount = 5;

    using SceneObject::SceneObject;

    platform::Image* imgMember = nullptr;
    platform::Text* txtSerif = nullptr;
    std::array<std::shared_ptr<platform::Sprite>, 4> sprites{};
    // The member's line pattern, 1 to 5.
    int pattern = 1;
    std::function<void()> onLoadResource;

    // Finds the member and loads its pictures; onLoadResource runs once they are there, also when the
    // bundle cannot be obtained (the pictures stay empty) and at once for a member without a record.
    void SetSerif(std::function<void()> onLoaded);
    // Shows the situation's line; an id without a line changes nothing.
    void Serif(int id);
    // The pattern of a member's voicePattern: 1 below 2, at most 5.
    static int PatternOf(int voicePattern);
    // The member of the card chosen for home, else the player's favourite.
    static int GuideMemberId();

private:
    void TakePictures(int memberId, const DownloadedAssetBundle* bundle);
    void Loaded();
};

}  // namespace morvane
