// The round controller's operations on the match server's notices: the rejoin replay and the online end.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/GameData.h"
#include "core/JSONObject.h"
#include "core/Main.h"
#include "mahjong/match/state/Game.h"
#include "mahjong/match/state/GameResult.h"
#include "mahjong/match/state/SuccessOchimodori.h"
#include "mahjong/match/state/TableNotices.h"
#include "mahjong/rules/GameController.h"
#include "mahjong/rules/MahjongConst.h"
#include "mahjong/testing/OfflineTable.h"
#include "mahjong/testing/ScriptedTable.h"
#include "mahjong/testing/SilentSeatActions.h"

namespace morvane::mahjong {
namespace {

using Events = std::vector<std::string>;

// The match state of the process, fresh, with no notice executed yet.
Game& FreshGame() {
    Game& game = Game::Instance();
    game.Clear();
    game.lastCommandIndex = 0;
    return game;
}

// An offline table on the match state; the seats' decisions go nowhere.
class OnlineNotices : public ::testing::Test {
protected:
    Events Described() const {
        Events out;
        for (const ControllerEvent& ev : table_.scene.eventQueue) out.push_back(test::Describe(ev));
        return out;
    }

    test::SilentSeatActions silent_;
    test::OfflineTable table_{&silent_, {.match = &FreshGame()}};
};

TEST_F(OnlineNotices, TheOnlineEndCarriesTheServersResult) {
    GameData::Instance().multiGameType = 1;
    GameData::Instance().multiServerIp = "127.0.0.1";
    Main::canLogin = false;
    table_.scene.eventQueue.clear();
    NoticeSyukyoku notice;
    notice.resultJson = JSONObject::Create(R"({"rank":[1,2,3,4],"getCoin":120})");
    notice.Execute(table_.gc());
    EXPECT_TRUE(Main::canLogin);
    EXPECT_EQ(GameData::Instance().multiGameType, 0);
    EXPECT_EQ(GameData::Instance().multiServerIp, "");
    ASSERT_FALSE(table_.scene.eventQueue.empty());
    const ControllerEvent& ev = table_.scene.eventQueue.back();
    EXPECT_EQ(ev.type, MahjongConst::EVENT_SYUKYOKU);
    EXPECT_TRUE(ev.updatedPlayers.empty());
    ASSERT_NE(ev.obj.gameResult(), nullptr);
    ASSERT_NE(ev.obj.gameResult()->json, nullptr);
    EXPECT_EQ(ev.obj.gameResult()->json->ToString(), R"({"rank":[1,2,3,4],"getCoin":120})");
}

// A notice of the rejoin replay: records that it ran and raises an event as a real one would.
class ReplayedNotice : public NoticeCommand {
public:
    explicit ReplayedNotice(int index, std::vector<int>* log) : log_(log) { commandIndex = index; }
    void Execute(GameController& controller) override {
        log_->push_back(commandIndex);
        controller.NextTaikyoku();
    }

private:
    std::vector<int>* log_;
};

class ReplayedDeal : public NoticeHaipai {
public:
    explicit ReplayedDeal(int index, std::vector<int>* log) : log_(log) { commandIndex = index; }
    void Execute(GameController&) override { log_->push_back(commandIndex); }

private:
    std::vector<int>* log_;
};

TEST_F(OnlineNotices, TheRejoinReplaysAllButTheLastNoticeSilently) {
    GameController& gc = table_.gc();
    EXPECT_FALSE(gc.Ochimodori(nullptr));
    SuccessOchimodori data;
    EXPECT_FALSE(gc.Ochimodori(&data));

    std::vector<int> log;
    data.commandList.push_back(std::make_shared<ReplayedNotice>(7, &log));
    data.commandList.push_back(std::make_shared<ReplayedDeal>(8, &log));
    auto last = std::make_shared<ReplayedNotice>(9, &log);
    data.commandList.push_back(last);
    data.remainChoukoTime = 12.5f;
    ASSERT_TRUE(gc.Ochimodori(&data));
    EXPECT_EQ(log, (std::vector<int>{7, 8}));
    EXPECT_EQ(Game::Instance().lastCommandIndex, 8);
    ASSERT_FALSE(Game::Instance().noticeCommands.empty());
    EXPECT_EQ(Game::Instance().noticeCommands.front(), last);
    // The replayed events are dropped; the deal replayed last starts the hand, which the scene shows.
    EXPECT_EQ(Described(), (Events{"GAME_START[0123]", "TEBAN[]=0"}));
    EXPECT_FALSE(gc.inOchimodori());
    EXPECT_EQ(table_.P(0).time_long, 12.5f);
}

}  // namespace
}  // namespace morvane::mahjong
