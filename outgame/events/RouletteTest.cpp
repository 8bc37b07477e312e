// The roulette: the wheel laid out from a bet level's weights, the spin's speed curve onto the drawn
// angle, and the popup against a scripted game server (prize table, bet steppers and their sounds, the
// spin stopping on the server's prize, the chips it reports, and a refused spin).
#include "outgame/events/Roulette.h"

#include <gtest/gtest.h>

#include "core/protocol/ClientTestWorld.h"
#include "outgame/entry/MenuScene.h"
#include "outgame/events/RouletteResult.h"
#include "outgame/events/RouletteSpin.h"
#include "ui/audio/AudioTestWorld.h"
#include "ui/popup/DialogNetError.h"
#include "ui/popup/DialogOK.h"
#include "ui/popup/DialogOKCancel.h"
#include "ui/popup/MenuPopup.h"

namespace morvane {
namespace {

// Builds a bet level from pairs of reward type and weight. Type 0 is a miss and gets id 0 and no
// text; the prizes are numbered from 1 in their order, so types 0, 2, 0, 2 get the ids 0, 1, 0, 2.
RouletteInfo::BetReward Level(int betCnt, std::vector<std::pair<int, int>> typeAndProb) {
    RouletteInfo::BetReward level;
    level.betCnt = betCnt;
    int id = 0;
    for (auto [type, prob] : typeAndProb) {
        RouletteInfo::BetReward::Reward reward;
        reward.rewardType = type;
        reward.rewardId = type == 0 ? 0 : ++id;
        reward.rewardCnt = 1;
        reward.prob = prob;
        reward.discription = type == 0 ? "" : "賞" + std::to_string(id);
        level.rewardList.push_back(reward);
    }
    return level;
}

// In the first case the misses' 40 of 100 are split over three prizes, 0.1333 before each. The
// first cell runs from 0.1333 to 0.2333, the next starts at 0.2333 + 0.1333 = 0.3667, and the last
// ends at 1.
TEST(RouletteWheel, PrizesTakeTheirWeightsShareEachAfterAnEqualPartOfTheMisses) {
    struct Case {
        const char* what;
        RouletteInfo::BetReward level;
        std::vector<std::pair<float, float>> cells;
    };
    // The second case shows that miss entries are added up first: 20 + 20 over two prizes gives
    // gaps of 0.2 wherever the entries stand. The last two cover the divisions by zero, no prizes
    // to share the misses and a total weight of 0; both must give an empty wheel.
    const Case cases[] = {
        {"misses after the prizes",
         Level(1, {{2, 10}, {2, 20}, {2, 30}, {0, 40}}),
         {{0.1333f, 0.2333f}, {0.3667f, 0.5667f}, {0.7f, 1.0f}}},
        {"misses spread over two entries",
         Level(1, {{0, 20}, {2, 50}, {0, 20}, {2, 10}}),
         {{0.2f, 0.7f}, {0.9f, 1.0f}}},
        {"no misses: the cells touch", Level(1, {{2, 1}, {2, 3}}), {{0, 0.25f}, {0.25f, 1}}},
        {"only misses: no cells", Level(1, {{0, 5}}), {}},
        {"no weight at all", Level(1, {{2, 0}}), {}},
    };
    for (const Case& c : cases) {
        const auto cells = Roulette::CalcRourette(c.level);
        ASSERT_EQ(cells.size(), c.cells.size()) << c.what;
        for (size_t i = 0; i < cells.size(); ++i) {
            // The expected values are rounded to four decimals, hence the tolerance.
            EXPECT_NEAR(cells[i].startAngle, c.cells[i].first, 1e-4) << c.what << " " << i;
            EXPECT_NEAR(cells[i].endAngle, c.cells[i].second, 1e-4) << c.what << " " << i;
        }
    }
}

TEST(RouletteWheel, APrizeStopsInsideItsCellAndAMissInsideAGap) {
    const auto cells = Roulette::CalcRourette(Level(1, {{2, 10}, {2, 20}, {2, 30}, {0, 40}}));
    // A fixed seed, so a failing draw comes back on the next run.
    platform::Random random(7);
    // Index of the cell that holds a fraction of a turn, or -1 for a gap. Both bounds are strict,
    // so a stop exactly on an edge counts as a gap and would fail the prize check.
    auto inCell = [&](float turn) {
        for (const auto& cell : cells) {
            if (turn > cell.startAngle && turn < cell.endAngle) return static_cast<int>(&cell - cells.data());
        }
        return -1;
    };
    // The stopping point is random within its cell or gap, so one draw would prove little. Id 2 is
    // the second prize and therefore cell 1.
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(inCell(Roulette::TargetAngle(cells, 2, 2, random) / 360), 1);
        EXPECT_EQ(inCell(Roulette::TargetAngle(cells, 0, 0, random) / 360), -1);
        // A prize the wheel does not show stops where a miss would.
        EXPECT_EQ(inCell(Roulette::TargetAngle(cells, 6, 99, random) / 360), -1);
    }
    // Without cells there is no gap to choose, yet the result must still be an angle within the
    // turn.
    const float anywhere = Roulette::TargetAngle({}, 2, 1, random);
    EXPECT_GE(anywhere, 0);
    EXPECT_LT(anywhere, 360);
}

// The starts and targets include values close to 0 and 360, so the spins cross the point where the
// angle wraps and a target just past it has to be recognised as lying ahead.
TEST(RouletteWheel, TheSpinSpeedsUpBrakesNoEarlierThanTwoSecondsAndStopsExactlyOnTheTarget) {
    constexpr float kDt = 1.0f / 60;
    for (float start : {0.0f, 90.0f, 359.0f}) {
        for (float target : {0.5f, 100.0f, 200.0f, 359.5f}) {
            RouletteSpin spin(start, target);
            int frames = 0;
            bool braked = false;
            while (!spin.Step(kDt)) {
                ++frames;
                // Ten seconds of frames as a limit, so a spin that misses its target fails here
                // instead of looping forever.
                ASSERT_LT(frames, 60 * 10) << start << " -> " << target;
                // The speed grows by 1440 / 60 = 24 a frame and reaches 720 after 30 frames.
                if (frames == 30) {
                    EXPECT_FLOAT_EQ(spin.Speed(), RouletteSpin::kTopSpeed);
                }
                if (spin.Braking()) {
                    // The time stops counting when braking begins, so this checks the moment of
                    // the decision in each later frame too.
                    EXPECT_GT(spin.Time(), RouletteSpin::kSpinUpTime);
                    EXPECT_GE(spin.Speed(), RouletteSpin::kCrawlSpeed);
                    // Set only by a braking step that has not yet stopped the wheel, so the check
                    // after the loop also rules out a jump straight onto the target.
                    braked = true;
                }
                EXPECT_GE(spin.Angle(), 0);
                EXPECT_LE(spin.Angle(), 360);
            }
            EXPECT_TRUE(braked);
            // Exact equality is right here: the last step assigns the target instead of adding up
            // to it.
            EXPECT_EQ(spin.Angle(), target);
        }
    }
}

// A logged-in client with a menu, a scripted server and an audio device that records what it
// starts. Tests set reply before a spin and read bets afterwards.
class RouletteTest : public testing::ClientTestWorld {
protected:
    void SetUp() override {
        ClientTestWorld::SetUp();
        harness->GetClock().SetFramesPerSecond(60);
        LogIn();
        MenuScene::RegisterTemplates(harness->GetRuntime().Templates());
        platform::Runtime& runtime = harness->GetRuntime();
        // Drives the audio device from the harness clock, so sounds advance together with the
        // simulated frames.
        runtime.AddStageHook(platform::Runtime::Stage::Events,
                             [this] { device.FrameStep(harness->GetRuntime().TimeD()); });
        audio = harness->Scene().AddChild<AudioManager>(&device);
        // The clip's name is what ButtonSounds counts by.
        audio->seButton = SoundClip{testing::ToneClip("se_button")};
        popups = harness->Scene().AddChild<MenuPopup>("MenuPopup");
        // The handler reads reply when a request arrives, so a test can change the answer between
        // two spins.
        server->On("playRoulette", [this](const nlohmann::json& request) {
            bets.push_back(request.value("betCnt", 0));
            return reply;
        });
    }
    // Levels (given out of order) of bets 3, 1 and 5 for a player with two chips.
    static std::shared_ptr<RouletteInfo> Record() {
        // The levels for bets 3 and 1 have weights that add up to 100, so the percentages in the
        // table equal the weights. The level for bet 5 has a single prize and no misses.
        auto record = std::make_shared<RouletteInfo>();
        record->openDt = "12/1〜12/31";
        record->noticeId = 4;
        record->chipCnt = 2;
        record->betRewardList = {Level(3, {{2, 10}, {2, 20}, {0, 70}}),
                                 Level(1, {{0, 40}, {2, 10}, {2, 20}, {2, 30}}), Level(5, {{2, 1}})};
        return record;
    }
    Roulette* Open() {
        auto* popup = dynamic_cast<Roulette*>(popups->ShowRoulette(Record()));
        // EXPECT_NE does not end the test, so null can be returned and the callers assert on it
        // before using the popup.
        EXPECT_NE(popup, nullptr);
        harness->Step();
        return popup;
    }
    // Steps one frame so that requested sounds reach the device, counts the button's and then
    // clears the record. A count therefore covers what happened since the previous call, and a
    // call with its result unused discards earlier sounds.
    int ButtonSounds() {
        harness->Step();
        int n = 0;
        for (const auto& start : device.Starts()) n += start.clip == "se_button";
        device.ClearStarts();
        return n;
    }
    template <class T>
    T* Newest() {
        // Looks at the last popup of the top layer, then at that of the base layer. One covered by
        // another in the same stack is not found, and null means that neither is a T.
        for (auto* stack : {&popups->topLayerItems, &popups->baseLayerItems}) {
            if (!stack->empty()) {
                if (auto* found = dynamic_cast<T*>(stack->back().Get())) return found;
            }
        }
        return nullptr;
    }
    // One string per table row, item and share joined by a space, so a row with an empty share
    // ends in a space.
    std::vector<std::string> Rows(const Roulette& popup) {
        std::vector<std::string> rows;
        for (const auto& lot : popup.lotItems)
            rows.push_back(lot.tx_item->GetText() + " " + lot.tx_percent->GetText());
        return rows;
    }

    platform::NullAudioDevice device;
    AudioManager* audio = nullptr;
    MenuPopup* popups = nullptr;
    nlohmann::json reply = nlohmann::json::object();
    std::vector<int> bets;
};

// Steps from the lowest bet to the highest and back, checking the table, the affordable state and
// the sounds at each stop. The record lists its levels as 3, 1, 5, so starting at 1 proves that
// the popup orders them.
TEST_F(RouletteTest, TheLowestBetComesFirstAndTheSteppersChangeLevelWithOneSoundPerChange) {
    Roulette* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->text_details->GetText(),
              "<size=14>イベント期間：</size><color=#FF3683>12/1〜12/31</color>");
    EXPECT_EQ(popup->tx_have->GetText(), "2");
    EXPECT_EQ(popup->tx_bet->GetText(), "1");
    EXPECT_EQ(Rows(*popup),
              (std::vector<std::string>{"賞1 10.0%", "賞2 20.0%", "賞3 30.0%", "--- ---%", "ハズレ 40.0%"}));
    EXPECT_TRUE(popup->btn_start->Interactable());
    EXPECT_EQ(popup->curCellInfoList.size(), 3u);

    popup->OnBtnBetDown();  // already the lowest
    EXPECT_EQ(popup->chipBet, 1);
    EXPECT_EQ(ButtonSounds(), 0);

    popup->OnBtnBetUp();
    EXPECT_EQ(popup->chipBet, 3);
    EXPECT_EQ(ButtonSounds(), 1);
    EXPECT_EQ(Rows(*popup),
              (std::vector<std::string>{"賞1 10.0%", "賞2 20.0%", "--- ---%", "--- ---%", "ハズレ 70.0%"}));
    // Two chips do not pay a bet of three.
    EXPECT_EQ(popup->tx_bet->GetColor(), popup->color_tx_disable);
    EXPECT_FALSE(popup->btn_start->Interactable());
    // Called directly, past the disabled button, to reach the handler's own check of the chips.
    popup->OnBtnStart();
    harness->Step();
    auto* shortage = Newest<DialogOK>();
    ASSERT_NE(shortage, nullptr);
    EXPECT_EQ(shortage->text_body->GetText(), "所持チップが足りません。");
    shortage->OnOK();
    harness->Step();
    // Drops the sounds made by the dialog so that they do not count towards the next step.
    ButtonSounds();

    // The wheel morphs to the new level in half a second.
    harness->Advance(0.6);
    EXPECT_FALSE(popup->forceAnimate);
    // This level has two prizes, so the third cell is switched off and the second covers 20 of
    // 100.
    EXPECT_FALSE(popup->img_roulette_cell[2]->ActiveSelf());
    EXPECT_NEAR(popup->img_roulette_cell[1]->FillAmount(), 0.2f, 1e-5);

    popup->OnBtnBetUp();
    EXPECT_EQ(Rows(*popup)[4], "ハズレ ");  // no miss on this level
    ButtonSounds();
    popup->OnBtnBetUp();  // already the highest
    EXPECT_EQ(popup->chipBet, 5);
    EXPECT_EQ(ButtonSounds(), 0);

    // A long press down over both lower levels sounds once, on release.
    popup->OnBtnLongTapBetDown();
    // From 5 the first call goes to 3, this one to 1, and the third finds no lower level.
    popup->OnBtnLongTapBetDown();
    popup->OnBtnLongTapBetDown();
    EXPECT_EQ(popup->chipBet, 1);
    EXPECT_EQ(ButtonSounds(), 0);
    popup->OnBtnUp();
    EXPECT_EQ(ButtonSounds(), 1);
    // A second release without a step in between is silent, since the first one used up the
    // pending sound.
    popup->OnBtnUp();
    EXPECT_EQ(ButtonSounds(), 0);
}

TEST_F(RouletteTest, ASpinStopsOnThePrizeTheServerDrewShowsItAndTakesTheChipsTheServerReports) {
    reply = {{"rewardType", 2},
             {"rewardId", 2},
             {"rewardCnt", 1},
             {"discription", "賞2"},
             {"rouletteInfo", {{"openDt", "12/1〜12/31"}, {"noticeId", 4}, {"chipCnt", 1}}}};
    Roulette* popup = Open();
    ASSERT_NE(popup, nullptr);
    popup->OnBtnStart();
    harness->Step();
    auto* ask = Newest<DialogOKCancel>();
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(ask->text_body->GetText(), "1BETで\nルーレットを開始しますか？");
    ask->OnOK();
    // The idle turning ends once the reply is in and the real spin starts. The chip count is
    // already the server's by then, before the wheel has stopped.
    ASSERT_TRUE(harness->StepUntil([&] { return !popup->demoRotate; }, 10));
    EXPECT_EQ(bets, std::vector<int>{1});
    EXPECT_EQ(popup->tx_have->GetText(), "1");
    EXPECT_FALSE(popup->btn_close->Interactable());
    popup->OnBtnClose();  // ignored while spinning
    popup->OnBtnBetUp();
    EXPECT_EQ(popup->chipBet, 1);

    // At least two seconds of spinning, then the wheel stands under the second prize.
    harness->Advance(2.0);
    EXPECT_FALSE(popup->roulette_get->ActiveSelf());
    ASSERT_TRUE(harness->StepUntil([&] { return popup->roulette_get->ActiveSelf(); }, 10));
    // The level's list starts with the misses, which get no cell, so prize 2 is entry 2 of the
    // list but cell 1. It runs from 0.3667 to 0.5667 of a turn, so the wheel stops between 132 and
    // 204 degrees.
    const auto& cell = popup->curCellInfoList[1];
    EXPECT_GT(popup->cur_angle / 360, cell.startAngle);
    EXPECT_LT(popup->cur_angle / 360, cell.endAngle);
    EXPECT_FLOAT_EQ(popup->img_color_base->LocalTransform().rotation.z, -popup->cur_angle);
    EXPECT_EQ(popup->roulette_get->tx_desc->GetText(), "賞2");
    EXPECT_FALSE(popup->roulette_miss->ActiveSelf());

    // The panel's animation ends, then the wheel idles again with the buttons on.
    ASSERT_TRUE(harness->StepUntil([&] { return popup->enableClick; }, 10));
    EXPECT_FALSE(popup->roulette_get->ActiveSelf());
    EXPECT_TRUE(popup->demoRotate);
    EXPECT_TRUE(popup->btn_start->Interactable());
    EXPECT_TRUE(popup->btn_close->Interactable());
}

// Two spins in one popup: the first ends in a gap, the second is refused by the server and must
// leave the chips and the idle wheel as they were.
TEST_F(RouletteTest, AMissShowsTheMissPanelAndARefusedSpinLeavesTheWheelIdle) {
    reply = {{"rewardType", 0}, {"rouletteInfo", {{"chipCnt", 1}}}};
    Roulette* popup = Open();
    ASSERT_NE(popup, nullptr);
    popup->OnBtnStart();
    harness->Step();
    Newest<DialogOKCancel>()->OnOK();
    ASSERT_TRUE(harness->StepUntil([&] { return popup->roulette_miss->ActiveSelf(); }, 20));
    for (const auto& cell : popup->curCellInfoList) {
        // Being strictly inside a cell is what would make it a prize, so the negation has to hold
        // for every cell.
        EXPECT_FALSE(popup->cur_angle / 360 > cell.startAngle && popup->cur_angle / 360 < cell.endAngle);
    }
    ASSERT_TRUE(harness->StepUntil([&] { return popup->enableClick; }, 10));

    // A reply with a result code and a message in place of a prize, which the client shows as a
    // network error dialog.
    reply = {{"resultType", 1}, {"resultCode", 4}, {"dialogMsg", "チップが足りません。"}};
    popup->OnBtnStart();
    harness->Step();
    Newest<DialogOKCancel>()->OnOK();
    ASSERT_TRUE(harness->StepUntil([&] { return Newest<DialogNetError>() != nullptr; }, 10));
    EXPECT_TRUE(popup->enableClick);
    EXPECT_TRUE(popup->demoRotate);
    EXPECT_EQ(popup->tx_have->GetText(), "1");
    // Both spins reached the server, so the refusal came from its reply and not from a check in
    // the popup.
    EXPECT_EQ(bets.size(), 2u);
}

}  // namespace
}  // namespace morvane
