/*
 * Shows the guide's hints and switches the guide on and off. The shorter SetGuide forms end in the
 * one with five arguments, which decides whether a hint may replace the current one and then sets
 * picture, voice and text. The buttons change only the shared guideActive flag; OnFrame carries it
 * over to the window and buttons and runs down the protection time.
 */
#include "mahjong/match/views/NavigationView.h"

#include <algorithm>

#include "mahjong/match/scene/IngameSound.h"
#include "mahjong/match/state/Game.h"
#include "match/ingame/IngameAssetsBase.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/audio/AudioManager.h"
#include "ui/kit/Kit.h"

namespace morvane::mahjong {

void NavigationView::Build() {
    serifWindow = Kit::Panel(*this, "serifWindow", Kit::Inset(0, 0, 0, 0), ThemePicture::Panel);
    image_guide = Kit::Picture(*serifWindow, "image_guide", nullptr,
                               Kit::Anchored({0, 0.5f}, {90, 0}, {150, 150}), false);
    text_guide = Kit::Label(*serifWindow, "text_guide", "", Kit::Inset(180, 12, 300, 12), Theme::Small());
    // The switch sits in the window's right end.
    const platform::RectData button = Kit::Anchored({1, 0.5f}, {-10, 0}, {270, 80});
    btn_navi_on = Kit::LabelledButton(*this, "btn_navi_on", "ガイドON", button);
    Kit::OnClick(*btn_navi_on, *this, &NavigationView::OnNaviOn);
    btn_navi_off =
        Kit::LabelledButton(*this, "btn_navi_off", "ガイドOFF", button, Kit::ButtonStyle::Secondary);
    Kit::OnClick(*btn_navi_off, *this, &NavigationView::OnNaviOff);
}

void NavigationView::Init(int member) {
    memberId = member;
    imageId = 0;
    if (image_guide) image_guide->SetActive(false);
    if (text_guide) text_guide->SetText("");
    // Hints of priority 10 or less now pass even if protection time is still running.
    currentPriority = 10;
}

void NavigationView::SetGuide(int image, const std::string& text, int voiceId, int priority, bool always) {
    // With a hint of priority 3 on show for 1.5 s, a 5 is dropped whole, voice included, while a 3
    // or a 1 replaces it.
    if (waitPriority != 0 && currentPriority < priority) return;
    currentPriority = priority;
    waitPriority = kProtection;
    imageId = image;
    if (image_guide) {
        const IngameAssetsBase* assets = IngameAssetsBase::Instance();
        auto picture = assets ? assets->GetGuideSprite(image + 1) : nullptr;
        // The test must come before the move below, which may leave the pointer empty.
        image_guide->SetActive(picture != nullptr);
        image_guide->SetSprite(std::move(picture));
    }
    // Only the voice depends on the guide being on; picture and text are set regardless, so the
    // window is up to date when it returns.
    if (voiceId != 0 && (always || Game::Instance().guideActive)) {
        if (playVoice) {
            playVoice(voiceId);
        } else if (IngameSound* sound = IngameSound::Instance()) {
            sound->PlayVoice(Game::Instance().Table().myPlayerIndex, voiceId);
        }
    }
    // An empty text leaves the previous one standing under the new picture.
    if (!text.empty() && text_guide) text_guide->SetText(text);
}

void NavigationView::SetGuide(const GuideData::Guide* guide, const std::string& addTxt) {
    if (!guide) return;
    SetGuide(guide->imageId, guide->text + addTxt, guide->voiceId, guide->Priority, guide->always);
}

void NavigationView::SetGuide(int guideId) {
    SetGuide(GuideData::Get(guideId));
}

// The button names the present state, so pressing the one marked ON turns the guide off.
void NavigationView::OnNaviOn() {
    AudioManager::PlayButtonSE();
    Game::Instance().guideActive = false;
}

void NavigationView::OnNaviOff() {
    AudioManager::PlayButtonSE();
    Game::Instance().guideActive = true;
}

// Only child nodes are switched, and only on a change.
void NavigationView::OnFrame() {
    const bool on = Game::Instance().guideActive;
    if (btn_navi_on && btn_navi_on->ActiveSelf() != on) btn_navi_on->SetActive(on);
    if (btn_navi_off && btn_navi_off->ActiveSelf() == on) btn_navi_off->SetActive(!on);
    if (serifWindow && serifWindow->ActiveSelf() != on) serifWindow->SetActive(on);
    // Stopping at exactly 0 matters, because SetGuide compares with 0 to see whether the
    // protection is over.
    waitPriority = std::max(0.0f, waitPriority - GetRuntime()->DeltaTime());
}

}  // namespace morvane::mahjong
