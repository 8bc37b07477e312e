// The bingo popup headless: the card round its free centre, the line states and the reach, the member's
// voice lines, the rewards presented one after another while the buttons wait, and the held numbers.
#include "outgame/events/Bingo.h"

#include <gtest/gtest.h>

#include <set>

#include "outgame/entry/MenuScene.h"
#include "outgame/events/BingoGetNumber.h"
#include "outgame/events/BingoGetReward.h"
#include "outgame/events/BingoItem.h"
#include "platform/audio/AudioDevice.h"
#include "platform/testing/Harness.h"
#include "ui/audio/AudioManager.h"
#include "ui/popup/MenuPopup.h"

namespace morvane {
namespace {

// A card of the numbers 1-24 in entry order; `held` and `completed` name entries by number.
struct CardSpec {
    // Numbers shown as held, bingoDispType 1. A number that is also in `completed` counts as
    // completed.
    std::set<int> held;
    std::set<int> completed;
    // Sets only isNew, whatever the cell's state; a number listed here alone is new but neither
    // held nor completed.
    std::set<int> fresh;
};

// The list has 24 entries, not 25, because the free centre has no entry.
BingoCardList Card(const CardSpec& spec) {
    BingoCardList list;
    for (int number = 1; number <= 24; ++number) {
        BingoCard cell;
        cell.number = number;
        cell.bingoDispType = spec.completed.count(number) ? 2 : spec.held.count(number) ? 1 : 0;
        cell.isNew = spec.fresh.count(number) != 0;
        list.push_back(cell);
    }
    return list;
}

// The cells in cell order, as the popup lays them out: entries 0-11, the centre, entries 12-23.
Bingo::Cells CellsOf(const BingoCardList& list) {
    // Starts with null pointers, so the centre and the cells of a short list stay null. The others
    // point into `list`, which must outlive the result.
    Bingo::Cells cells{};
    // The centre is cell 12, so later entries move up by one: entry 11 stays cell 11, entry 12
    // becomes cell 13.
    for (size_t entry = 0; entry < list.size(); ++entry) cells[entry < 12 ? entry : entry + 1] = &list[entry];
    return cells;
}

// The number on cell c of the 1-24 card.
int NumberAt(int cell) {
    // Cell 11 has the number 12 and cell 13 the number 13. The centre must be ruled out by the
    // caller, as cell 12 would give 12, the number of its neighbour.
    return cell < 12 ? cell + 1 : cell;
}

// Lines through the centre give four numbers, the others five. Row 2 is cells 10 to 14 and gives
// 11, 12, 13 and 14.
std::set<int> NumbersOfLine(int line) {
    std::set<int> numbers;
    for (int cell : Bingo::bingoLines[line]) {
        if (cell != Bingo::kFree) numbers.insert(NumberAt(cell));
    }
    return numbers;
}

// Two different lines share at most one cell, so holding the numbers of one line can never
// complete another, and exactly one state may differ from line_normal. Nothing is new, hence
// line_bingo_stay.
TEST(BingoLines, EachLineIsCompleteWhenItsNumberedCellsAreHeldAndTheCentreNeverBlocks) {
    for (int line = 0; line < Bingo::kLineCount; ++line) {
        const BingoCardList held = Card({NumbersOfLine(line), {}, {}});
        const auto states = Bingo::CheckBingoLines(CellsOf(held));
        for (int other = 0; other < Bingo::kLineCount; ++other) {
            EXPECT_EQ(states[other], other == line ? Bingo::line_bingo_stay : Bingo::line_normal)
                << "line " << line << " held, line " << other;
        }
    }
}

TEST(BingoLines, ANewlyCompletedCellMakesItsLineNewAndAMissingCellBlocksIt) {
    // Row 2 (the numbers 11-14 round the centre) completed, one cell of it new.
    const BingoCardList card = Card({{}, {11, 12, 13, 14}, {14}});
    auto states = Bingo::CheckBingoLines(CellsOf(card));
    EXPECT_EQ(states[2], Bingo::line_bingo_new);
    // A held but not new cell keeps a completed line old.
    states = Bingo::CheckBingoLines(CellsOf(Card({{}, {11, 12, 13, 14}, {3}})));
    EXPECT_EQ(states[2], Bingo::line_bingo_stay);

    // A reply that leaves cells out makes no line of them.
    BingoCardList shortCard = Card({{1, 2, 3, 4, 5}, {}, {}});
    // Entries 0 to 2 remain, and the cells of the numbers 4 and 5 become null. Row 0 would be
    // complete if a null cell counted as held.
    shortCard.resize(3);
    for (auto state : Bingo::CheckBingoLines(CellsOf(shortCard))) EXPECT_EQ(state, Bingo::line_normal);
}

// Each case lists the held, completed and new numbers. A reach needs both conditions on the same
// line: the last case has row 0 one short, but its new number lies elsewhere.
TEST(BingoLines, AReachNeedsOneOpenCellAndANewlyHeldNumber) {
    struct Case {
        CardSpec spec;
        bool reach;
    };
    const Case cases[] = {
        {{{1, 2, 3, 4}, {}, {4}}, true},    // row 0 lacks 5; 4 is new
        {{{1, 2, 3, 4}, {}, {}}, false},    // nothing new
        {{{1, 2, 3}, {}, {3}}, false},      // two open
        {{{11, 12, 13}, {}, {13}}, true},   // row 2 lacks 14; the centre counts as neither
        {{{20, 16, 9}, {}, {9}}, true},     // the rising diagonal lacks 5
        {{{1, 2, 3, 4}, {}, {20}}, false},  // the new number is on no line that lacks one
    };
    // CellsOf points into the temporary card, which lives until the end of the whole expression
    // and so through the check.
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(Bingo::CheckReachLines(CellsOf(Card(cases[i].spec))), cases[i].reach) << "case " << i;
}

class BingoTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The audio device is stepped from the frame loop with the runtime's own time, so sound
        // follows simulated and not real time.
        harness.GetRuntime().AddStageHook(platform::Runtime::Stage::Events,
                                          [this] { device.FrameStep(harness.GetRuntime().TimeD()); });
        MenuScene::RegisterTemplates(harness.GetRuntime().Templates());
        audio = harness.Scene().AddChild<AudioManager>(&device);
        auto voices = std::make_shared<MemberVoiceSet>(1);
        // Only the two voice lines the popup may speak get a clip, 480 samples or 10 ms long. Each
        // clip is named after its voice number, and Voices() returns those names.
        for (int no : {Bingo::kVoiceReach, Bingo::kVoiceBingo}) {
            (*voices->clips)[MemberVoiceSet::VoiceKey(no)] = std::make_shared<platform::AudioClip>(
                "voice" + std::to_string(no), 1, 48000, std::vector<float>(480, 0.1f));
        }
        audio->memberVoiceSet = voices;
        popups = harness.Scene().AddChild<MenuPopup>("MenuPopup");
        harness.Step();
        // Forgets whatever started during set-up, so that each test sees only its own sounds.
        device.ClearStarts();
    }
    // Opens the popup through MenuPopup with `rewards` rewards of 100, 200, 300 and so on. The
    // different amounts let a test recognise the order by the text.
    Bingo* Open(const CardSpec& spec, int rewards = 0) {
        auto info = std::make_shared<bingoInfo>();
        info->openDt = "12/1〜12/31";
        info->bingoCnt = 1;
        info->numberCnt = 30;
        info->bingoCardList = Card(spec);
        // Makes the list present even when it stays empty.
        info->rewardList.emplace();
        for (int i = 0; i < rewards; ++i) {
            BingoReward reward;
            reward.bingoCnt = i + 1;
            reward.rewardType = 2;
            reward.rewardCnt = 100 * (i + 1);
            reward.rewardMessage = "コイン×" + std::to_string(100 * (i + 1));
            info->rewardList->push_back(reward);
        }
        auto* bingo = dynamic_cast<Bingo*>(popups->ShowBingo(info));
        EXPECT_NE(bingo, nullptr);
        return bingo;
    }
    // Reading clears the record, so each call returns only what has started since the one before.
    std::vector<std::string> Voices() {
        std::vector<std::string> names;
        for (const auto& start : device.Starts()) names.push_back(start.clip);
        device.ClearStarts();
        return names;
    }
    // Looks among the popup's direct children. A panel already being destroyed counts as gone,
    // although it may still be a child.
    static BingoGetReward* RewardPanel(Bingo& bingo) {
        for (size_t i = 0; i < bingo.ChildCount(); ++i) {
            auto* panel = dynamic_cast<BingoGetReward*>(bingo.Child(i));
            if (panel && !panel->IsDestroying()) return panel;
        }
        return nullptr;
    }

    // Outlives the harness, whose sound service plays on it to the end.
    platform::NullAudioDevice device;
    platform::testing::Harness harness{60};
    AudioManager* audio = nullptr;
    MenuPopup* popups = nullptr;
};

TEST_F(BingoTest, TheCardRunsRoundTheFreeCentreAndEachCellShowsItsFace) {
    Bingo* bingo = Open({{1, 20}, {11, 12, 13, 14}, {}});
    ASSERT_NE(bingo, nullptr);
    EXPECT_EQ(bingo->txtDetails->GetText(), "イベント期間：<color=#FF3683>12/1〜12/31</color>");
    EXPECT_EQ(bingo->txtSituation->GetText(), "BINGO状況　1/12");
    ASSERT_EQ(bingo->bingoItems.size(), 25u);
    for (int cell = 0; cell < Bingo::kCellCount; ++cell) {
        const BingoItem& item = *bingo->bingoItems[cell];
        // The centre is dealt with first, since it has no card to dereference and NumberAt is
        // wrong for it.
        if (cell == Bingo::kCentre) {
            EXPECT_FALSE(item.bingoCard);
            EXPECT_TRUE(item.goFree->ActiveSelf());
            EXPECT_FALSE(item.card.parent->ActiveSelf());
            EXPECT_FALSE(item.cardBingo.parent->ActiveSelf());
            continue;
        }
        ASSERT_TRUE(item.bingoCard) << cell;
        const int number = NumberAt(cell);
        EXPECT_EQ(item.bingoCard->number, number);
        const bool completed = number >= 11 && number <= 14;
        EXPECT_EQ(item.cardBingo.parent->ActiveSelf(), completed) << cell;
        EXPECT_EQ(item.card.parent->ActiveSelf(), !completed) << cell;
        EXPECT_EQ((completed ? item.cardBingo.txtNumber : item.card.txtNumber)->GetText(),
                  std::to_string(number));
        // ActiveSelf is the node's own flag, so this also demands that the held mark is off on the
        // hidden plain face of a completed cell.
        EXPECT_EQ(item.card.goGet->ActiveSelf(), number == 1 || number == 20) << cell;
    }
    // Only the completed row carries its mark.
    for (int line = 0; line < Bingo::kLineCount; ++line)
        EXPECT_EQ(bingo->bingoLineAnim[line].node->ActiveSelf(), line == 2) << line;
    EXPECT_EQ(bingo->states[2], Bingo::line_bingo_stay);
}

TEST_F(BingoTest, AReachSpeaksAtOnceButANewLineSpeaksAtTheEndOfEachLineInstead) {
    // Row 0 lacks 5 and 4 is new: the reach line, once.
    Bingo* bingo = Open({{1, 2, 3, 4}, {}, {4}});
    ASSERT_NE(bingo, nullptr);
    harness.Step();
    EXPECT_EQ(Voices(), std::vector<std::string>{"voice47"});
    harness.Advance(3);
    EXPECT_TRUE(Voices().empty());
    bingo->OnClose();
    harness.Step();

    // Rows 0 and 1 new, and a reach on row 3: no reach line, the bingo line at each mark's end.
    bingo = Open({{16, 17, 18, 19}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {5, 10, 19}});
    ASSERT_NE(bingo, nullptr);
    EXPECT_EQ(bingo->states[0], Bingo::line_bingo_new);
    EXPECT_EQ(bingo->states[1], Bingo::line_bingo_new);
    // The flash lasts 1.2 s: after 1.0 s nothing may have spoken, after 1.5 s both marks have
    // ended.
    harness.Advance(1.0);
    EXPECT_TRUE(Voices().empty());
    harness.Advance(0.5);
    // Both marks end together: the line is heard, and nothing else.
    const std::vector<std::string> heard = Voices();
    EXPECT_FALSE(heard.empty());
    for (const std::string& voice : heard) EXPECT_EQ(voice, "voice48");
}

// Ten seconds of frames cover the whole run: 1.2 s of flash and three rewards of 0.3 + 2 s each,
// 8.1 s in all.
TEST_F(BingoTest, RewardsFollowOneAnotherAndTheButtonsWaitForTheLast) {
    Bingo* bingo = Open({{}, {1, 2, 3, 4, 5}, {5}}, 3);
    ASSERT_NE(bingo, nullptr);
    std::vector<std::string> shown;
    std::vector<double> at;
    BingoGetReward* last = nullptr;
    const double start = harness.GetRuntime().TimeD();
    for (int frame = 0; frame < 60 * 10; ++frame) {
        harness.Step();
        BingoGetReward* panel = RewardPanel(*bingo);
        if (panel && panel != last) {
            shown.push_back(panel->txtName->GetText());
            at.push_back(harness.GetRuntime().TimeD() - start);
            EXPECT_FALSE(bingo->enableClick);
        }
        // Goes back to null in the pause between two panels, so the next one is counted even if it
        // is allocated at the same address.
        last = panel;
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"コイン×100", "コイン×200", "コイン×300"}));
    ASSERT_EQ(at.size(), 3u);
    // The new line's flash (1.2 s), then 0.3 s before each panel of 2 s.
    EXPECT_NEAR(at[0], 1.5, 0.05);
    EXPECT_NEAR(at[1] - at[0], 2.3, 0.05);
    EXPECT_NEAR(at[2] - at[1], 2.3, 0.05);
    // Shown rewards are taken off the list, which ends empty.
    EXPECT_TRUE(bingo->info->rewardList->empty());
    EXPECT_TRUE(bingo->enableClick);
}

TEST_F(BingoTest, TheButtonsDoNothingWhileARewardShowsAndRewardsWithoutALineNeverShow) {
    Bingo* bingo = Open({{}, {1, 2, 3, 4, 5}, {5}}, 1);
    ASSERT_NE(bingo, nullptr);
    // The panel appears at 1.2 + 0.3 = 1.5 s, so it has only just come up here.
    harness.Advance(1.6);
    ASSERT_NE(RewardPanel(*bingo), nullptr);
    bingo->OnClose();
    bingo->OnGetNumber();
    harness.Step();
    // Still one popup: neither was the number list opened nor the card closed.
    EXPECT_EQ(popups->baseLayerItems.size(), 1u);
    EXPECT_FALSE(bingo->IsDestroying());
    // 1.6 + 2.2 = 3.8 s is past the panel's end at 3.5 s, after which closing works again.
    harness.Advance(2.2);
    EXPECT_EQ(RewardPanel(*bingo), nullptr);
    bingo->OnClose();
    harness.Step();
    EXPECT_TRUE(popups->baseLayerItems.empty());

    // Two held numbers complete no line. The rewards then stay in the list unshown, and the
    // buttons are never blocked.
    bingo = Open({{1, 2}, {}, {2}}, 2);
    ASSERT_NE(bingo, nullptr);
    harness.Advance(5);
    EXPECT_EQ(RewardPanel(*bingo), nullptr);
    EXPECT_EQ(bingo->info->rewardList->size(), 2u);
    EXPECT_TRUE(bingo->enableClick);
}

TEST_F(BingoTest, TheHeldNumbersAreListedInOrderWithThoseOnTheCardMarked) {
    Bingo* bingo = Open({{3, 20}, {1, 2, 4, 5, 6}, {}});
    ASSERT_NE(bingo, nullptr);
    // Given after opening, because the popup reads the held numbers from the shared info only when
    // the button is pressed. The order is mixed on purpose, as the list has to sort them.
    bingo->info->numberList = std::vector<int>{77, 3, 6, 99, 20, 1, 2, 4, 5};
    bingo->info->numberCnt = 9;
    harness.Step();
    bingo->OnGetNumber();
    auto* list = dynamic_cast<BingoGetNumber*>(popups->baseLayerItems.back().Get());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->txtGetNumber->GetText(), "あなたの持っているナンバー　9/99");
    std::vector<std::pair<std::string, bool>> rows;
    for (size_t i = 0; i < list->numberNode->ChildCount(); ++i) {
        auto* item = dynamic_cast<BingoItem*>(list->numberNode->Child(i));
        ASSERT_NE(item, nullptr);
        rows.emplace_back(item->card.txtNumber->GetText(), item->card.goGet->ActiveSelf());
    }
    // The card has the numbers 1 to 24, so 77 and 99 are held but off the card and stay unmarked.
    // Completed numbers such as 1 carry the same mark as merely held ones.
    const std::vector<std::pair<std::string, bool>> expected = {{"1", true},  {"2", true},   {"3", true},
                                                                {"4", true},  {"5", true},   {"6", true},
                                                                {"20", true}, {"77", false}, {"99", false}};
    EXPECT_EQ(rows, expected);
    list->OnClose();
    harness.Step();
    EXPECT_EQ(popups->baseLayerItems.back().Get(), bingo);
}

}  // namespace
}  // namespace morvane
