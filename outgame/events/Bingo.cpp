/*
 * Binds the server's record to a grid of cells, derives the state of the lines from those cells
 * and plays what is new. ShowBingo fills bingoItems first, because CurrentCells reads the cards
 * back from them for both line checks. The line animations report to OnLineEnd, which leads into
 * the reward loop: RewardSequence waits, ShowFirstReward shows the front entry, OnRewardEnd
 * removes it and repeats. While the loop runs, enableClick is false and the button handlers return
 * early.
 */
#include "outgame/events/Bingo.h"

#include "outgame/events/BingoGetNumber.h"
#include "outgame/events/BingoGetReward.h"
#include "outgame/events/BingoItem.h"
#include "outgame/events/BingoLineAnimation.h"
#include "outgame/events/EventInformation.h"
#include "outgame/events/NodeHelpers.h"
#include "platform/text/Format.h"
#include "platform/ui/RichText.h"
#include "ui/audio/AudioManager.h"
#include "ui/popup/MenuPopup.h"

namespace morvane {
namespace {

void PlayVoice(int no) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayMemberVoice(no);
}

}  // namespace

std::array<Bingo::bingoLineState, Bingo::kLineCount> Bingo::CheckBingoLines(const Cells& cells) {
    std::array<bingoLineState, kLineCount> result{};
    for (int line = 0; line < kLineCount; ++line) {
        bool complete = true, fresh = false;
        for (int cell : bingoLines[line]) {
            if (cell == kFree) continue;
            const BingoCard* card = cells[static_cast<size_t>(cell)];
            // A cell the reply left out cannot make a line.
            if (!card || card->bingoDispType == 0) {
                complete = false;
                break;
            }
            // One new cell is enough: with all of row 0 at bingoDispType 2 and isNew on cell 3
            // alone, the line becomes line_bingo_new; without that flag it is line_bingo_stay.
            fresh = fresh || (card->bingoDispType == 2 && card->isNew);
        }
        result[static_cast<size_t>(line)] = !complete ? line_normal
                                            : fresh   ? line_bingo_new
                                                      : line_bingo_stay;
    }
    return result;
}

bool Bingo::CheckReachLines(const Cells& cells) {
    for (const auto& line : bingoLines) {
        int open = 0;
        bool fresh = false;
        for (int cell : line) {
            const BingoCard* card = cell == kFree ? nullptr : cells[static_cast<size_t>(cell)];
            if (!card) continue;
            open += card->bingoDispType == 0 ? 1 : 0;
            fresh = fresh || (card->bingoDispType == 1 && card->isNew);
        }
        // Row 0 with types 1, 1, 0, 1, 1 and isNew on cell 3 gives open 1 and fresh true, a reach.
        // Two open cells, or four held cells without a new one, do not count.
        if (open == 1 && fresh) return true;
    }
    return false;
}

void Bingo::ShowBingo(std::shared_ptr<bingoInfo> record) {
    info = record ? std::move(record) : std::make_shared<bingoInfo>();
    isEndLineAnimation = false;
    // The period is the server's text: shown as written inside the markup.
    SetLabel(txtDetails, "イベント期間：<color=#FF3683>" + platform::EscapeMarkup(info->openDt) + "</color>");
    SetLabel(txtSituation, platform::Format("BINGO状況　{0}/12", info->bingoCnt));
    ShowBingoCard();

    const Cells cells = CurrentCells();
    states = CheckBingoLines(cells);
    const bool reach = CheckReachLines(cells);
    newBingo_ = false;
    for (bingoLineState state : states) newBingo_ = newBingo_ || state == line_bingo_new;
    for (int line = 0; line < kLineCount; ++line) {
        const bingoLineState state = states[static_cast<size_t>(line)];
        const BingoLine& mark = bingoLineAnim[static_cast<size_t>(line)];
        if (state != line_bingo_stay && state != line_bingo_new) continue;
        if (mark.lineAnimation) {
            mark.lineAnimation->ShowAnimation(
                state == line_bingo_new,
                platform::Guard(RefAs<Bingo>(), [](Bingo& self) { self.OnLineEnd(); }));
        }
        ShowNode(mark.node, true);
    }
    // A new bingo takes precedence: its voice is left to OnLineEnd and the reach voice is dropped.
    if (reach && !newBingo_) PlayVoice(kVoiceReach);
}

void Bingo::ShowBingoCard() {
    bingoItems.clear();
    if (!gridBingoCard || !info->bingoCardList) return;
    int entry = 0;
    for (const BingoCard& cell : *info->bingoCardList) {
        if (bingoItems.size() >= kCellCount) break;
        // The list has no entry for the centre, so an extra unbound item goes in before entry 12.
        // Entries 0 to 11 become cells 0 to 11, the centre is cell 12, and entries 12 to 23 become
        // cells 13 to 24, matching the indices in bingoLines.
        if (entry++ == kCentre) {
            if (auto* centre = platform::Instantiate<BingoItem>(bingoItem, gridBingoCard))
                bingoItems.push_back(centre);
        }
        auto* item = platform::Instantiate<BingoItem>(bingoItem, gridBingoCard);
        if (!item) continue;
        item->SetCardData(cell);
        bingoItems.push_back(item);
    }
}

Bingo::Cells Bingo::CurrentCells() const {
    Cells cells{};
    for (size_t i = 0; i < bingoItems.size() && i < cells.size(); ++i) {
        const auto& bound = bingoItems[i]->bingoCard;
        // Points into the item itself, so the result holds only while the items live and are not
        // bound again.
        cells[i] = bound ? &*bound : nullptr;
    }
    return cells;
}

void Bingo::OnLineEnd() {
    if (newBingo_) PlayVoice(kVoiceBingo);
    EndLineAnimation();
}

void Bingo::EndLineAnimation() {
    // Several lines may report their end; the first starts the rewards and later ones stop here,
    // so one showing starts one sequence.
    if (isEndLineAnimation) return;
    isEndLineAnimation = true;
    if (!info->rewardList || info->rewardList->empty()) return;
    enableClick = false;
    StartRoutine(RewardSequence());
}

platform::Routine Bingo::RewardSequence() {
    co_await platform::Wait(kRewardDelay);
    ShowFirstReward();
}

void Bingo::ShowFirstReward() {
    auto* panel = info->rewardList && !info->rewardList->empty()
                      ? platform::Instantiate<BingoGetReward>(bingoGetReward, this)
                      : nullptr;
    // Without a panel no end callback would come, so the buttons are released here; otherwise
    // OnClose would keep refusing.
    if (!panel) {
        enableClick = true;
        return;
    }
    panel->ShowReward(info->rewardList->front(),
                      platform::Guard(RefAs<Bingo>(), [](Bingo& self) { self.OnRewardEnd(); }));
}

void Bingo::OnRewardEnd() {
    // Removed from the shared record only after its panel has ended. With two rewards, the first
    // end leaves one and waits kRewardDelay again; the second leaves none and releases the
    // buttons.
    if (info->rewardList && !info->rewardList->empty()) info->rewardList->erase(info->rewardList->begin());
    if (info->rewardList && !info->rewardList->empty()) {
        StartRoutine(RewardSequence());
    } else {
        enableClick = true;
    }
}

void Bingo::OnGetNumber() {
    if (!enableClick || !info) return;
    AudioManager::PlayButtonSE();
    MenuPopup* popups = MenuPopup::Instance();
    auto* list = popups ? popups->AddChild<BingoGetNumber>(bingoGetNumber, false) : nullptr;
    if (!list) return;
    std::vector<int> onCard;
    if (info->bingoCardList) {
        for (const BingoCard& cell : *info->bingoCardList) {
            // Types 1 and 2 both count as held, so cells of completed lines are marked in the list
            // too.
            if (cell.bingoDispType != 0) onCard.push_back(cell.number);
        }
    }
    list->ShowGetNumber(info->numberCnt, info->numberList.value_or(std::vector<int>{}), std::move(onCard));
}

void Bingo::OnBingoInfo() {
    if (!enableClick) return;
    AudioManager::PlayButtonSE();
    if (info) EventInformation::Request(info->noticeId);
}

void Bingo::OnClose() {
    if (!enableClick) return;
    AudioManager::PlayButtonSE();
    Close();
}

}  // namespace morvane
