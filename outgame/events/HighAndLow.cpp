/*
 * Runs the card game as a chain of callbacks: a stake or a running streak opens the HIGH / LOW
 * call, the pick goes to the server, and its reply is stored before the card turns over. The end
 * of each animation or dialog starts the next step; where an animation is missing, that step runs
 * at once. info holds the server's latest record, while chipCnt and consecutiveWinCnt lag behind
 * it so that a win can be measured against it. The isClick flags block second taps, and the step
 * that reopens a choice has to clear its flag.
 */
#include "outgame/events/HighAndLow.h"

#include <algorithm>

#include "core/Client.h"
#include "core/protocol/payBackHighLow.h"
#include "core/protocol/selectHighLow.h"
#include "outgame/events/EventInformation.h"
#include "outgame/events/HighAndLowCardOpenAnimation.h"
#include "outgame/events/HighAndLowSerif.h"
#include "outgame/events/HighAndLowWinAnimation.h"
#include "outgame/events/NodeHelpers.h"
#include "platform/text/Format.h"
#include "platform/ui/RichText.h"
#include "ui/audio/AudioManager.h"
#include "ui/content/LocalContent.h"
#include "ui/popup/MenuPopup.h"
#include "ui/widgets/ImageNumber.h"
#include "ui/widgets/Indicator.h"

namespace morvane {
namespace {

constexpr float kBusyDelay = 1.0f;
constexpr int kSheetColumns = 13, kSheetRows = 4;
// selectType of the two calls.
constexpr int kHigh = 1, kLow = 2;
// The lines by situation (HighAndLowSerifData).
constexpr int kLineNoChips = 1, kLineReady = 2, kLinePick = 4, kLineWin = 7, kLineLoss = 9,
              kLineFifthWin = 11, kLineStreakEnded = 12;

void ShowBusy() {
    if (Indicator* indicator = Indicator::Instance()) indicator->Show(kBusyDelay);
}

void HideBusy() {
    if (Indicator* indicator = Indicator::Instance()) indicator->Hide();
}

void SetNumber(platform::Text* text, int value) {
    SetLabel(text, std::to_string(value));
}

}  // namespace

// Splits the code into suit and rank and numbers the cards row by row: 101 gives 0, 213 gives 13 +
// 12 = 25 and 413 gives 51. Codes such as 300 (rank 0) or 114 (rank 14) give -1.
int HighAndLow::PictureNumber(int resultCardId) {
    const int suit = resultCardId / 100, rank = resultCardId % 100;
    if (suit < 1 || suit > 4 || rank < 1 || rank > 13) return -1;
    return (suit - 1) * 13 + (rank - 1);
}

std::vector<std::shared_ptr<platform::Sprite>> HighAndLow::LoadCards() {
    const auto sheet = LocalContent::LoadSprite(kCardSheet);
    if (!sheet || !sheet->texture) return {};
    // The sheet holds the suits in rows from its top, the ranks in columns; sprite rects count from the
    // bottom.
    const float width = static_cast<float>(sheet->texture->Width()) / kSheetColumns,
                height = static_cast<float>(sheet->texture->Height()) / kSheetRows;
    std::vector<std::shared_ptr<platform::Sprite>> faces;
    for (int n = 0; n < kSheetColumns * kSheetRows; ++n) {
        auto face = std::make_shared<platform::Sprite>();
        // SetCard looks a face up by this name, so both have to build it from kCardSprite and the
        // picture number.
        face->name = platform::Format(kCardSprite, n);
        face->texture = sheet->texture;
        face->rect[0] = static_cast<float>(n % kSheetColumns) * width;
        // Turns the row round to count from the bottom: picture 0 is in the top row, at 3 x
        // height, and picture 14 (second row, second column) is at 2 x height.
        face->rect[1] = static_cast<float>(kSheetRows - 1 - n / kSheetColumns) * height;
        face->rect[2] = width;
        face->rect[3] = height;
        faces.push_back(std::move(face));
    }
    return faces;
}

void HighAndLow::OnCreate() {
    cards = LoadCards();
}

// Resets the popup to a state with all its parts hidden, fills it from the record and shows it
// once the guide is ready. The parts are hidden first because SetPlayData and ShowReady turn on
// just those the record calls for.
void HighAndLow::ShowHighAndLow(std::shared_ptr<highLowInfo> record) {
    ShowNode(bet.parent, false);
    ShowNode(hal.parent, false);
    ShowNode(ready.parent, false);
    ShowNode(playing.parent, false);
    ShowNode(playing.parentWin, false);
    ShowNode(playing.playingBG, false);
    ShowNode(btnAgain, false);
    for (platform::Text* text : {ready.totalChip, playing.totalChip, playing.getChip}) SetLabel(text, "");
    // A null record becomes an empty one, since the methods below use info without a check.
    info = record ? std::move(record) : std::make_shared<highLowInfo>();
    // Unseen until the guide's pictures are there.
    SetActive(false);
    // The period is the server's text: shown as written inside the markup.
    SetLabel(txtDetails, "イベント期間：<color=#FF3683>" + platform::EscapeMarkup(info->openDt) + "</color>");
    SetPlayData();
    auto shown = platform::Guard(RefAs<HighAndLow>(), [](HighAndLow& self) {
        self.SetActive(true);
        self.ShowReady();
    });
    if (highAndLowSerif) {
        highAndLowSerif->SetSerif(shown);
    } else {
        shown();
    }
}

// Brings the playing state's numbers and visibility in line with info. Without a streak it hides
// the whole playing part, which is how that part goes away after a payback or an ended streak.
void HighAndLow::SetPlayData() {
    SetNumber(playing.totalChip, info->chipCnt);
    SetNumber(playing.getChip, info->payBackCnt);
    if (playing.winCount) playing.winCount->value(info->consecutiveWinCnt);
    const bool streak = info->consecutiveWinCnt > 0;
    ShowNode(playing.parentWin, streak);
    ShowNode(playing.parent, streak);
    ShowNode(playing.playingBG, streak);
}

void HighAndLow::Speak(int id) {
    if (highAndLowSerif) highAndLowSerif->Serif(id);
}

// Button i stands for a stake of 10^i: with 250 chips the buttons for 1, 10 and 100 are enabled
// and the one for 1000 is not. The stake also grows past a null button, so the later ones keep
// their value, and it is 64 bits wide so that a longer row doesn't overflow an int.
void HighAndLow::EnableBets(int chips) {
    int64_t stake = 1;
    for (platform::Button* button : bet.btnBet) {
        if (button) button->SetInteractable(chips > 0 && stake <= chips);
        stake *= 10;
    }
}

// The entry to a round, on opening, after a loss, after an ended streak and after a payback. It
// takes the copies of chips and streak that the next pick is measured against, then offers the
// stakes or, with winnings still open, goes straight to the call.
void HighAndLow::ShowReady() {
    chipCnt = info->chipCnt;
    consecutiveWinCnt = info->consecutiveWinCnt;
    if (info->payBackCnt > 0) {
        // A streak is running: it goes on without a new stake.
        betCnt = 0;
        ShowPlaying();
        return;
    }
    EnableBets(chipCnt);
    const int line = chipCnt <= 0 ? kLineNoChips : kLineReady + Draw() % 2;
    SetNumber(ready.totalChip, chipCnt);
    ShowNode(ready.parent, true);
    // An accepted stake leaves this set, so the stakes would stay dead in the next round without
    // the reset.
    isClickBet = false;
    ShowNode(bet.parent, true);
    Speak(line);
}

void HighAndLow::OnBet(int stake) {
    if (isClickBet) return;
    AudioManager::PlayButtonSE();
    MenuPopup* popups = MenuPopup::Instance();
    // Checked before the flag is set; otherwise a tap without a MenuPopup would lock the stakes
    // with no dialog to release them.
    if (!popups) return;
    isClickBet = true;
    popups->ShowDialogOKCancel("", platform::Format("{0}BETして\nHIGH＆LOWをはじめますか？", stake),
                               platform::Guard(RefAs<HighAndLow>(),
                                               [stake](HighAndLow& self, bool ok) {
                                                   if (!ok) {
                                                       self.isClickBet = false;
                                                       return;
                                                   }
                                                   self.betCnt = stake;
                                                   self.ShowPlaying();
                                               }),
                               true);
}

// Opens the HIGH / LOW call, after a stake as well as for each further card of a streak. Clearing
// isClickHL comes last, when the buttons are on show again.
void HighAndLow::ShowPlaying() {
    ShowNode(ready.parent, false);
    Speak(kLinePick + Draw() % 3);
    if (playing.winCount) playing.winCount->value(info->consecutiveWinCnt);
    ShowNode(playing.parentWin, info->consecutiveWinCnt > 0);
    ShowNode(playing.parent, true);
    ShowNode(playing.playingBG, true);
    ShowNode(bet.parent, false);
    ShowNode(hal.parent, true);
    isClickHL = false;
}

void HighAndLow::OnHighAndLow(bool high) {
    if (isClickHL) return;
    AudioManager::PlayButtonSE();
    isClickHL = true;
    // No payback may start while a pick is on its way; a failed call or OnWinEnd enables the
    // button again.
    if (playing.btnPayOut) playing.btnPayOut->SetInteractable(false);
    // Only the first pick of a streak stakes chips.
    SendPick(info->consecutiveWinCnt <= 0 ? betCnt : 0, high);
}

// Sends the pick and, on success, stores the reply before the card is turned. The callback casts
// the protocol to selectHighLow without a check, so it may be given to that call alone.
void HighAndLow::SendPick(int stake, bool high) {
    Client* client = Client::Instance();
    auto done = platform::Guard(RefAs<HighAndLow>(), [stake](HighAndLow& self, ClientBase::RESULTTYPE result,
                                                             const std::shared_ptr<Protocol>& protocol) {
        HideBusy();
        if (result != ClientBase::SUCCESS || !protocol) {
            // The call can be made again.
            self.isClickHL = false;
            if (self.playing.btnPayOut) self.playing.btnPayOut->SetInteractable(true);
            if (MenuPopup* popups = MenuPopup::Instance(); popups && protocol)
                popups->ShowAPIErrorDialog(result, *protocol, nullptr);
            return;
        }
        const auto& reply = static_cast<const protocol::selectHighLow&>(*protocol);
        if (reply.highLowInfo) self.info = reply.highLowInfo;
        // From here chipCnt is what the player holds without the stake, the base from which
        // OnWinEnd works out the winnings. A failed call returns earlier and leaves it untouched.
        self.chipCnt -= stake;
        self.SetCard(reply.resultCardId, reply.isSuccess);
    });
    // If the call can't be started, the callback isn't relied on to release the buttons, so that
    // is done here, and the busy sign isn't shown.
    if (!client || !client->SelectHighLow(stake, high ? kHigh : kLow, done)) {
        isClickHL = false;
        if (playing.btnPayOut) playing.btnPayOut->SetInteractable(true);
        return;
    }
    ShowBusy();
}

// Sets the picture before the turn starts, while the card still shows its back, so the result
// isn't seen early.
void HighAndLow::SetCard(int resultCardId, bool isSuccess) {
    const int number = PictureNumber(resultCardId);
    if (number >= 0 && card.imgCard) {
        const std::string name = platform::Format(kCardSprite, number);
        const auto face =
            std::find_if(cards.begin(), cards.end(), [&](const auto& c) { return c->name == name; });
        // A code without a picture leaves the previous one.
        if (face != cards.end()) card.imgCard->SetSprite(*face);
    }
    auto opened =
        platform::Guard(RefAs<HighAndLow>(), [isSuccess](HighAndLow& self) { self.OnCardOpened(isSuccess); });
    if (highAndLowCardOpenAnimation) {
        highAndLowCardOpenAnimation->OpenCardAnimation(opened);
    } else {
        opened();
    }
}

// Shows the result once the card lies open. A loss brings back the held chips and the again
// button, but the stakes wait for OnAgain; a win speaks its line and goes on to OnWinEnd after the
// win animation.
void HighAndLow::OnCardOpened(bool isSuccess) {
    ShowNode(hal.parent, false);
    if (!isSuccess) {
        SetNumber(ready.totalChip, info->chipCnt);
        ShowNode(ready.parent, true);
        SetNumber(playing.totalChip, info->chipCnt);
        SetNumber(playing.getChip, info->payBackCnt);
        if (playing.winCount) playing.winCount->value(0);
        ShowNode(playing.parentWin, false);
        ShowNode(playing.parent, false);
        ShowNode(playing.playingBG, false);
        if (AudioManager* audio = AudioManager::Instance()) audio->PlaySE("mv_lose");
        Speak(kLineLoss + Draw() % 2);
        ShowNode(btnAgain, true);
        isClickAgain = false;
        return;
    }
    const int streak = ++consecutiveWinCnt;
    // The server ends a streak with its last win: the record's streak is then behind the popup's.
    const bool goesOn = info->consecutiveWinCnt >= streak;
    Speak(!goesOn ? kLineStreakEnded : streak == 5 ? kLineFifthWin : kLineWin + Draw() % 2);
    auto ended = platform::Guard(RefAs<HighAndLow>(), [streak](HighAndLow& self) { self.OnWinEnd(streak); });
    if (highAndLowWinAnimation) {
        highAndLowWinAnimation->ShowWinAnimation(ended);
    } else {
        ended();
    }
}

// Repeats the comparison of OnCardOpened to choose the way on: back to the call while the streak
// runs, or a message with the winnings and then the ready state. Either way the numbers are
// refreshed and the card turned back before the next step.
void HighAndLow::OnWinEnd(int streak) {
    if (playing.btnPayOut) playing.btnPayOut->SetInteractable(true);
    if (playing.winCount) playing.winCount->value(streak);
    auto close = [](HighAndLow& self, void (HighAndLow::*next)()) {
        self.SetPlayData();
        auto then = platform::Guard(self.RefAs<HighAndLow>(), [next](HighAndLow& me) { (me.*next)(); });
        if (self.highAndLowCardOpenAnimation) {
            self.highAndLowCardOpenAnimation->CloseCardAnimation(then);
        } else {
            then();
        }
    };
    if (info->consecutiveWinCnt >= streak) {
        close(*this, &HighAndLow::ContinueStreak);
        return;
    }
    MenuPopup* popups = MenuPopup::Instance();
    // With 100 chips and a stake of 10, chipCnt is 90; if the record then holds 250 chips, the
    // message names 250 - 90 = 160.
    const std::string text =
        platform::Format("{0}勝おめでとう！\n{1}チップ獲得しました。", streak, info->chipCnt - chipCnt);
    auto ok = platform::Guard(RefAs<HighAndLow>(),
                              [close](HighAndLow& self) { close(self, &HighAndLow::ShowReady); });
    if (popups) {
        popups->ShowDialogOK("", text, ok, true);
    } else {
        ok();
    }
}

void HighAndLow::ContinueStreak() {
    // A payback while the card turned back has already returned to the stakes.
    if (info->consecutiveWinCnt > 0) ShowPlaying();
}

// Leaves the loss screen. The stakes are already shown while the card turns back; ShowReady then
// enables them afresh and clears isClickBet.
void HighAndLow::OnAgain() {
    if (isClickAgain) return;
    AudioManager::PlayButtonSE();
    isClickAgain = true;
    SetPlayData();
    ShowNode(btnAgain, false);
    EnableBets(info->chipCnt);
    ShowNode(bet.parent, true);
    auto ready = platform::Guard(RefAs<HighAndLow>(), [](HighAndLow& self) { self.ShowReady(); });
    if (highAndLowCardOpenAnimation) {
        highAndLowCardOpenAnimation->CloseCardAnimation(ready);
    } else {
        ready();
    }
}

// Asks before paying back. The flag is set after the checks, so a tap with nothing to pay back
// doesn't lock the button; it is cleared by a refusal or by the end of the call.
void HighAndLow::OnPayout() {
    if (isClickPayBack) return;
    AudioManager::PlayButtonSE();
    MenuPopup* popups = MenuPopup::Instance();
    if (info->payBackCnt <= 0 || !popups) return;
    isClickPayBack = true;
    popups->ShowDialogOKCancel("", "現在の獲得チップ数で\n払い戻しますか？",
                               platform::Guard(RefAs<HighAndLow>(),
                                               [](HighAndLow& self, bool ok) {
                                                   if (ok) {
                                                       self.PayBack();
                                                   } else {
                                                       self.isClickPayBack = false;
                                                   }
                                               }),
                               true);
}

void HighAndLow::PayBack() {
    Client* client = Client::Instance();
    auto done = platform::Guard(RefAs<HighAndLow>(), [](HighAndLow& self, ClientBase::RESULTTYPE result,
                                                        const std::shared_ptr<Protocol>& protocol) {
        HideBusy();
        // Released before the result is looked at, so the payback can be tried again after an
        // error.
        self.isClickPayBack = false;
        if (result != ClientBase::SUCCESS || !protocol) {
            if (MenuPopup* popups = MenuPopup::Instance(); popups && protocol)
                popups->ShowAPIErrorDialog(result, *protocol, nullptr);
            return;
        }
        const auto& reply = static_cast<const protocol::payBackHighLow&>(*protocol);
        if (reply.highLowInfo) self.info = reply.highLowInfo;
        // The copies have to follow the new record, or the next win would be measured against the
        // chips from before the payback.
        self.chipCnt = self.info->chipCnt;
        self.consecutiveWinCnt = self.info->consecutiveWinCnt;
        // SetPlayData doesn't touch the HIGH / LOW row, which shares its place with the stakes
        // that ShowReady brings up.
        ShowNode(self.hal.parent, false);
        self.SetPlayData();
        self.ShowReady();
    });
    if (!client || !client->PayBackHighLow(done)) {
        isClickPayBack = false;
        return;
    }
    ShowBusy();
}

void HighAndLow::OnHighAndLowInfo() {
    AudioManager::PlayButtonSE();
    if (info) EventInformation::Request(info->noticeId);
}

void HighAndLow::OnClose() {
    AudioManager::PlayButtonSE();
    Close();
}

}  // namespace morvane
