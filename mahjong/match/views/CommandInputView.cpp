#include "mahjong/match/views/CommandInputView.h"

#include "mahjong/match/scene/MahjongScene.h"
#include "mahjong/match/scene/TurnOffer.h"
#include "ui/audio/AudioManager.h"
#include "ui/kit/Kit.h"

namespace morvane::mahjong {
namespace {

constexpr platform::Vec2 kSize{180, 96};
constexpr float kStep = 200;

}  // namespace

void CommandInputView::Init(MahjongScene* scene) {
    scene_ = scene;
    int n = 0;
    auto add = [&](const char* name, const char* label, void (CommandInputView::*handler)(),
                   Kit::ButtonStyle style = Kit::ButtonStyle::Primary) {
        // The buttons fill the row from the right, where the thumb rests.
        auto* button =
            Kit::LabelledButton(*this, name, label, Kit::Centered(430 - kStep * n++, 0, kSize), style);
        Kit::OnClick(*button, *this, handler);
        button->SetActive(false);
        return button;
    };
    buttonPass = add("Pass", "パス", &CommandInputView::OnPass, Kit::ButtonStyle::Secondary);
    buttonRon = add("Ron", "ロン", &CommandInputView::OnRon);
    buttonTsumo = add("Tsumo", "ツモ", &CommandInputView::OnTsumo);
    buttonReach = add("Reach", "リーチ", &CommandInputView::OnReach);
    buttonKan = add("Kan", "カン", &CommandInputView::OnKan);
    buttonPon = add("Pon", "ポン", &CommandInputView::OnPon);
    buttonChi = add("Chi", "チー", &CommandInputView::OnChi);
}

void CommandInputView::Show(const TurnOffer* offer) {
    const bool any = offer != nullptr && offer->AnyButton();
    buttonPon->SetActive(offer && offer->pon);
    buttonChi->SetActive(offer && offer->chi);
    buttonKan->SetActive(offer && offer->kan);
    buttonReach->SetActive(offer && offer->reach && !(scene_ && scene_->choosingReach()));
    buttonTsumo->SetActive(offer && offer->tsumo);
    buttonRon->SetActive(offer && offer->ron);
    // The pass answers a discard, or puts the own turn's buttons away.
    buttonPass->SetActive(any);
}

void CommandInputView::OnPon() {
    AudioManager::PlayButtonSE();
    if (scene_) scene_->OnButtonPon();
}
void CommandInputView::OnChi() {
    AudioManager::PlayButtonSE();
    if (scene_) scene_->OnButtonChi();
}
void CommandInputView::OnKan() {
    AudioManager::PlayButtonSE();
    if (scene_) scene_->OnButtonKan();
}
void CommandInputView::OnReach() {
    AudioManager::PlayButtonSE();
    if (scene_) scene_->OnButtonReach();
}
void CommandInputView::OnTsumo() {
    AudioManager::PlayButtonSE();
    if (scene_) scene_->OnButtonTsumo();
}
void CommandInputView::OnRon() {
    AudioManager::PlayButtonSE();
    if (scene_) scene_->OnButtonRon();
}
void CommandInputView::OnPass() {
    AudioManager::PlayCancelSE();
    if (scene_) scene_->OnButtonPass();
}

}  // namespace morvane::mahjong
