/*
 * Checks the tile-code helpers, the rule setup and the bounds checks of the engine's arrays. The
 * rule and array tests work on the static tables of MJLogicSys, so they call ResetAll first
 * instead of relying on what an earlier test left there.
 */
#include "mahjong/rules/MahjongConst.h"

#include <gtest/gtest.h>

#include "mahjong/rules/MJLogicSys.h"
#include "mahjong/rules/Rule.h"
#include "mahjong/testing/Refusal.h"

namespace morvane::mahjong {
namespace {

TEST(MahjongConst, ReadsKindAndNumberUnderTheFlags) {
    // 0x8015 is the red-five flag 0x8000 over 0x15, which is 21: suit base 16 plus number 5.
    EXPECT_EQ(MahjongConst::Kind(0x8015), MahjongConst::PINZU_5);
    EXPECT_EQ(MahjongConst::Number(0x8015), 5);
    EXPECT_EQ(MahjongConst::Kind(0x4031), MahjongConst::JIHAI_TON);
    EXPECT_EQ(MahjongConst::Kind(0x80 | 5), MahjongConst::MANZU_5);
    EXPECT_TRUE(MahjongConst::IsJihai(MahjongConst::JIHAI_CHUN));
    EXPECT_FALSE(MahjongConst::IsJihai(MahjongConst::SOUZU_9));
}

TEST(Rule, SetupWritesTheEngineRule) {
    MJLogicSys::ResetAll();
    // The reset leaves RULE_NOTEN at 0, so the 1 read below has to come from Setup.
    EXPECT_EQ(MJLogicSys::MAH_RULE.RULE_NOTEN, 0);
    Rule::Instance()->Setup();
    const MJLogicRule& r = MJLogicSys::MAH_RULE;
    EXPECT_EQ(r.RULE_DORA, 4);
    EXPECT_EQ(r.RULE_NOTEN, 1);
    EXPECT_EQ(r.RULE_KUITAN, 1);
    EXPECT_EQ(r.RULE_KIRIAGE, 0);
    EXPECT_TRUE(r.RULE_HAKO);
    EXPECT_FALSE(Rule::Instance()->tripleRon);
    EXPECT_EQ(Rule::MemberCount(), 4);
}

TEST(MJArray, RefusesIndexesOutsideTheArray) {
    MJLogicSys::ResetAll();
    const auto tehai = MJLogicSys::TEHAI;
    const auto sutehai = MJLogicSys::SUTEHAI;
    const auto sute = MJLogicSys::SUTE;
    const auto yakuList = MJLogicSys::YAKU_LIST;
    // Each index is the first one past its range: seat 4 of 0-3, discard slot 25 of 0-24, hand
    // slots -1 and 14 around 0-13.
    EXPECT_REFUSED(MJLogicSys::TEHAI[4][0] = 1);
    EXPECT_REFUSED(MJLogicSys::SUTEHAI[0][25] = 1);
    EXPECT_REFUSED(MJLogicSys::TEHAI[0][-1] = 1);
    EXPECT_REFUSED(EXPECT_EQ(MJLogicSys::TEHAI[0][14], 0));
    EXPECT_REFUSED(EXPECT_EQ(MJLogicSys::entry_yaku(MJLogicYaku(), MJLogicSys::YAKU_LIST, 45, false), 0));
    EXPECT_REFUSED(EXPECT_FALSE(MJLogicSys::hcopyn(MJLogicSys::TEHAI[0], MJLogicSys::SUTE, 15)));
    EXPECT_EQ(MJLogicSys::TEHAI, tehai);
    EXPECT_EQ(MJLogicSys::SUTEHAI, sutehai);
    EXPECT_EQ(MJLogicSys::SUTE, sute);
    EXPECT_EQ(MJLogicSys::YAKU_LIST, yakuList);
}

}  // namespace
}  // namespace morvane::mahjong
