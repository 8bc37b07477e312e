// The high-and-low popup against a scripted game server: the card pictures, the stakes the chips allow,
// the member's lines by pattern and situation, a streak that stakes once and ends with the server's
// congratulation, a loss and the way back, and the payback of a running streak.
#include "outgame/events/HighAndLow.h"

#include <gtest/gtest.h>

#include <deque>

#include "core/protocol/ClientTestWorld.h"
#include "data/MasterData.h"
#include "outgame/entry/MenuScene.h"
#include "outgame/events/HighAndLowSerif.h"
#include "outgame/events/HighAndLowSerifData.h"
#include "outgame/events/HighAndLowWinAnimation.h"
#include "ui/popup/DialogOK.h"
#include "ui/popup/DialogOKCancel.h"
#include "ui/popup/MenuPopup.h"
#include "ui/widgets/ImageNumber.h"

namespace morvane {
namespace {

// The expected numbers follow (hundreds digit - 1) * 13 + last two digits - 1, so 413 gives 39 +
// 12 = 51 and 213 gives 13 + 12 = 25. A code whose hundreds digit lies outside 1 to 4, or whose
// last two digits lie outside 1 to 13, gives -1: 100, 114 and 501 sit just past those edges.
TEST(HighAndLowCards, ACardCodeNamesItsSheetPictureAndOtherCodesNone) {
    const std::pair<int, int> cases[] = {{413, 51}, {101, 0},  {301, 26}, {213, 25}, {401, 39},
                                         {100, -1}, {114, -1}, {501, -1}, {13, -1},  {0, -1}};
    for (auto [code, picture] : cases) EXPECT_EQ(HighAndLow::PictureNumber(code), picture) << code;
}

// Covers the table and the clamp without a scene. Id 13 is one past the last entry and must give
// null, while 0 and 9 fall outside the pattern range on either side and land on columns 1 and 5.
TEST(HighAndLowSerifs, EachSituationHasItsPictureAndFiveLinesAndAPatternPicksTheColumn) {
    ASSERT_NE(HighAndLowSerifData::GetSerif(12), nullptr);
    EXPECT_STREQ(HighAndLowSerifData::GetSerif(12)->msg[4], "10連勝！すごいです！");
    EXPECT_EQ(HighAndLowSerifData::GetSerif(1)->pattern, 1);
    EXPECT_EQ(HighAndLowSerifData::GetSerif(4)->pattern, 4);
    EXPECT_EQ(HighAndLowSerifData::GetSerif(13), nullptr);
    const std::pair<int, int> patterns[] = {{0, 1}, {1, 1}, {2, 2}, {5, 5}, {9, 5}};
    for (auto [voicePattern, column] : patterns) EXPECT_EQ(HighAndLowSerif::PatternOf(voicePattern), column);
}

// One scripted answer to a pick. chipCnt leaves out the winnings still at stake, which are in
// payBack until the streak is paid out or ends.
struct Reply {
    bool isSuccess;
    int card;
    int chipCnt, streak, payBack;
};

// Drives the real popup against handlers that answer from a queue. A test opens the popup, stakes
// once, then pushes one Reply before each Call; the handlers log what the client sent, so requests
// can be checked as well as the display.
class HighAndLowTest : public testing::ClientTestWorld {
protected:
    void SetUp() override {
        ClientTestWorld::SetUp();
        harness->GetClock().SetFramesPerSecond(60);
        LogIn();
        MenuScene::RegisterTemplates(harness->GetRuntime().Templates());
        popups = harness->Scene().AddChild<MenuPopup>("MenuPopup");
        MstIdolMember member;
        member.memberId = 2;
        // The fifth pattern makes every expected line in these tests the last text of its entry,
        // msg[4].
        member.voicePattern = 5;
        MasterData::Instance().mstIdolMemberList->clear();
        MasterData::Instance().mstIdolMemberList->push_back(member);
        // The user data is dereferenced unchecked, so it has to exist by this point of SetUp.
        GameData::Instance()._userData->memberId = 2;
        server->On("selectHighLow", [this](const nlohmann::json& request) {
            // The defaults -1 and 0 differ from the values the tests expect, so a field the client
            // left out shows up as a mismatch in the logs.
            stakes.push_back(request.value("betCnt", -1));
            calls.push_back(request.value("selectType", 0));
            // front() on an empty deque is undefined behaviour, so a test must queue a reply
            // before every pick that reaches the server.
            const Reply r = replies.front();
            replies.pop_front();
            return nlohmann::json{
                {"isSuccess", r.isSuccess}, {"resultCardId", r.card}, {"highLowInfo", Info(r)}};
        });
        // failPayBack is read at each request, so a test can switch between failure and success
        // while the popup stays open. The success answer has 180 chips and no streak: the 140 held
        // plus the 40 won in the payback test.
        server->On("payBackHighLow", [this](const nlohmann::json&) {
            if (failPayBack) return nlohmann::json{{"resultType", 1}, {"resultCode", 9}};
            return nlohmann::json{{"highLowInfo", Info({true, 0, 180, 0, 0})}};
        });
    }
    // The member list belongs to a shared instance, so the fixture's member is removed before the
    // base class tears down.
    void TearDown() override {
        MasterData::Instance().mstIdolMemberList->clear();
        ClientTestWorld::TearDown();
    }
    static nlohmann::json Info(const Reply& r) {
        return {{"openDt", "いつでも"},
                {"noticeId", 2},
                {"chipCnt", r.chipCnt},
                {"consecutiveWinCnt", r.streak},
                {"payBackCnt", r.payBack}};
    }
    // A streak of 0 opens at the stakes, a positive one directly in play. The result can be null:
    // gtest's ASSERT macros need a void function, so this helper only records the failure and each
    // caller asserts on the pointer.
    HighAndLow* Open(int chips, int streak = 0, int payBack = 0) {
        auto record = std::make_shared<highLowInfo>();
        record->openDt = "12/1〜12/31";
        record->chipCnt = chips;
        record->consecutiveWinCnt = streak;
        record->payBackCnt = payBack;
        auto* popup = dynamic_cast<HighAndLow*>(popups->ShowHighAndLow(record));
        EXPECT_NE(popup, nullptr);
        if (!popup) return nullptr;
        // The packaged sheet is not installed here: faces named as its pictures are.
        popup->cards.clear();
        // The index in each name lets a test tell from the shown sprite which picture number was
        // chosen.
        for (int n = 0; n < 52; ++n) {
            auto face = std::make_shared<platform::Sprite>();
            face->name = "trump_face_01_sprite_" + std::to_string(n);
            popup->cards.push_back(face);
        }
        harness->Step();
        return popup;
    }
    std::string Line(const HighAndLow& popup) const { return popup.highAndLowSerif->txtSerif->GetText(); }
    // Confirms the newest dialog of the top layer.
    template <class D>
    D* Dialog() {
        // Null both for an empty layer and for a newest dialog of another type, which lets a test
        // poll it until the right dialog appears.
        return popups->topLayerItems.empty() ? nullptr : dynamic_cast<D*>(popups->topLayerItems.back().Get());
    }
    // A failed ASSERT returns from this helper alone, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop the test too.
    void Stake(HighAndLow& popup, int stake) {
        popup.OnBet(stake);
        auto* ask = Dialog<DialogOKCancel>();
        ASSERT_NE(ask, nullptr);
        EXPECT_EQ(ask->text_body->GetText(), std::to_string(stake) + "BETして\nHIGH＆LOWをはじめますか？");
        ask->OnOK();
        harness->Step();
    }
    // Calls and steps until the card has turned over.
    void Call(HighAndLow& popup, bool high) {
        // stakes grows in the server's handler, so the first wait ends when the request has
        // arrived and the second when the high and low buttons are hidden. The line and the card
        // are checked after both.
        const size_t before = stakes.size();
        popup.OnHighAndLow(high);
        ASSERT_TRUE(harness->StepUntil([&] { return stakes.size() > before; }, 10));
        ASSERT_TRUE(harness->StepUntil([&] { return !popup.hal.parent->ActiveSelf(); }, 10));
    }
    // Visible buttons alone are not enough: isClickHL must also have been released before the next
    // call.
    bool Playing(const HighAndLow& popup) const { return popup.hal.parent->ActiveSelf() && !popup.isClickHL; }

    MenuPopup* popups = nullptr;
    std::deque<Reply> replies;
    // Filled together, so the same index in both vectors describes one request.
    std::vector<int> stakes, calls;
    bool failPayBack = false;
};

TEST_F(HighAndLowTest, TheStakesFollowTheChipsAndTheReadyLineTheirCount) {
    HighAndLow* popup = Open(0);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->ActiveSelf());
    EXPECT_EQ(popup->txtDetails->GetText(), "イベント期間：<color=#FF3683>12/1〜12/31</color>");
    EXPECT_TRUE(popup->bet.parent->ActiveSelf());
    EXPECT_FALSE(popup->hal.parent->ActiveSelf());
    for (auto* button : popup->bet.btnBet) EXPECT_FALSE(button->Interactable());
    EXPECT_EQ(Line(*popup), "チップが足りません。");  // line 1 in the member's fifth pattern
    popup->OnClose();
    harness->Step();

    popup = Open(150);
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->bet.btnBet.size(), 4u);
    const bool enabled[] = {true, true, true, false};
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(popup->bet.btnBet[i]->Interactable(), enabled[i]) << i;
    EXPECT_EQ(popup->ready.totalChip->GetText(), "150");
    // Entries 2 and 3 both fit being ready with chips, so either of their fifth texts is accepted.
    const std::string line = Line(*popup);
    EXPECT_TRUE(line == "応援してます" || line == "ドキドキしますね") << line;
}

TEST_F(HighAndLowTest, AStreakStakesOnceSpeaksItsWinsAndEndsWithTheServersCongratulation) {
    HighAndLow* popup = Open(150);
    ASSERT_NE(popup, nullptr);
    ASSERT_NO_FATAL_FAILURE(Stake(*popup, 10));
    EXPECT_TRUE(Playing(*popup));
    // The chips stay at 150 - 10 = 140 through all five wins while the payback doubles: 10 << win
    // gives 20, 40, 80, 160 and 320. Odd wins call high and even ones low, so both choices are
    // sent.
    for (int win = 1; win <= 5; ++win) {
        replies.push_back({true, 413, 140, win, 10 << win});
        ASSERT_NO_FATAL_FAILURE(Call(*popup, win % 2 == 1));
        EXPECT_EQ(popup->card.imgCard->GetSprite()->name, "trump_face_01_sprite_51");
        const std::string line = Line(*popup);
        // The fifth win has its own entry, 11; the earlier wins may speak entry 7 or 8.
        if (win == 5) {
            EXPECT_EQ(line, "やりました！");
        } else {
            EXPECT_TRUE(line == "素敵です！" || line == "いい感じです") << win << " " << line;
        }
        EXPECT_FALSE(popup->playing.btnPayOut->Interactable()) << "until the win has shown";
        ASSERT_TRUE(harness->StepUntil([&] { return Playing(*popup); }, 10));
        EXPECT_TRUE(popup->playing.btnPayOut->Interactable());
        EXPECT_EQ(popup->playing.winCount->value(), win);
        EXPECT_EQ(popup->playing.getChip->GetText(), std::to_string(10 << win));
    }
    // Only the first request carries the stake; the later picks of the streak send 0.
    EXPECT_EQ(stakes, (std::vector<int>{10, 0, 0, 0, 0}));
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 1, 2, 1}));

    // The sixth win ends the streak on the server: its winnings are in the chips.
    replies.push_back({true, 101, 780, 0, 0});
    ASSERT_NO_FATAL_FAILURE(Call(*popup, true));
    EXPECT_EQ(Line(*popup), "10連勝！すごいです！");
    DialogOK* done = nullptr;
    ASSERT_TRUE(harness->StepUntil([&] { return (done = Dialog<DialogOK>()) != nullptr; }, 10));
    // The reply reports a streak and a payback of 0, so neither figure can be copied from it: 6 is
    // one more than the last streak, and 640 is 780 - 140, twice the 320 of the fifth win.
    EXPECT_EQ(done->text_body->GetText(), "6勝おめでとう！\n640チップ獲得しました。");
    done->OnOK();
    ASSERT_TRUE(
        harness->StepUntil([&] { return popup->bet.parent->ActiveSelf() && !popup->isClickBet; }, 10));
    EXPECT_EQ(popup->ready.totalChip->GetText(), "780");
    EXPECT_FALSE(popup->playing.parent->ActiveSelf());
}

// The stake is gone from the reply's chips, 150 - 100 = 50, and card 307 shows picture 26 + 6 =
// 32.
TEST_F(HighAndLowTest, ALossTakesTheStakeAndAgainLeadsBackToTheStakes) {
    HighAndLow* popup = Open(150);
    ASSERT_NE(popup, nullptr);
    ASSERT_NO_FATAL_FAILURE(Stake(*popup, 100));
    replies.push_back({false, 307, 50, 0, 0});
    ASSERT_NO_FATAL_FAILURE(Call(*popup, false));
    EXPECT_EQ(popup->card.imgCard->GetSprite()->name, "trump_face_01_sprite_32");
    EXPECT_TRUE(popup->btnAgain->ActiveSelf());
    EXPECT_TRUE(popup->ready.parent->ActiveSelf());
    EXPECT_EQ(popup->ready.totalChip->GetText(), "50");
    EXPECT_FALSE(popup->playing.parent->ActiveSelf());
    const std::string line = Line(*popup);
    EXPECT_TRUE(line == "あぁ…残念。" || line == "また頑張りましょう！") << line;

    popup->OnAgain();
    popup->OnAgain();  // once
    EXPECT_FALSE(popup->btnAgain->ActiveSelf());
    ASSERT_TRUE(
        harness->StepUntil([&] { return !popup->isClickBet && popup->bet.parent->ActiveSelf(); }, 10));
    // With 50 chips the third stake, still open at 150, is closed as well.
    const bool enabled[] = {true, true, false, false};
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(popup->bet.btnBet[i]->Interactable(), enabled[i]) << i;
    // Going back to the stakes sends no further pick.
    EXPECT_EQ(stakes, std::vector<int>{100});
}

// The opening state matches a stake of 10 doubled twice: 140 chips held and 40 to pay back.
TEST_F(HighAndLowTest, ARunningStreakOpensInPlayAndItsPaybackMayBeTriedAgainAfterAFailure) {
    HighAndLow* popup = Open(140, 2, 40);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(Playing(*popup));
    EXPECT_FALSE(popup->bet.parent->ActiveSelf());
    EXPECT_TRUE(popup->playing.parentWin->ActiveSelf());
    EXPECT_EQ(popup->playing.winCount->value(), 2);
    EXPECT_EQ(popup->playing.getChip->GetText(), "40");

    failPayBack = true;
    popup->OnPayout();
    auto* ask = Dialog<DialogOKCancel>();
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(ask->text_body->GetText(), "現在の獲得チップ数で\n払い戻しますか？");
    ask->OnOK();
    // After the failed answer the click flag must be released and the streak still playable, or
    // the second OnPayout could not ask again.
    ASSERT_TRUE(harness->StepUntil([&] { return !popup->isClickPayBack; }, 10));
    EXPECT_TRUE(Playing(*popup));

    failPayBack = false;
    popup->OnPayout();
    ask = Dialog<DialogOKCancel>();
    ASSERT_NE(ask, nullptr);
    ask->OnOK();
    ASSERT_TRUE(harness->StepUntil([&] { return popup->bet.parent->ActiveSelf(); }, 10));
    EXPECT_EQ(popup->ready.totalChip->GetText(), "180");
    EXPECT_FALSE(popup->hal.parent->ActiveSelf());
    EXPECT_FALSE(popup->playing.parent->ActiveSelf());
    // Nothing is won back without a streak.
    const size_t requests = server->Requests().size();
    popup->OnPayout();
    EXPECT_EQ(Dialog<DialogOKCancel>(), nullptr);
    harness->Step(10);
    EXPECT_EQ(server->Requests().size(), requests);
}

}  // namespace
}  // namespace morvane
