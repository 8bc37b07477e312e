/*
 * Watches the state of an animator below the button each frame and applies the matching look when
 * that state changes.
 */
#include "ui/widgets/UICustomButton.h"

#include "platform/anim/Animator.h"

namespace morvane {

UICustomButton::UICustomButton(std::string name)
    : Button(std::move(name)),
      normal(platform::Animator::StringToHash("Normal")),
      disabled(platform::Animator::StringToHash("Disabled")) {}

void UICustomButton::OnFrame() {
    const auto* animator = FindInChildren<platform::Animator>();
    if (!animator) return;
    const int hash = animator->GetCurrentAnimatorStateInfo(0).shortNameHash;
    if (hash == currentHash) return;
    // Kept for other states as well, so that coming back to "Normal" applies its look again.
    currentHash = hash;
    if (hash == normal) Apply(t_enable, s_enable);
    if (hash == disabled) Apply(t_disable, s_disable);
}

void UICustomButton::Apply(const ButtonInText& text, const ButtonInSprite& sprite) {
    auto withAlpha = [](platform::Graphic* g, float alpha) {
        if (g) g->SetAlpha(alpha);
    };
    // With neither sprite set, the picture and the label's alpha stay as they are.
    if (text.sprite) {
        SetSprite(text.sprite);
        withAlpha(text.txt, text.alpha);
    } else if (sprite.sprite) {
        SetSprite(sprite.sprite);
        withAlpha(sprite.img, sprite.alpha);
    }
}

}  // namespace morvane
