/*
 * Takes the popup from the server's answer to the player's choice. Show keeps it hidden and sends
 * getMultiOpenInfo; OnOpenInfo then rejoins a match, raises a dialog or goes on to
 * CheckDeckThenBuild, and BuildPanel at the end of that chain makes the popup visible. From there
 * the button handlers lead to Report, which hands the result to onFinish. Replies arrive later, so
 * their callbacks are wrapped in platform::Guard around a reference to the popup. heartBetCnt
 * carries the cap between these steps, isFinish drops repeated taps, and lastDate together with
 * the seconds in userData drives the countdown in OnFrame.
 */
#include "outgame/entry/ModeSelect.h"

#include <algorithm>

#include "core/Client.h"
#include "core/GameData.h"
#include "core/Main.h"
#include "core/protocol/getMultiOpenInfo.h"
#include "core/protocol/useGbtItem.h"
#include "outgame/entry/TitleScene.h"
#include "platform/runtime/Runtime.h"
#include "platform/text/Format.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/audio/AudioManager.h"
#include "ui/popup/MenuPopup.h"
#include "ui/widgets/Indicator.h"
#include "ui/widgets/ModeSelectAdArea.h"

namespace morvane {
namespace {

constexpr float kBusyDelay = 1.0f;
constexpr int kFirstEventType = 8;

void SetAll(const std::vector<platform::SceneObject*>& objects, bool active) {
    for (platform::SceneObject* object : objects) object->SetActive(active);
}

// A mode's description goes into its texts and shows its panels; an empty one changes nothing.
void Describe(ModeSelect::MultiMode& mode, const std::string& description) {
    if (description.empty()) return;
    for (platform::Text* text : mode.texts) {
        text->richText = false;
        text->SetText(description);
    }
    SetAll(mode.panels, true);
}

void HideBusy() {
    if (Indicator* indicator = Indicator::Instance()) indicator->Hide();
}

}  // namespace

// The larger counter wins, they are not added: 60 and 20 give 60. The 0 in the list lifts negative
// values to zero, so CheckDeck can compare with 0.
int ModeSelect::GbtSeconds(const userData& data) {
    return std::max({0, data.remainSecGT, data.remainSecGTItem});
}

// The order of the tests decides the answer. A missing deck counts as DECK_NO_GBT, type 1 passes
// at once, and other types need time left before their cards are looked at. With type 2 and 60
// seconds, a card with serial 11 and boostStatus 0 gives DECK_OUT_OF_TERM; with 0 seconds the same
// deck gives DECK_NO_GBT.
ModeSelect::DeckWarning ModeSelect::CheckDeck(const userData& data, const userInfo& info) {
    const userIdolCardDeck* deck =
        info.userIdolCardDeckList ? info.userIdolCardDeckList->FindById(data.cardDeckId) : nullptr;
    if (!deck) return DECK_NO_GBT;
    if (deck->deckType == 1) return DECK_OK;
    if (GbtSeconds(data) == 0) return DECK_NO_GBT;
    if (deck->userIdolCardList) {
        for (const userIdolCard& card : *deck->userIdolCardList) {
            // An entry with a serial number of 0 or less is passed over and cannot fail the deck.
            if (card.cardSerialNo > 0 && card.boostStatus == 0) return DECK_OUT_OF_TERM;
        }
    }
    return DECK_OK;
}

double ModeSelect::Now() const {
    return GetRuntime()->GetClock().RealTime();
}

void ModeSelect::Show(OnFinish finish) {
    SetActive(false);
    onFinish = std::move(finish);
    Initialize();
    isFinish = false;
    heartBetCnt = kClosedCap;
    // BuildPanel reads this panel's active state to decide about the event panels, so a state left
    // from an earlier Show must not survive.
    if (pnael_multi_gbt) pnael_multi_gbt->SetActive(false);
    Client* client = Client::Instance();
    if (client && client->GetMultiOpenInfo(
                      platform::Guard(RefAs<ModeSelect>(), [](ModeSelect& self, ClientBase::RESULTTYPE result,
                                                              const std::shared_ptr<Protocol>& protocol) {
                          self.OnOpenInfo(result, protocol);
                      }))) {
        if (Indicator* indicator = Indicator::Instance()) indicator->Show(kBusyDelay);
        return;
    }
    // Not sent (not logged in): the popup would stay hidden on the stack, so it ends as a cancel.
    Report(CANCEL, 0, 0);
}

// A cancel moves the callback out and closes the popup before calling it, so the call works on a
// local and not on a member of a closed popup. A play answer copies the callback and leaves the
// popup open, so the player can answer again later.
void ModeSelect::Report(RET ret, int cap, int matchingType) {
    OnFinish finish = ret == CANCEL ? std::move(onFinish) : onFinish;
    if (ret == CANCEL) Close();
    if (finish) finish(ret, cap, matchingType);
}

void ModeSelect::FailToTitle(ClientBase::RESULTTYPE result, Protocol& protocol) {
    MenuPopup* popup = MenuPopup::Instance();
    if (!popup) return;
    popup->ShowAPIErrorDialog(result, protocol, [](int) {
        if (TitleScene* scene = TitleScene::Instance()) scene->ShowTitle(false);
    });
}

// The checks run in order of precedence: a running match, then the server's deck message, then the
// offer to use the watch, then the local deck check. An earlier one that applies ends the method,
// and the popup stays hidden.
void ModeSelect::OnOpenInfo(ClientBase::RESULTTYPE result, const std::shared_ptr<Protocol>& protocol) {
    HideBusy();
    if (result != ClientBase::SUCCESS) {
        FailToTitle(result, *protocol);
        return;
    }
    const auto& info = static_cast<const protocol::getMultiOpenInfo&>(*protocol);
    // When OchiModori returns false, as for a game type without a registered match layer, the flow
    // goes on to the modes.
    if (info.isPlaying &&
        Main::OchiModori(info.gameType, info.multiServerIp, info.multiServerPort, info.authKey))
        return;
    MenuPopup* popup = MenuPopup::Instance();
    if (!info.deckMsg.empty() && popup) {
        popup->ShowExtraDeckErrorMsg(
            info.deckMsg, platform::Guard(RefAs<ModeSelect>(), [](ModeSelect& self) { self.DeckExit(); }));
        return;
    }
    // The question's callback runs after this method has returned, so it captures copies of the
    // reply's fields instead of a reference into the reply.
    const bool isOpen = info.isOpen;
    const std::string description = info.description;
    const int betCnt = info.heartBetCnt;
    const int eventType = info.openEventType;
    const std::shared_ptr<MstBannerModeSelectList> banners = info.mstBannerModeSelectList;
    if (info.isCheckUseGbtItem && popup) {
        popup->ShowDialogYesNo(
            "", kUseGbtQuestion,
            platform::Guard(RefAs<ModeSelect>(),
                            [isOpen, description, betCnt, eventType, banners](ModeSelect& self, bool yes) {
                                // A no goes on with the values of the first reply; after a yes,
                                // OnUseGbtItem takes them from the second reply.
                                if (!yes) {
                                    self.CheckDeckThenBuild(isOpen, description, betCnt, eventType, banners);
                                    return;
                                }
                                Client* client = Client::Instance();
                                if (client && client->UseGbtItem(platform::Guard(
                                                  self.RefAs<ModeSelect>(),
                                                  [](ModeSelect& popup, ClientBase::RESULTTYPE r,
                                                     const std::shared_ptr<Protocol>& p) {
                                                      popup.OnUseGbtItem(r, p);
                                                  }))) {
                                    if (Indicator* indicator = Indicator::Instance())
                                        indicator->Show(kBusyDelay);
                                }
                            }),
            false);
        return;
    }
    CheckDeckThenBuild(isOpen, description, betCnt, eventType, banners);
}

void ModeSelect::OnUseGbtItem(ClientBase::RESULTTYPE result, const std::shared_ptr<Protocol>& protocol) {
    HideBusy();
    if (result != ClientBase::SUCCESS) {
        FailToTitle(result, *protocol);
        return;
    }
    const auto& reply = static_cast<const protocol::useGbtItem&>(*protocol);
    CheckDeckThenBuild(reply.isOpen, reply.description, reply.heartBetCnt, reply.openEventType,
                       reply.mstBannerModeSelectList);
}

void ModeSelect::CheckDeckThenBuild(bool isOpen, const std::string& description, int betCnt,
                                    int openEventType, std::shared_ptr<MstBannerModeSelectList> banners) {
    const GameData& game = GameData::Instance();
    // Missing user data is treated like a deck without golden bet time.
    const DeckWarning warning =
        game._userData && game._userInfo ? CheckDeck(*game._userData, *game._userInfo) : DECK_NO_GBT;
    MenuPopup* popup = MenuPopup::Instance();
    if (warning != DECK_OK && popup) {
        auto exit = platform::Guard(RefAs<ModeSelect>(), [](ModeSelect& self) { self.DeckExit(); });
        warning == DECK_NO_GBT ? popup->ShowNoGbt(exit) : popup->ShowOutOfTerm(exit);
        return;
    }
    BuildPanel(isOpen, description, betCnt, openEventType, banners);
}

// Report closes the popup and runs the owner's callback first; the collection opens after that.
void ModeSelect::DeckExit() {
    Report(CANCEL, 0, 0);
    if (TitleScene* scene = TitleScene::Instance()) scene->ShowCollection();
}

void ModeSelect::BuildPanel(bool isOpen, const std::string& description, int betCnt, int openEventType,
                            const std::shared_ptr<MstBannerModeSelectList>& banners) {
    const userData* data = GameData::Instance()._userData.get();
    AudioManager* audio = AudioManager::Instance();
    if (data && data->isBonusTime && audio) audio->PlayMemberVoice(kBonusTimeVoice);
    if (isOpen) {
        heartBetCnt = betCnt;
        if (data && GbtSeconds(*data) > 0) {
            lastDate = Now();
            if (pnael_multi_gbt) pnael_multi_gbt->SetActive(true);
        }
        MultiEnable(description);
    } else {
        MultiDisable(description);
    }
    // Read after the branch above, which may have just switched the panel on. The layout puts the
    // event panel in the same place, so an event shows here just when the countdown does not.
    const bool gbtShown = pnael_multi_gbt && pnael_multi_gbt->ActiveSelf();
    for (GameEvent& slot : gameEvents) {
        if (slot.panel) slot.panel->SetActive(false);
        if (slot.imgEvent) slot.imgEvent->SetSprite(nullptr);
        if (openEventType < kFirstEventType) continue;
        // Type 8 gives index 0 and type 12 gives index 4, the last picture; for a higher type the
        // picture stays null, as cleared above.
        const size_t index = static_cast<size_t>(openEventType - kFirstEventType);
        if (slot.imgEvent && index < spEvents.size()) slot.imgEvent->SetSprite(spEvents[index]);
        if (slot.panel) slot.panel->SetActive(!gbtShown);
    }
    SetActive(true);
    if (modeSelectAdArea) modeSelectAdArea->Show(true, banners);
}

// The seconds in userData stay as they are while the panel counts; the time since lastDate is
// subtracted from them on each frame. At zero the panel goes and both counters are cleared, so
// CheckDeck sees no time left either.
void ModeSelect::OnFrame() {
    if (!pnael_multi_gbt || !pnael_multi_gbt->ActiveSelf()) return;
    userData* data = GameData::Instance()._userData.get();
    if (!data) return;
    // The flag is consumed here: lastDate restarts so that time already elapsed is not taken off
    // newly set seconds.
    if (data->updateGBT) {
        data->updateGBT = false;
        lastDate = Now();
    }
    // The cast drops the fraction, so 65 seconds with 5.9 elapsed still show as 01:00.
    const int elapsed = static_cast<int>(Now() - lastDate);
    const int seconds = GbtSeconds(*data) - elapsed;
    if (seconds <= 0) {
        pnael_multi_gbt->SetActive(false);
        data->remainSecGT = 0;
        data->remainSecGTItem = 0;
        for (GameEvent& slot : gameEvents) {
            // The picture doubles as the mark of a running event: BuildPanel left it null for
            // types below 8, and those panels stay hidden.
            if (slot.panel && slot.imgEvent && slot.imgEvent->GetSprite()) slot.panel->SetActive(true);
        }
    }
    const int shown = std::max(0, seconds);
    if (text_multi_gbt) text_multi_gbt->SetText(platform::Format("{0:D2}:{1:D2}", shown / 60, shown % 60));
}

void ModeSelect::OnPlay_Single() {
    if (isFinish) return;
    // One flag serves all three buttons, so after the first tap the others are dropped too until
    // Show or OnActivate clears it.
    isFinish = true;
    AudioManager::PlayButtonSE();
    PlaySingle();
}

void ModeSelect::OnPlay_Multi(int matchingType) {
    if (isFinish) return;
    isFinish = true;
    AudioManager::PlayButtonSE();
    PlayMulti(matchingType);
}

void ModeSelect::OnCancel() {
    if (isFinish) return;
    isFinish = true;
    AudioManager::PlayCancelSE();
    Report(CANCEL, 0, 0);
}

void ModeSelect::OnActivate(bool active) {
    AbstractPopup::OnActivate(active);
    if (modeSelectAdArea) modeSelectAdArea->SetActive(active);
    isFinish = false;
}

void ModeSelect::MultiEnable(const std::string& description) {
    Describe(multiEnable, description);
    SetAll(multiEnable.buttons, true);
    SetAll(multiDisable.buttons, false);
    // This runs after BuildPanel has stored the reply's count, so Report passes this value on: a
    // reply of 9 still gives 6.
    heartBetCnt = kOpenCap;
}

// The cap is left at the kClosedCap that Show set, and the open buttons are already hidden by both
// Initialize versions.
void ModeSelect::MultiDisable(const std::string& description) {
    Describe(multiDisable, description);
    SetAll(multiDisable.buttons, true);
}

void ModeSelectMahjong::Initialize() {
    SetAll(multiEnable.buttons, false);
    SetAll(multiEnable.panels, false);
    SetAll(multiDisable.buttons, true);
    SetAll(multiDisable.panels, false);
}

void ModeSelect::PlaySingle() {
    Report(PLAY_SINGLE, heartBetCnt, 0);
}

void ModeSelect::PlayMulti(int matchingType) {
    Report(PLAY_MULTI, heartBetCnt, matchingType);
}

void ModeSelectBabanuki::Initialize() {
    // The list holds pointers so that the loop works on the members themselves and not on copies.
    for (MultiMode* mode : {&multiEnable, &multiDisable}) {
        SetAll(mode->buttons, false);
        SetAll(mode->panels, false);
    }
}

}  // namespace morvane
