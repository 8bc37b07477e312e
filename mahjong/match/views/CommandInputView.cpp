/*
 * Turns the scene's current offering into a row of action buttons and sends the player's answers
 * back to the scene. Init builds the widgets and has to run before Show, which uses the buttons
 * without a null test. Show is driven by the scene's offer serial: a changed serial marks a new
 * offering, which sounds the popup and closes a choice opened for an older one. Chi and kan answer
 * at once when there is one way to call, and otherwise open the choice view, whose result returns
 * through OnChoice. The option switches bypass the scene: their handlers write fields of Game, and
 * OnFrame redraws the buttons from those fields.
 */
#include "mahjong/match/views/CommandInputView.h"

#include "mahjong/match/scene/IngameSound.h"
#include "mahjong/match/scene/MahjongScene.h"
#include "mahjong/match/scene/TurnOffer.h"
#include "mahjong/match/state/Game.h"
#include "mahjong/match/views/NakiSelectView.h"
#include "mahjong/rules/FieldData.h"
#include "mahjong/rules/MJLogicSys.h"
#include "mahjong/rules/Player.h"
#include "ui/audio/AudioManager.h"
#include "ui/kit/Kit.h"

namespace morvane::mahjong {
namespace {

using S = MJLogicSys;
constexpr platform::Vec2 kSize{170, 96};
// The distance between button centres: 170 of width plus a gap of 10.
constexpr float kStep = 180;
constexpr platform::Vec2 kSwitch{350, 80};

// One switch of the hand's options: its field of the match state, its two buttons and their labels.
struct Switch {
    // Pointers to members keep the table constant; Init and OnFrame apply them to the view and to
    // the Game instance.
    bool Game::*field;
    platform::Button* CommandInputView::*on;
    platform::Button* CommandInputView::*off;
    const char* onName;
    const char* offName;
    const char* onLabel;
    const char* offLabel;
    void (CommandInputView::*onHandler)();
    void (CommandInputView::*offHandler)();
};
// The order fixes the place on screen, as Init derives column and row from the index.
constexpr Switch kSwitches[] = {
    {&Game::agariAuto, &CommandInputView::ButtonAutoOn, &CommandInputView::ButtonAutoOff, "ButtonAutoOn",
     "ButtonAutoOff", "自動和了 ON", "自動和了 OFF", &CommandInputView::OnButtonAutoOn,
     &CommandInputView::OnButtonAutoOff},
    {&Game::nakiAri, &CommandInputView::ButtonNakiAri, &CommandInputView::ButtonNakiNashi, "ButtonNakiAri",
     "ButtonNakiNashi", "鳴きあり", "鳴きなし", &CommandInputView::OnButtonNakiAri,
     &CommandInputView::OnButtonNakiNashi},
    {&Game::tsumogiri, &CommandInputView::ButtonTsumogiriOn, &CommandInputView::ButtonTsumogiriOff,
     "ButtonTsumogiriOn", "ButtonTsumogiriOff", "ツモ切り ON", "ツモ切り OFF",
     &CommandInputView::OnButtonTsumogiriOn, &CommandInputView::OnButtonTsumogiriOff},
    {&Game::showShutamp, &CommandInputView::ButtonShutampOn, &CommandInputView::ButtonShutampOff,
     "ButtonShutampOn", "ButtonShutampOff", "スタンプ ON", "スタンプ OFF",
     &CommandInputView::OnButtonShutampOn, &CommandInputView::OnButtonShutampOff},
};

}  // namespace

void CommandInputView::Init(MahjongScene* scene, TilePictures pictures) {
    scene_ = scene;
    int n = 0;
    // Each call takes the next place to the left: the first button is centred at x 440, the second
    // at 260, the seventh at 440 - 6 * 180 = -640. Places are fixed, so a hidden button leaves its
    // gap.
    auto add = [&](const char* name, const char* label, void (CommandInputView::*handler)(),
                   Kit::ButtonStyle style = Kit::ButtonStyle::Primary) {
        // The buttons fill the row from the right, where the thumb rests.
        auto* button =
            Kit::LabelledButton(*this, name, label, Kit::Centered(440 - kStep * n++, 0, kSize), style);
        Kit::OnClick(*button, *this, handler);
        button->SetActive(false);
        return button;
    };
    btnCancel = add("btnCancel", "パス", &CommandInputView::OnCancel, Kit::ButtonStyle::Secondary);
    btnAgari = add("btnAgari", "アガリ", &CommandInputView::OnAgari);
    btnReach = add("btnReach", "リーチ", &CommandInputView::OnReach);
    btnkan = add("btnkan", "カン", &CommandInputView::OnKan);
    btnPon = add("btnPon", "ポン", &CommandInputView::OnPon);
    btnChi = add("btnChi", "チー", &CommandInputView::OnChi);
    btn99 = add("btn99", "九種九牌", &CommandInputView::On99);
    // The switches stand in two rows at the top of the screen, where the guide's window is while the
    // guide is on (they show only while it is off).
    for (size_t i = 0; i < std::size(kSwitches); ++i) {
        const Switch& s = kSwitches[i];
        // Even indices go left and the first two go in the upper row, so index 2 lands at (-345,
        // 1320).
        const float x = i % 2 == 0 ? -345.0f : 20.0f, y = i < 2 ? 1410.0f : 1320.0f;
        const platform::RectData rect = Kit::Centered(x, y, kSwitch);
        // Both buttons of a switch share one rectangle, which is why OnFrame must never show the
        // two together.
        this->*s.on = Kit::LabelledButton(*this, s.onName, s.onLabel, rect);
        Kit::OnClick(*(this->*s.on), *this, s.onHandler);
        this->*s.off = Kit::LabelledButton(*this, s.offName, s.offLabel, rect, Kit::ButtonStyle::Secondary);
        Kit::OnClick(*(this->*s.off), *this, s.offHandler);
    }
    nakiSelectView = Kit::Node<NakiSelectView>(*this, "NakiSelectView", Kit::Centered(0, 220, 1040, 340));
    nakiSelectView->Init(std::move(pictures));
    const auto self = RefAs<CommandInputView>();
    nakiSelectView->onChoice =
        platform::Guard(self, [](CommandInputView& v, int id, NakiSelectiItem::NakiType type) {
            v.OnChoice(id, static_cast<int>(type));
        });
}

void CommandInputView::Show(const TurnOffer* offer) {
    // Without a scene the serial is -1, equal to the initial shownSerial_, so no popup sounds.
    const int serial = scene_ ? scene_->offerSerial() : -1;
    // A new offering of a button pops up with its sound.
    if (offer && offer->AnyButton() && serial != shownSerial_) PlayPopup();
    // Updated only after the sound test above, which needs the previous value. A null offering
    // resets it, so the same serial offered again afterwards sounds once more.
    shownSerial_ = offer ? serial : -1;
    // Closing comes before choosing is read, so the buttons of a new offering appear within this
    // same call.
    if (nakiSelectView->ActiveSelf() && (offer == nullptr || serial != choiceSerial_)) nakiSelectView->Hide();
    // While a choice is open the buttons wait under it.
    const bool choosing = nakiSelectView->ActiveSelf();
    // SetActive is called only on a real change, so repeating Show with the same offering leaves
    // the buttons alone.
    auto show = [choosing](platform::Button* b, bool on) {
        if (b->ActiveSelf() != (on && !choosing)) b->SetActive(on && !choosing);
    };
    // While the riichi discard is being chosen, the other own-turn buttons are held back.
    const bool reach = scene_ && scene_->choosingReach();
    show(btnPon, offer && offer->pon);
    show(btnChi, offer && offer->chi);
    show(btnkan, offer && offer->kan && !reach);
    show(btnReach, offer && offer->reach && !reach);
    show(btnAgari, offer && (offer->tsumo || offer->ron) && !reach);
    show(btn99, offer && offer->nineTerminals && !offer->tsumo && !reach);
    isRon = offer && offer->ron;
    // The riichi choice counts as active even if the offering has no button, otherwise its cancel
    // would vanish. An open choice hides the cancel too but leaves this flag set.
    active = offer != nullptr && (offer->AnyButton() || reach);
    // The cancel answers a discard, declines what the own turn offers, or leaves the riichi choice.
    show(btnCancel, active);
}

void CommandInputView::OnFrame() {
    const Game& g = Game::Instance();
    for (const Switch& s : kSwitches) {
        const bool on = g.*s.field;
        platform::Button* shownOn = this->*s.on;
        platform::Button* shownOff = this->*s.off;
        // The buttons are null until Init has run.
        if (!shownOn || !shownOff) continue;
        const bool showOn = !g.guideActive && on, showOff = !g.guideActive && !on;
        if (shownOn->ActiveSelf() != showOn) shownOn->SetActive(showOn);
        if (shownOff->ActiveSelf() != showOff) shownOff->SetActive(showOff);
    }
}

void CommandInputView::OnPon() {
    AudioManager::PlayButtonSE();
    if (scene_) scene_->OnButtonPon();
}

void CommandInputView::OnChi() {
    AudioManager::PlayButtonSE();
    Player* me = scene_ ? scene_->LocalPlayer() : nullptr;
    if (!me) return;
    const int target = FieldData::Current().ronTargetHai;
    std::vector<NakiPattern> patterns = me->CalcChiNakiPattern(target);
    // With one pattern, or none, there is nothing to choose and index 0 is sent.
    if (patterns.size() <= 1) {
        scene_->OnButtonChi(0);
        return;
    }
    me->GuideChiPatterns(target, patterns);
    PlayPopup();
    // The patterns hold indices into the hand, so the view gets the seat's row from its first
    // tile.
    ShowChiChoice(patterns, &S::TEHAI[me->index][0]);
}

void CommandInputView::ShowChiChoice(const std::vector<NakiPattern>& patterns, const int* tehai) {
    // Show compares this serial with the scene's and keeps the choice open while they match; both
    // are -1 without a scene.
    choiceSerial_ = scene_ ? scene_->offerSerial() : -1;
    nakiSelectView->SetChiPattern(patterns, tehai);
}

void CommandInputView::OnKan() {
    AudioManager::PlayButtonSE();
    Player* me = scene_ ? scene_->LocalPlayer() : nullptr;
    const TurnOffer* offer = scene_ ? scene_->offer() : nullptr;
    if (!me || !offer) return;
    // An open kan on the discard has one form only.
    if (offer->pass && !offer->selectDiscard) {
        scene_->OnButtonKan();
        return;
    }
    // Added kans come first and closed ones after; a choice's id is an index into this joined
    // list.
    std::vector<NakiPattern> patterns = me->CalcKakanNakiPattern();
    for (const NakiPattern& p : me->CalcAnkanNakiPattern()) patterns.push_back(p);
    if (patterns.size() <= 1) {
        // A kan is answered with its tile rather than an index, and with 0 when no pattern was
        // found.
        scene_->OnButtonKan(patterns.empty() ? 0 : patterns.front().haiId);
        return;
    }
    choiceSerial_ = scene_->offerSerial();
    PlayPopup();
    // The callback captures this pointer, so the player must outlive it.
    const Player* seat = me;
    nakiSelectView->SetKanPattern(patterns, &S::TEHAI[me->index][0], &S::FURO_HAI[me->index][0],
                                  [seat](int haiId) { return seat->HaiCount(haiId); });
}

// An id outside the view's current patterns is ignored.
void CommandInputView::OnChoice(int id, int type) {
    if (!scene_ || id < 0 || id >= static_cast<int>(nakiSelectView->patterns.size())) return;
    if (type == static_cast<int>(NakiSelectiItem::NakiType::CHI)) {
        scene_->OnButtonChi(id);
    } else {
        // With patterns for tiles 0x15 and 0x31, id 1 sends 0x31; a chi would send the 1 itself.
        scene_->OnButtonKan(nakiSelectView->patterns[static_cast<size_t>(id)].haiId);
    }
}

void CommandInputView::PlayPopup() {
    if (const IngameSound* sound = IngameSound::Instance()) sound->PlayPopup();
}

void CommandInputView::OnReach() {
    AudioManager::PlayButtonSE();
    if (scene_) scene_->OnButtonReach();
}

void CommandInputView::OnAgari() {
    AudioManager::PlayButtonSE();
    if (!scene_) return;
    // Show set this from the latest offering; when ron and tsumo are both set, ron wins.
    if (isRon) {
        scene_->OnButtonRon();
    } else {
        scene_->OnButtonTsumo();
    }
}

void CommandInputView::On99() {
    AudioManager::PlayButtonSE();
    if (scene_) scene_->OnButton99();
}

void CommandInputView::OnCancel() {
    AudioManager::PlayCancelSE();
    // One call serves all uses of the cancel, including leaving the riichi choice.
    if (scene_) scene_->OnButtonPass();
}

// Tapping the shown On button turns its switch off with the cancel sound; the Off button turns it on.
void CommandInputView::OnButtonAutoOn() {
    AudioManager::PlayCancelSE();
    // Only the field changes here; OnFrame swaps the two buttons.
    Game::Instance().agariAuto = false;
}
void CommandInputView::OnButtonAutoOff() {
    AudioManager::PlayButtonSE();
    Game::Instance().agariAuto = true;
}
void CommandInputView::OnButtonNakiAri() {
    AudioManager::PlayCancelSE();
    Game::Instance().nakiAri = false;
}
void CommandInputView::OnButtonNakiNashi() {
    AudioManager::PlayButtonSE();
    Game::Instance().nakiAri = true;
}
void CommandInputView::OnButtonTsumogiriOn() {
    AudioManager::PlayCancelSE();
    Game::Instance().tsumogiri = false;
}
void CommandInputView::OnButtonTsumogiriOff() {
    AudioManager::PlayButtonSE();
    Game::Instance().tsumogiri = true;
}
void CommandInputView::OnButtonShutampOn() {
    AudioManager::PlayCancelSE();
    Game::Instance().showShutamp = false;
}
void CommandInputView::OnButtonShutampOff() {
    AudioManager::PlayButtonSE();
    // The field must be the one this button's row in kSwitches names, or the tap would flip one
    // switch while the buttons followed another.
    Game::Instance().showShutamp = true;
}

}  // namespace morvane::mahjong
