/*
 * Connects the controls of the table to handlers supplied by the caller. Init adds one listener to
 * each control, and the listener looks up the handler member at the moment of the press, so the
 * ShowButton functions can swap a handler without touching the listeners. A control that is null
 * is skipped. The toggles' visibility follows the Game state through UpdateUI, which runs every
 * frame.
 */
#include "babanuki/views/UIGroup.h"

#include <string>

#include "babanuki/model/Game.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "ui/audio/AudioManager.h"

namespace morvane::babanuki {

// Call this once for a group: listeners are added, not replaced, so a second call would make one
// press run its handler twice.
void UIGroup::Init(OnToggle onToggleNavi, OnToggle onToggleShutamp, OnToggle onToggleAutoPlay) {
    onToggleNavi_ = std::move(onToggleNavi);
    onToggleShutamp_ = std::move(onToggleShutamp);
    onToggleAutoPlay_ = std::move(onToggleAutoPlay);
    // The listeners hold this reference instead of a bare pointer and do nothing when Get returns
    // null.
    const auto self = RefAs<UIGroup>();
    const struct {
        platform::Button* button;
        OnButton UIGroup::*handler;
    } buttons[] = {
        {buttonSort, &UIGroup::onButtonSort_},         {buttonReady, &UIGroup::onButtonReady_},
        {buttonShuffle, &UIGroup::onButtonShuffle_},   {buttonJokerGlasses, &UIGroup::onButtonJokerGlasses_},
        {buttonExitRoom, &UIGroup::onButtonExitRoom_},
    };
    for (const auto& b : buttons) {
        if (!b.button) continue;
        // The member pointer is copied into the listener because the table is local to Init. It
        // names the slot, not the handler in it, so a handler set later is the one that runs.
        b.button->onClick.AddListener([self, handler = b.handler] {
            if (UIGroup* group = self.Get()) group->Press(group->*handler);
        });
    }
    const struct {
        platform::Toggle* toggle;
        OnToggle UIGroup::*handler;
    } toggles[] = {
        {toggleNavi, &UIGroup::onToggleNavi_},
        {toggleShutamp, &UIGroup::onToggleShutamp_},
        {toggleAutoPlay, &UIGroup::onToggleAutoPlay_},
    };
    for (const auto& t : toggles) {
        if (!t.toggle) continue;
        t.toggle->onValueChanged.AddListener([self, handler = t.handler](bool on) {
            UIGroup* group = self.Get();
            if (group && group->*handler) (group->*handler)(on);
        });
    }
    const Game& game = Game::Instance();
    // Set without notifying, so that copying the Game's state into the toggles does not call the
    // handlers as if the user had switched them.
    if (toggleNavi) toggleNavi->SetIsOnWithoutNotify(game.guideActive);
    if (toggleShutamp) toggleShutamp->SetIsOnWithoutNotify(game.showShutamp);
    if (toggleAutoPlay) toggleAutoPlay->SetIsOnWithoutNotify(game.autoPlayActive);
    HideAllButtons();
    UpdateUI();
}

void UIGroup::Press(const OnButton& handler) {
    // The sound plays even when no handler is set.
    AudioManager::PlayButtonSE();
    if (handler) handler();
}

void UIGroup::HideAllButtons() {
    for (platform::Button* b : {buttonSort, buttonReady, buttonShuffle, buttonJokerGlasses, buttonExitRoom}) {
        if (b) b->SetActive(false);
    }
}

void UIGroup::UpdateUI() {
    const Game& game = Game::Instance();
    if (toggleNavi) toggleNavi->SetActive(true);
    // With the guide on, stamps and auto play cannot be switched here. Changing guideActive is
    // enough, as the next frame updates both toggles.
    if (toggleShutamp) toggleShutamp->SetActive(!game.guideActive);
    if (toggleAutoPlay) toggleAutoPlay->SetActive(!game.guideActive);
}

void UIGroup::ShowButtonSort(bool b, OnButton handler) {
    // The handler is replaced even if the visibility stays the same, so a call with b true and a
    // null handler leaves a button that only makes its sound.
    onButtonSort_ = std::move(handler);
    if (buttonSort && buttonSort->ActiveSelf() != b) buttonSort->SetActive(b);
}

void UIGroup::ShowButtonReady(bool b, OnButton handler) {
    onButtonReady_ = std::move(handler);
    if (buttonReady) buttonReady->SetActive(b);
}

void UIGroup::ShowButtonShuffle(bool b, OnButton handler) {
    onButtonShuffle_ = std::move(handler);
    if (buttonShuffle) buttonShuffle->SetActive(b);
    // The count is refreshed even while the button is hidden or absent; without a local player the
    // old text stays.
    const Player* me = Game::Instance().MyPlayer();
    if (textShuffleRemain && me) textShuffleRemain->SetText(std::to_string(me->shuffleItemCnt));
}

void UIGroup::ShowButtonJokerGlasses(bool b, OnButton handler) {
    onButtonJokerGlasses_ = std::move(handler);
    // Unlike the shuffle count, this count is left alone when the button is absent.
    if (!buttonJokerGlasses) return;
    buttonJokerGlasses->SetActive(b);
    const Player* me = Game::Instance().MyPlayer();
    if (textJokerGlassesRemain && me) textJokerGlassesRemain->SetText(std::to_string(me->jokerGlassesCnt));
}

void UIGroup::ShowUsingJokerGlasses(bool b) {
    if (usingJokerGlasses) usingJokerGlasses->SetActive(b);
}

void UIGroup::ShowButtonExitRoom(bool b, OnButton handler) {
    onButtonExitRoom_ = std::move(handler);
    if (buttonExitRoom) buttonExitRoom->SetActive(b);
}

}  // namespace morvane::babanuki
