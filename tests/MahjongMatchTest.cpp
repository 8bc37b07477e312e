// A whole single-play mahjong match on the scene, headless: the local seat answers what the scene offers
// (its wins, its guide's discards and calls), the computer seats play on the scene's pacing, to the end and
// back to "menu".
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/GameData.h"
#include "core/TestSettings.h"
#include "core/protocol/beginSingleGame.h"
#include "mahjong/cpu/ReachResult.h"
#include "mahjong/match/scene/MahjongScene.h"
#include "mahjong/match/scene/MahjongSceneLayout.h"
#include "mahjong/match/state/Game.h"
#include "mahjong/rules/MJLogicSys.h"
#include "mahjong/rules/MahjongConst.h"
#include "platform/testing/UiHarness.h"
#include "platform/ui/Button.h"
#include "ui/popup/MenuPopup.h"

namespace morvane {
namespace {

using S = mahjong::MJLogicSys;
constexpr int kWidth = 540, kHeight = 960;

void FillReply(protocol::beginSingleGame& reply) {
    const char* names[4] = {"わたし", "ゆい", "<b>めい</b>", "さき"};
    for (int i = 0; i < 4; ++i) {
        protocol::beginSingleGame::Seat seat;
        seat.playerId = i == 0 ? 0 : 10 + i;
        seat.playerName = names[i];
        seat.point = 25000;
        reply.seatList.push_back(seat);
    }
}

class MahjongMatch : public ::testing::Test {
protected:
    MahjongMatch() : h(60, platform::ScreenInfo{kWidth, kHeight, {0, 0, kWidth, kHeight}}) {
        h.GetRuntime().RegisterScene("menu", [this](platform::SceneObject&) { ++menuLoads; });
    }

    void Start(uint64_t seed) {
        h.GetRuntime().GetRandom().Seed(seed);
        GameData::Instance().gameTransactionId = 7;
        protocol::beginSingleGame reply;
        FillReply(reply);
        mahjong::Game::Instance().InitSinglePlay(reply);
        h.LoadScene("mahjong", [](platform::SceneObject& root) { BuildMahjongScene(root); });
        scene = MahjongScene::Instance();
        ASSERT_NE(scene, nullptr);
    }

    bool StepUntil(const std::function<bool()>& done, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (done()) return true;
            h.Step();
        }
        return done();
    }

    // The local seat's answer to the current offering: a win when offered, else what its guide proposes
    // (the think that opened the offering left it in the seat's action code), else the pass or the discard
    // of the drawn tile.
    void Answer(const mahjong::TurnOffer& offer) {
        mahjong::Player* me = scene->LocalPlayer();
        ASSERT_NE(me, nullptr);
        ++answers;
        if (offer.tsumo) {
            ASSERT_TRUE(scene->OnButtonTsumo());
            return;
        }
        if (offer.ron) {
            ASSERT_TRUE(scene->OnButtonRon());
            return;
        }
        if (offer.pass) {
            const int action = me->ack & S::TK_MASK;
            if (action == S::TK_PON && offer.pon) {
                ASSERT_TRUE(scene->OnButtonPon());
                ++calls;
            } else if (action == S::TK_CHI && offer.chi) {
                ASSERT_TRUE(scene->OnButtonChi());
                ++calls;
            } else {
                ASSERT_TRUE(scene->OnButtonPass());
            }
            return;
        }
        if (!offer.selectDiscard) {
            // A riichi hand offered only a kan: it declines and throws its drawn tile.
            ASSERT_TRUE(scene->OnButtonPass());
            return;
        }
        if (offer.reach && me->reachResult && me->reachResult->haiId != 0) {
            ASSERT_TRUE(scene->OnButtonReach());
            const int slot = me->IndexOfHai(me->reachResult->haiId);
            if (slot >= 0 && scene->OnSelectSutehai(slot)) {
                ++reaches;
                return;
            }
            ASSERT_TRUE(scene->OnButtonPass());
        }
        // The guide's first recommended kind, else the drawn tile.
        int slot = 13;
        if (!offer.guideKinds.empty()) {
            for (int i = 0; i < 14; ++i) {
                if (mahjong::MahjongConst::Kind(S::TEHAI[me->index][i]) == offer.guideKinds.front()) slot = i;
            }
        }
        if (S::TEHAI[me->index][slot] == 0) {
            for (slot = 13; slot > 0 && S::TEHAI[me->index][slot] == 0; --slot) {
            }
        }
        ASSERT_TRUE(scene->OnSelectSutehai(slot)) << "slot " << slot;
    }

    // Plays to the end of the match; false when the match stalls.
    bool PlayToTheEnd() {
        for (int frame = 0; frame < 60 * 60 * 90; ++frame) {
            if (menuLoads > 0 || scene->phase == MahjongScene::PHASE::HALT) return true;
            refused = scene->refusedActions;
            if (MenuPopup* popups = MenuPopup::Instance(); popups && !popups->baseLayerItems.empty()) {
                if (auto* ok = popups->baseLayerItems.back().Get()->FindInChildren<platform::Button>())
                    h.Tap(*ok);
            }
            if (const mahjong::TurnOffer* offer = scene->offer();
                offer && offer->automatic == mahjong::TurnOffer::Auto::NONE) {
                Answer(*offer);
                if (::testing::Test::HasFatalFailure()) return false;
            }
            h.Step();
            // The menu load destroys the scene.
            if (menuLoads > 0) return true;
        }
        ADD_FAILURE() << "stalled: phase " << static_cast<int>(scene->phase) << " wait " << scene->waitEffect
                      << " events " << scene->eventQueue.size() << " offer " << (scene->offer() != nullptr)
                      << " hands " << scene->handCount << " routines " << scene->RunningRoutineCount();
        return false;
    }

    testing::ScratchDataFolder data;
    platform::testing::UiHarness h;
    MahjongScene* scene = nullptr;
    int menuLoads = 0;
    int answers = 0;
    int calls = 0;
    int reaches = 0;
    int refused = 0;
};

TEST_F(MahjongMatch, ASinglePlayMatchPlaysToItsEndAndReturnsHome) {
    Start(3);
    ASSERT_TRUE(StepUntil([&] { return scene->phase == MahjongScene::PHASE::TAIKYOKU; }, 5));
    EXPECT_EQ(scene->handCount, 1);
    ASSERT_TRUE(PlayToTheEnd());
    EXPECT_EQ(menuLoads, 1);
    EXPECT_EQ(refused, 0);
    EXPECT_EQ(MahjongScene::Instance(), nullptr);
    EXPECT_GE(answers, 20);
    const mahjong::Record& record = mahjong::Game::Instance().record;
    int total = 0;
    for (int p : record.points) total += p;
    EXPECT_GE(record.kyokuCnt, 4);
    EXPECT_LE(total, 100000);
    EXPECT_GT(total, 90000);
}

// One seed plays one match: the wall and the computer players draw from the scene's generators.
TEST_F(MahjongMatch, OneSeedPlaysTheSameMatchTwice) {
    std::vector<std::vector<int>> finals;
    for (int run = 0; run < 2; ++run) {
        menuLoads = 0;
        Start(9);
        ASSERT_TRUE(PlayToTheEnd());
        const mahjong::Record& record = mahjong::Game::Instance().record;
        finals.push_back({record.points[0], record.points[1], record.points[2], record.points[3],
                          record.kyokuCnt, answers});
        answers = 0;
    }
    EXPECT_GE(finals[0][4], 4);
    EXPECT_EQ(finals[0], finals[1]);
}

}  // namespace
}  // namespace morvane
