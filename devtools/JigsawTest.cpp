/*
 * Drives the jigsaw popup with made-up puzzles, one after another. A routine started on the first
 * frame has ShowNext draw a random card and 30 random numbers, from which MakePuzzle builds the
 * puzzle. It then waits until the jigsaw's callback sets finished_, pauses for a second and goes
 * on to the next.
 */
#include "devtools/JigsawTest.h"

#include "data/MasterData.h"
#include "outgame/events/Jigsaw.h"
#include "ui/audio/AudioManager.h"

namespace morvane {
namespace {

constexpr int kPieces = 30;
// Draws run from 0 to 99 and those below this are new, so about 70 in 100 pieces are.
constexpr int kNewChance = 70;

jigsawPuzzleInfo::Reward Reward(int type, int id, int count, const char* message, int pieceCnt) {
    jigsawPuzzleInfo::Reward reward;
    reward.rewardType = type;
    reward.rewardId = id;
    reward.rewardCnt = count;
    reward.rewardMessage = message;
    reward.pieceCnt = pieceCnt;
    return reward;
}

}  // namespace

// The parameter takes an array of exactly 30, which has to match kPieces. The same draws give the
// same puzzle, as all the chance lies with the caller.
std::shared_ptr<jigsawPuzzleInfo> JigsawTest::MakePuzzle(int memberId, int cardId, const int (&draws)[30]) {
    auto info = std::make_shared<jigsawPuzzleInfo>();
    info->openDt = "イベント期間：<color=#FF3683>2022.1.1 14:00 - 2022.12.31 14:00</color>";
    info->maxSheetCnt = 2;
    info->noticeId = 0;
    info->holdCnt = kPieces;
    info->maxCnt = kPieces;
    info->sheetCnt = 1;
    info->memberId = memberId;
    info->cardId = cardId;
    info->completeType = 0;
    // The list is created here before the loop adds to it through the pointer.
    info->pieceList.emplace();
    int old = 0;
    for (int n = 1; n <= kPieces; ++n) {
        jigsawPuzzleInfo::Piece piece;
        piece.number = n;
        piece.isNew = draws[n - 1] < kNewChance;
        // Counts the pieces already held, as the bool adds 0 or 1.
        old += !piece.isNew;
        info->pieceList->push_back(piece);
    }
    // An interim reward is listed only while the old pieces fall short of it: with 15 old ones
    // this is left out and the one at 20 stays. The card at 30 is listed whatever the draws.
    if (old < 10) info->rewardList.push_back(Reward(1, 0, 1, "テスト中間獲得メッセージ1", 10));
    if (old < 20) info->rewardList.push_back(Reward(2, 0, 100, "テスト中間獲得メッセージ2", 20));
    info->rewardList.push_back(Reward(5, cardId, 1, "テストカード獲得メッセージ", kPieces));
    info->completeType = -1;
    return info;
}

void JigsawTest::OnFirstFrame() {
    StartRoutine(Demonstrate());
}

// Needs a jigsaw and a card table that is not empty, which Demonstrate checks before the first
// call.
bool JigsawTest::ShowNext() {
    const auto& cards = *MasterData::Instance().mstIdolCardList;
    platform::Random& random = GetRuntime()->GetRandom();
    const MstIdolCard* card = nullptr;
    // An entry without a card is drawn again (a table of such entries only ends the demonstration).
    for (int tries = 0; tries < 100 && (!card || card->cardId == 0); ++tries)
        card = &cards[static_cast<size_t>(random.Range(0, static_cast<int>(cards.size())))];
    if (!card || card->cardId == 0) return false;
    int draws[kPieces];
    for (int& draw : draws) draw = random.Range(0, 100);
    // Reset before the puzzle is shown, since a reset afterwards could wipe out a finish already
    // reported and leave Demonstrate waiting for good.
    finished_ = false;
    jigsaw->SceneObject::SetActive(false);
    // The callback may come after this object is gone, so it holds a reference it can test instead
    // of this.
    const platform::Ref<JigsawTest> self = RefAs<JigsawTest>();
    return jigsaw->ShowJigsaw(MakePuzzle(card->memberId, card->cardId, draws), [self] {
        if (JigsawTest* test = self.Get()) test->finished_ = true;
    });
}

platform::Routine JigsawTest::Demonstrate() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayBGM("BGM_01");
    const MasterData& master = MasterData::Instance();
    if (!jigsaw || !master.mstIdolCardList || master.mstIdolCardList->empty()) co_return;
    // Ends when 100 draws find no card with an id or when ShowJigsaw returns false.
    while (ShowNext()) {
        while (!finished_) co_await platform::NextFrame();
        co_await platform::Wait(1.0f);
    }
}

}  // namespace morvane
