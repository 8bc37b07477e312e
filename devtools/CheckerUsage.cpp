/*
 * Makes the usage overlay as a template and runs its two ways out. A tap on the cover starts a
 * fade whose last event destroys the overlay, while the close button destroys it directly. Both
 * end in AnimationEndDestroy, and the isStart and isFinish flags let each step happen only once.
 */
#include "devtools/CheckerUsage.h"

#include <memory>

#include "devtools/CheckerLayout.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/audio/AudioManager.h"

namespace morvane {
namespace {

// The length of the clip, the time its alpha reaches 0 and the time of its end event, which must
// stay the same.
constexpr float kFade = 0.5f;

}  // namespace

platform::Template CheckerUsage::Standard(const std::string& usage) {
    // The text is captured by value, since the template can be used after the caller's string is
    // gone.
    return platform::Template([usage](platform::SceneObject& parent) -> platform::SceneObject* {
        auto* overlay = Kit::Root<CheckerUsage>(parent, "CheckerUsage");
        auto* group = Kit::Root<platform::CanvasGroup>(*overlay, "Group");
        // A tap anywhere on it starts the fade.
        auto* cover = Kit::Root<platform::Button>(*group, "Cover");
        cover->SetColor({0, 0, 0, Theme::kDimAlpha});
        Kit::OnClick(*cover, *overlay, &CheckerUsage::OnAnimationStart);
        auto parts = Kit::TitledPanel(*group, "Panel", Kit::Centered(0, 0, 940, 900), "使い方");
        Kit::Label(*parts.body, "txtUsage", usage, Kit::Inset(0, 160, 0, 0),
                   {Theme::kFontSmall, Theme::kInk, platform::TextAnchor::UpperLeft});
        checker::Small(*parts.body, "btnClose", "閉じる",
                       Kit::Anchored({0.5f, 0}, {0, Theme::kButtonSize.y / 2}, Theme::kButtonSize), *overlay,
                       &CheckerUsage::OnClose);
        auto clip = std::make_shared<platform::AnimationClip>("usage_fade", kFade);
        clip->Alpha("Group", {{0, 1}, {kFade, 0}}).AddEvent(kFade, kEndEvent);
        overlay->animator = overlay->AddChild<platform::Animator>("Animator");
        overlay->animator->AddState("usage_fade", clip);
        overlay->animator->SetDefaultState("usage_fade");
        // Kept off until the cover is tapped, because the fade is the default state and would
        // otherwise be free to play unasked.
        overlay->animator->enabled = false;
        return overlay;
    });
}

void CheckerUsage::OnAnimationStart() {
    // A second tap during the fade would otherwise play it again.
    if (isStart) return;
    isStart = true;
    if (animator) {
        animator->enabled = true;
        animator->Play("usage_fade");
    }
}

void CheckerUsage::OnAnimationEvent(const platform::AnimationEvent& e) {
    if (e.function == kEndEvent) AnimationEndDestroy();
}

void CheckerUsage::AnimationEndDestroy() {
    if (isFinish) return;
    isFinish = true;
    platform::Destroy(this);
}

void CheckerUsage::OnClose() {
    // Tested before the sound, so a press after the overlay has been given up for destruction
    // stays silent.
    if (isFinish) return;
    AudioManager::PlayCancelSE();
    AnimationEndDestroy();
}

}  // namespace morvane
