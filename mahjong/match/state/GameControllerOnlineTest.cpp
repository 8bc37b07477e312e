// The round controller's operations on the match server's notices: the rejoin replay and the online end.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/GameData.h"
#include "core/JSONObject.h"
#include "core/Main.h"
#include "mahjong/match/state/Command.h"
#include "mahjong/match/state/Game.h"
#include "mahjong/match/state/GameResult.h"
#include "mahjong/match/state/SuccessOchimodori.h"
#include "mahjong/rules/GameController.h"
#include "mahjong/rules/MahjongConst.h"
#include "mahjong/rules/ScriptedTable.h"

namespace morvane::mahjong {
namespace {

using Events = std::vector<std::string>;

TEST(ControllerMatch, TheOnlineEndCarriesTheServersResult) {
    test::ScriptedTable table;
    GameData::Instance().multiGameType = 1;
    GameData::Instance().multiServerIp = "127.0.0.1";
    Main::canLogin = false;
    table.scene.eventQueue.clear();
    NoticeSyukyoku notice;
    notice.resultJson = JSONObject::Create(R"({"rank":[1,2,3,4],"getCoin":120})");
    notice.Execute(table.gc());
    EXPECT_TRUE(Main::canLogin);
    EXPECT_EQ(GameData::Instance().multiGameType, 0);
    EXPECT_EQ(GameData::Instance().multiServerIp, "");
    ASSERT_FALSE(table.scene.eventQueue.empty());
    const ControllerEvent& ev = table.scene.eventQueue.back();
    EXPECT_EQ(ev.type, MahjongConst::EVENT_SYUKYOKU);
    EXPECT_TRUE(ev.updatedPlayers.empty());
    ASSERT_NE(ev.obj.gameResult(), nullptr);
    ASSERT_NE(ev.obj.gameResult()->json, nullptr);
    EXPECT_EQ(ev.obj.gameResult()->json->ToString(), R"({"rank":[1,2,3,4],"getCoin":120})");
}

}  // namespace
}  // namespace morvane::mahjong
