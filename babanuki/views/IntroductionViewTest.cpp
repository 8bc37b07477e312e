// The Old Maid introduction over the manual clock: online, a member seated in person gets its entrance
// beside the view for 4 s after its plate; offline, a plain seat or a guest gets none, and a rejoin
// loads none.
#include "babanuki/views/IntroductionView.h"

#include <gtest/gtest.h>

#include <memory>

#include "babanuki/model/Game.h"
#include "babanuki/model/Player.h"
#include "core/GameData.h"
#include "match/ingame/FxIntroHonnin.h"
#include "match/ingame/HonninData.h"
#include "platform/testing/UiHarness.h"

namespace morvane::babanuki {
namespace {

constexpr int32_t kMe = 1, kSeat = 2;

class BabanukiIntroduction : public ::testing::Test {
protected:
    BabanukiIntroduction() { GameData::Instance().enableDownloadBundle = false; }
    ~BabanukiIntroduction() override { Game::Instance().Clear(); }

    // Seat kSeat gets the user type; the others are plain players without favourite power.
    void Seat(int32_t userType, bool online, bool rejoin = false) {
        Game& game = Game::Instance();
        game.Clear();
        game.myPlayerIndex = kMe;
        game.isOnlineMulti = online;
        game.isOchimodori = rejoin;
        for (int32_t i = 0; i < 4; ++i) {
            game.players[i] = std::make_shared<Player>(i);
            game.players[i]->playerName = "p" + std::to_string(i);
        }
        game.players[kSeat]->userType = userType;
        canvas = h.AddCanvas();
        view = platform::Instantiate<IntroductionView>(IntroductionView::Standard(), canvas);
        view->Init();
    }

    platform::testing::UiHarness h;
    platform::SceneObject* canvas = nullptr;
    IntroductionView* view = nullptr;
};

TEST_F(BabanukiIntroduction, OnlyAnOnlineMemberSeatHasItsEntranceForFourSeconds) {
    struct Case {
        int32_t userType;
        bool online;
        double entrance;
        bool member;
    };
    // No favourite power: the plates (1 s offline; online 0.5 s each and 0.3 s), 1 s, 0.6 s out.
    constexpr double kOffline = 1 + 1 + 0.6, kOnline = 4 * 0.5 + 0.3 + 1 + 0.6;
    for (const Case c :
         {Case{7, true, 4, true}, Case{7, false, 0, true}, Case{0, true, 0, false},
          Case{100000005, true, 0, false}, Case{999, true, 4, true}, Case{1000, true, 0, false}}) {
        SCOPED_TRACE(c.userType);
        SCOPED_TRACE(c.online);
        Seat(c.userType, c.online);
        EXPECT_EQ(view->honninData[Game::Instance().SeatIndex(kSeat)] != nullptr, c.member);
        EXPECT_TRUE(view->isReady());  // downloads off: nothing to wait for
        bool done = false;
        view->Show([&] { done = true; });
        int frames = 0, shown = 0;
        while (!done && frames < 60 * 20) {
            h.Step();
            ++frames;
            if (FxIntroHonnin* fx = view->entrance(); fx && fx->ActiveInHierarchy()) {
                ++shown;
                // Beside the view, after the member's plate and before the next seat's.
                EXPECT_EQ(fx->Parent(), canvas);
                EXPECT_TRUE(view->members[Game::Instance().SeatIndex(kSeat)]->ActiveSelf());
                EXPECT_FALSE(view->members[Game::Instance().SeatIndex(kSeat + 1)]->ActiveSelf());
            }
        }
        ASSERT_TRUE(done);
        EXPECT_NEAR(shown / 60.0, c.entrance, 0.05);
        EXPECT_NEAR(frames / 60.0, (c.online ? kOnline : kOffline) + c.entrance, 0.05);
        h.Step();
        EXPECT_EQ(canvas->FindInChildren<FxIntroHonnin>(), nullptr);              // the entrance is gone
        EXPECT_EQ(view->honninData[Game::Instance().SeatIndex(kSeat)], nullptr);  // and its data given back
        platform::Destroy(canvas);
        h.Step();
    }
}

TEST_F(BabanukiIntroduction, AViewDestroyedDuringAnEntranceTakesTheEntranceAlong) {
    Seat(7, true);
    view->Show(nullptr);
    while (!view->entrance()) h.Step();
    platform::Destroy(view);
    h.Step(2);
    EXPECT_EQ(canvas->FindInChildren<FxIntroHonnin>(), nullptr);
}

TEST_F(BabanukiIntroduction, ARejoinMakesNoEntranceAndFinishesAtOnce) {
    Seat(7, true, true);
    EXPECT_EQ(view->honninData[Game::Instance().SeatIndex(kSeat)], nullptr);
    bool done = false;
    view->Show([&] { done = true; });
    EXPECT_TRUE(done);
}

}  // namespace
}  // namespace morvane::babanuki
