/*
 * Fills the popup from one event record and plays its reveal as a routine. ShowJigsaw stores the
 * record, lets UpdateContents write the labels and collect the new pieces, and then starts
 * TaskShow, which relies on newPieceList, curDispPieceCnt and loadingCnt being set by then.
 * Picture loading, the reward panels and the request for the next sheet end in callbacks, which
 * reach the routine through loadingCnt and waiting_, polled once a frame. Those callbacks hold a
 * Ref and check it, because the popup may be gone when they run.
 */
#include "outgame/events/Jigsaw.h"

#include <algorithm>

#include "core/Client.h"
#include "core/ConstDefine.h"
#include "core/GameData.h"
#include "core/protocol/getMultiBasicEventInfo.h"
#include "data/MasterData.h"
#include "outgame/events/EventInformation.h"
#include "outgame/events/JigsawGetInterReward.h"
#include "outgame/events/JigsawGetReward.h"
#include "outgame/events/JigsawPuzzle.h"
#include "outgame/events/JigsawResetDialog.h"
#include "outgame/events/NodeHelpers.h"
#include "platform/text/Format.h"
#include "platform/ui/RichText.h"
#include "ui/audio/AudioManager.h"
#include "ui/popup/MenuPopup.h"
#include "ui/widgets/Common_Card_Base.h"
#include "ui/widgets/Indicator.h"

namespace morvane {
namespace {

constexpr float kBusyDelay = 1.0f;

}  // namespace

// A null record closes the popup without calling finish, so the caller has to act on the false
// result itself.
bool Jigsaw::ShowJigsaw(std::shared_ptr<jigsawPuzzleInfo> info, std::function<void()> finish) {
    jigsawInfo = std::move(info);
    onFinish = std::move(finish);
    enableClick = true;
    if (!jigsawInfo) {
        Close();
        return false;
    }
    if (interGetRewardPopup) interGetRewardPopup->Hide();
    if (completeGetRewardPopup) completeGetRewardPopup->Hide();
    if (jigsawPuzzle) jigsawPuzzle->UpdatePieces();
    UpdateContents();
    // With the animator off and the scale at zero the popup is active but invisible while the card
    // picture loads. TaskShow turns the animator on, or sets the scale to 1 when there is none.
    if (animator) animator->enabled = false;
    SetLocalScale({0, 0, 1});
    SetActive(true);
    routine = StartRoutine(TaskShow());
    return true;
}

// Needs a non-null jigsawInfo. Runs on opening and again when the next sheet's record arrives.
void Jigsaw::UpdateContents() {
    const jigsawPuzzleInfo& info = *jigsawInfo;
    newPieceList.clear();
    if (info.pieceList) {
        for (const jigsawPuzzleInfo::Piece& piece : *info.pieceList) {
            if (piece.isNew) newPieceList.push_back(piece);
        }
    }
    // The counter starts at the pieces already seen: with 12 held and 3 of them new it shows 9,
    // and TaskShow counts it up to 12.
    curDispPieceCnt = info.holdCnt - static_cast<int>(newPieceList.size());
    // The period is the server's text: shown as written inside the markup.
    SetLabel(txtDetails, "イベント期間：<color=#FF3683>" + platform::EscapeMarkup(info.openDt) + "</color>");
    SetLabel(txtNumGet, std::to_string(curDispPieceCnt));
    SetLabel(txtNumMax, platform::Format("/ {0}", info.maxCnt));
    ShowNode(sheetBase, info.maxSheetCnt > 0);
    if (info.maxSheetCnt > 0) {
        SetLabel(sheetCur, std::to_string(info.sheetCnt));
        SetLabel(sheetMax, platform::Format("/ {0}", info.maxSheetCnt));
    }
    const MasterData& master = MasterData::Instance();
    const MstIdolMember* member =
        master.mstIdolMemberList ? master.mstIdolMemberList->FindById(info.memberId) : nullptr;
    SetLabel(txtMemberName, member ? member->memberName : "");
    if (info.holdCnt > 0 && master.mstIdolCardList && master.mstIdolCardList->FindByCardId(info.cardId))
        LoadCardImage();
    // The pieces give way to the plain picture only when the sheet is full and nothing is left to
    // reveal. With 20 of 20 held but 2 new, the sheet still shows so that those 2 can drop in.
    const bool sheet = !newPieceList.empty() || info.holdCnt != info.maxCnt;
    ShowNode(imageCard, !sheet);
    ShowNode(txtComment, !sheet);
    if (jigsawPuzzle) {
        if (sheet) jigsawPuzzle->InitPieces(info.pieceList);
        jigsawPuzzle->SetActive(sheet);
    }
}

void Jigsaw::LoadCardImage() {
    if (!GameData::Instance().enableDownloadBundle) return;
    // TaskShow does not open the popup while this count is above zero, so each increment needs its
    // decrement in the callback.
    ++loadingCnt;
    if (Indicator* indicator = Indicator::Instance()) indicator->Show(kBusyDelay);
    const platform::Ref<Jigsaw> self = RefAs<Jigsaw>();
    Common_Card_Base::LoadCardImage(
        jigsawInfo->cardId, Common_Card_Base::card_middle,
        [self](std::shared_ptr<platform::Sprite> sprite) {
            // Comes before the popup check, since the indicator shown above must be hidden even if
            // the popup has gone.
            if (Indicator* indicator = Indicator::Instance()) indicator->Hide();
            Jigsaw* popup = self.Get();
            if (!popup) return;
            // Counted down before the sprite is tested, so a failed load still lets the popup
            // open, just without a new picture.
            --popup->loadingCnt;
            popup->spriteCard = sprite;
            if (!sprite) return;
            if (popup->imageCard) popup->imageCard->SetSprite(sprite);
            if (popup->jigsawPuzzle) {
                popup->jigsawPuzzle->picture = sprite;
                popup->jigsawPuzzle->UpdatePieces();
            }
        },
        false);
}

// Sets the flag as well as the buttons, because OnEventInfo and OnClose test enableClick
// themselves.
void Jigsaw::EnableButtons(bool enable) {
    enableClick = enable;
    if (btnClose) btnClose->SetInteractable(enable);
    if (btnEvenrInfo) btnEvenrInfo->SetInteractable(enable);
}

std::function<void()> Jigsaw::ClearWaiting() {
    const platform::Ref<Jigsaw> self = RefAs<Jigsaw>();
    return [self] {
        if (Jigsaw* popup = self.Get()) popup->waiting_ = false;
    };
}

void Jigsaw::OnShown() {
    // Picks the sequence up again when it was started but is neither finished nor running at the
    // moment the popup is shown.
    if (routine.Valid() && !routine.Done() && !routine.Running()) StartRoutine(routine);
}

platform::Routine Jigsaw::TaskShow() {
    const int maxCnt = jigsawInfo->maxCnt;
    interRewards_.clear();
    // Splits the rewards by piece count: those below maxCnt are interim and the first one equal to
    // maxCnt is the completion. With maxCnt 20, counts 5, 10 and 20 give two interim rewards and
    // one completion.
    for (const auto& reward : jigsawInfo->rewardList) {
        if (reward.pieceCnt < maxCnt) interRewards_.push_back(reward);
    }
    // The reveal compares the counter with one reward at a time, the one at interIndex_, so the
    // list has to ascend by piece count.
    std::stable_sort(interRewards_.begin(), interRewards_.end(),
                     [](const auto& a, const auto& b) { return a.pieceCnt < b.pieceCnt; });
    interIndex_ = 0;
    if (interGetRewardPopup && !interRewards_.empty()) {
        const auto& first = interRewards_.front();
        interGetRewardPopup->SetReward(first.rewardId, first.rewardCnt, first.rewardType,
                                       first.rewardMessage);
    }
    completeReward_.reset();
    const auto complete = std::find_if(jigsawInfo->rewardList.begin(), jigsawInfo->rewardList.end(),
                                       [maxCnt](const auto& reward) { return reward.pieceCnt == maxCnt; });
    if (complete != jigsawInfo->rewardList.end()) completeReward_ = *complete;
    EnableButtons(false);

    while (loadingCnt > 0) co_await platform::NextFrame();
    if (animator) {
        animator->enabled = true;
        // Slightly longer than the 0.25 s opening clip set up in Layout, so the pieces start after
        // the popup has reached full size.
        co_await platform::Wait(0.3f);
    } else {
        SetLocalScale({1, 1, 1});
    }

    if (!newPieceList.empty()) {
        if (jigsawPuzzle) jigsawPuzzle->SetGetPieceSound(seGetPiece);
        platform::Random& random = GetRuntime()->GetRandom();
        const int n = static_cast<int>(newPieceList.size());
        for (int i = 0; i < n; ++i)
            std::swap(newPieceList[static_cast<size_t>(i)],
                      newPieceList[static_cast<size_t>(random.Range(0, n))]);
        // Five new pieces with no reward among them take 0.2 s here and 0.1 s each, 0.7 s in
        // total.
        co_await platform::Wait(0.2f);
        for (pieceIndex_ = 0; pieceIndex_ < newPieceList.size(); ++pieceIndex_) {
            ++curDispPieceCnt;
            SetLabel(txtNumGet, std::to_string(curDispPieceCnt));
            // Piece numbers start at 1 and ShowPiece is given an index from 0, so piece 1 goes in
            // as 0.
            if (jigsawPuzzle) jigsawPuzzle->ShowPiece(newPieceList[pieceIndex_].number - 1, true);
            co_await platform::Wait(0.1f);
            if (interIndex_ >= interRewards_.size() || interRewards_[interIndex_].pieceCnt != curDispPieceCnt)
                continue;
            co_await platform::Wait(0.2f);
            seGetInterReward.Play();
            if (interGetRewardPopup) {
                // Set before Show, so that a finish call made during Show would still end the
                // wait.
                waiting_ = true;
                interGetRewardPopup->Show(ClearWaiting());
                ShowNode(txtComment, true);
                while (waiting_) co_await platform::NextFrame();
                interGetRewardPopup->Hide();
            }
            // The panel is filled for the next reward as soon as the current one is done, which
            // leaves just Show to call when its count is reached.
            if (++interIndex_ < interRewards_.size() && interGetRewardPopup) {
                const auto& next = interRewards_[interIndex_];
                interGetRewardPopup->SetReward(next.rewardId, next.rewardCnt, next.rewardType,
                                               next.rewardMessage);
            }
        }
    }

    // A completion reward with id 0 skips this whole block, including the reset notice and the
    // reload.
    if (completeReward_ && completeReward_->rewardId != 0) {
        ShowNode(imageCard, true);
        seComplete.Play();
        if (jigsawPuzzle) jigsawPuzzle->HideAllPieces(true);
        if (completeGetRewardPopup) {
            waiting_ = true;
            completeGetRewardPopup->ShowReward(completeReward_->rewardMessage, spriteCard, ClearWaiting());
            while (waiting_) co_await platform::NextFrame();
            completeGetRewardPopup->Hide();
        }
        ShowNode(txtComment, true);
        const int completeType = jigsawInfo->completeType;
        MenuPopup* popups = MenuPopup::Instance();
        // Type 1 shows the notice and then loads the next sheet, -1 shows the notice alone, and
        // other values do neither.
        if ((completeType == 1 || completeType == -1) && popups && resetDialog.Valid()) {
            if (auto* dialog = popups->AddChild<JigsawResetDialog>(resetDialog, true)) {
                waiting_ = true;
                dialog->Show("", ClearWaiting());
                while (waiting_) co_await platform::NextFrame();
            }
        }
        if (completeType == 1) co_await ReloadSheet();
    }

    // The buttons answer again before onFinish runs.
    EnableButtons(true);
    if (onFinish) onFinish();
}

// Returns whether a reply is to be waited for: false without a client or when the request is not
// accepted.
bool Jigsaw::RequestNextSheet() {
    Client* client = Client::Instance();
    const platform::Ref<Jigsaw> self = RefAs<Jigsaw>();
    auto done = [self](ClientBase::RESULTTYPE result, const std::shared_ptr<Protocol>& protocol) {
        if (Indicator* indicator = Indicator::Instance()) indicator->Hide();
        Jigsaw* popup = self.Get();
        if (!popup) return;
        // Cleared ahead of the checks below, so an error or an empty reply also releases
        // ReloadSheet.
        popup->waiting_ = false;
        if (!protocol) return;
        if (result != ClientBase::SUCCESS) {
            // The sheet shown stays.
            if (MenuPopup* popups = MenuPopup::Instance())
                popups->ShowAPIErrorDialog(result, *protocol, nullptr);
            return;
        }
        // The cast is unchecked and relies on a successful reply to this request being of this
        // type.
        const auto& reply = static_cast<const protocol::getMultiBasicEventInfo&>(*protocol);
        // A reply without a jigsaw record leaves the finished sheet on screen.
        if (!reply.jigsawPuzzleInfo) return;
        popup->jigsawInfo = reply.jigsawPuzzleInfo;
        popup->UpdateContents();
    };
    if (!client || !client->GetMultiBasicEventInfo(ConstDefine::BASIC_EVTTYPE_PUZZLE, done)) return false;
    if (Indicator* indicator = Indicator::Instance()) indicator->Show(kBusyDelay);
    return true;
}

platform::Routine Jigsaw::ReloadSheet() {
    // If no request went out, waiting_ is false and the routine ends at once.
    waiting_ = RequestNextSheet();
    while (waiting_) co_await platform::NextFrame();
}

void Jigsaw::OnEventInfo() {
    if (!enableClick) return;
    AudioManager::PlayButtonSE();
    if (jigsawInfo) EventInformation::Request(jigsawInfo->noticeId);
}

void Jigsaw::OnClose() {
    if (!enableClick) return;
    // Blocks a second tap from closing the popup twice.
    enableClick = false;
    AudioManager::PlayButtonSE();
    Close();
}

}  // namespace morvane
