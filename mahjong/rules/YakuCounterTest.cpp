#include "mahjong/rules/YakuCounter.h"

#include <gtest/gtest.h>

#include <string>

#include "mahjong/rules/MJLogicSys.h"
#include "mahjong/rules/Rule.h"
#include "mahjong/testing/TestHands.h"
#include "mahjong/testing/TestMatch.h"

namespace morvane::mahjong {
namespace {

using test::Hai;

// A win to score: the hand in test notation, the ron tile ("" for a self-draw) and the situation.
struct Win {
    const char* hand;
    const char* ron = "";
    int who = 1;
    int reach = 0;
    bool ippatsu = false, rinsyan = false, chankan = false, ichijun = false;
    int rest = 50;
};

class YakuCounterTest : public ::testing::Test {
protected:
    // The table of the current match: a fresh, empty one for each test.
    test::TestMatch match_;

    void SetUp() override {
        MJLogicSys::ResetAll();
        Rule::Instance()->Setup();
        test::SetWampai(0, 0);
    }

    static AgariResult Score(const Win& w, bool preCheck = false) {
        test::SetSeat(w.who, w.hand);
        MJLogicYaku& d = MJLogicSys::YAKU_DATA[w.who];
        d.REACH = static_cast<uint8_t>(w.reach);
        d.IPPATSU = w.ippatsu;
        d.RINSYAN = w.rinsyan;
        d.CHANKAN = w.chankan;
        d.ICHIJUN = w.ichijun;
        d.REST = w.rest;
        return YakuCounter::countWithHai(*w.ron ? Hai(w.ron) : 0, w.who, preCheck);
    }

    // The named yaku as "id:han id:han ...".
    static std::string Names(const AgariResult& r) {
        std::string s;
        for (const YakuData& y : r.yakuList)
            s += (s.empty() ? "" : " ") + std::to_string(y.yakuId) + ":" + std::to_string(y.han);
        return s;
    }
};

struct YakuCase {
    Win win;
    const char* yaku;
    int fu;
};

// Every yaku of the table at least once, closed and, where it counts open, open. Seat 1 (South) unless
// named, dealer seat 0, East round.
TEST_F(YakuCounterTest, ScoresEveryYaku) {
    const YakuCase cases[] = {
        {{"23234m678p345s99s", "1m", 1, 2}, "1:2 10:1", 30},            // double riichi, pinfu
        {{"23234m678p345s99s", "1m", 1, 1}, "2:1 10:1", 30},            // riichi
        {{"23234m678p345s99s", "1m", 1, 1, true}, "2:1 3:1 10:1", 30},  // ippatsu
        {{"23234m678p345s99s1m", "", 1, 0, false, false, false, false, 0},
         "4:1 6:1 10:1",
         20},  // last tile self-draw
        {{"23234m678p345s99s", "1m", 1, 0, false, false, false, false, 0}, "5:1 10:1", 30},  // last tile ron
        {{"23234m678p99s1m a2222s", "", 1, 0, false, true}, "6:1 7:1", 40},  // replacement tile
        {{"23234m678p99s1m a2222s", "", 1, 0, false, true, false, false, 0},
         "6:1 7:1",
         40},                                                                     // not last tile too
        {{"23234m678p345s99s", "1m", 1, 0, false, false, true}, "8:1 10:1", 30},  // robbing a kan
        {{"234m678p345s6688s", "6s"}, "9:1", 40},                                 // all simples closed
        {{"234m678p6688s c345s", "6s"}, "9:1", 30},                               // all simples open
        {{"22334m678p345s99s", "4m"}, "10:1 11:1", 30},                           // iipeikou
        {{"234m234p34s789s99s", "2s"}, "10:1 12:2", 30},                          // triple sequence
        {{"234m34p789s99s c234s", "2p"}, "12:1", 30},
        {{"222m222p222s456m9s", "9s"}, "13:2 15:2", 50},  // triple triplets
        {{"222p222s456m9s p222m", "9s"}, "13:2", 40},
        {{"12345678m234p99s", "9m"}, "10:1 14:2", 30},  // pure straight
        {{"12345678m99s c234p", "9m"}, "14:1", 30},
        {{"111m555p999s456m8s", "8s"}, "15:2", 60},  // three concealed
        {{"111m555p999s8s c456m", "8s"}, "15:2", 50},
        {{"456m8s a1111m a5555p k9999s", "8s"}, "16:2", 90},  // three kans
        {{"555m8s p222p p777s p999m", "8s"}, "17:2", 40},     // all triplets
        {{"1133m5577p22s334z", "4z"}, "18:2", 25},            // seven pairs
        {{"555666z77z123m44p", "4p"}, "19:2 27:2", 50},       // little dragons
        {{"234m678m111z22z55m", "5m"}, "20:3 27:1", 50},      // half flush
        {{"234m678m22z55m p111z", "5m"}, "20:2 27:1", 30},
        {{"111m999p111s99s22z", "9s"}, "15:2 17:2 21:2", 60},  // terminals and honours
        {{"111m999p99s22z p111s", "9s"}, "17:2 21:2", 50},
        {{"123m789p123s11z99m", "9m"}, "22:2", 40},  // chanta
        {{"123m789p11z99m c123s", "9m"}, "22:1", 30},
        {{"123m789p123s99m11s", "9m"}, "23:3", 40},  // junchan
        {{"123m789p99m11s c123s", "9m"}, "23:2", 30},
        {{"112233m778899p5s", "5s"}, "24:3", 40},            // ryanpeikou over seven pairs
        {{"234234678m99m56m", "7m"}, "10:1 11:1 25:6", 30},  // full flush
        {{"234678m99m56m c234m", "7m"}, "25:5", 30},
        {{"111z234m567p99s78s", "9s", 0}, "26:2", 40},  // double East for the dealer
        {{"222z234m567p99s78s", "9s", 1}, "27:1", 40},  // South, seat wind of seat 1
        {{"23234m678p345s99s", "1m", 1, 0, false, false, false, true}, "10:1 31:8", 30},  // renho
        {{"23234m678p345s99s1m", "", 0, 0, false, false, false, true}, "32:13", 20},      // tenho
        {{"23234m678p345s99s1m", "", 2, 0, false, false, false, true}, "33:13", 20},      // chiho
        {{"119m19p19s123456z", "7z"}, "35:13", 30},                                       // thirteen orphans
        {{"555666777z123m4p", "4p"}, "36:13", 60},                                        // big dragons
        {{"666777z123m4p p555z", "4p"}, "36:13", 50},
        {{"111222333z44z23m", "1m"}, "37:13", 60},  // little winds
        {{"222333z44z23m p111z", "1m"}, "37:13", 40},
        {{"222333444z5m p111z", "5m"}, "38:26", 50},                     // big winds
        {{"111m999m999p1s p111p", "1s"}, "39:13", 50},                   // all terminals
        {{"111m555p999s22z88s8s"}, "40:13", 50},                         // four concealed, self-drawn
        {{"5m a1111m a2222p a3333s a7777z", "5m"}, "46:26 41:13", 130},  // four kans closed
        {{"222z555666z7z p111z", "7z"}, "42:13", 60},                    // all honours
        {{"234s888s22s66z p666s", "6z"}, "43:13", 30},                   // all green
        {{"234s666s888s22s66z", "6z"}, "43:13", 50},
        {{"1112345678899m", "9m"}, "44:13", 50},      // nine gates
        {{"19m19p19s1234567z", "1m"}, "45:26", 30},   // thirteen-sided
        {{"111m555p999s222z8s", "8s"}, "46:26", 60},  // four concealed, single wait
        {{"1112345678999m", "5m"}, "47:26", 50},      // nine-sided
    };
    for (const YakuCase& c : cases) {
        SetUp();
        AgariResult r = Score(c.win);
        int han = 0;
        for (const YakuData& y : r.yakuList) han += y.han;
        EXPECT_EQ(Names(r), c.yaku) << c.win.hand << " ron " << c.win.ron;
        EXPECT_EQ(r.fu, c.fu) << c.win.hand << " ron " << c.win.ron;
        EXPECT_EQ(r.han, han) << c.win.hand;
    }
}

// Raw fu of the chosen reading, element by element (riichi gives closed hands a yaku).
TEST_F(YakuCounterTest, CountsFuOfEveryElement) {
    const struct {
        Win win;
        int rawFu;
    } cases[] = {
        {{"23234m678p345s99s", "1m", 1, 1}, 30},               // closed pinfu ron
        {{"23234m678p345s99s1m", "", 1, 0}, 20},               // pinfu self-draw: the 2 is dropped
        {{"234m678p88s34m c345s", "2m"}, 30},                  // open pinfu shape, ron
        {{"234m678p88s34m2m c345s"}, 22},                      // open pinfu shape, self-draw
        {{"23234m678p345s99s", "4m", 1, 1}, 30},               // 2-3 waiting on 4 reads as 2-3-4, no fu
        {{"24m234678p345s99s", "3m", 1, 1}, 32},               // closed wait
        {{"12m234678p345s99s", "3m", 1, 1}, 32},               // edge wait 1-2 on 3
        {{"89m234678p345s99s", "7m", 1, 1}, 32},               // edge wait 8-9 on 7
        {{"123m234678p345s9s", "9s", 1, 1}, 32},               // single wait
        {{"123m234678p345s66z", "6z", 1, 1}, 30 + 4},          // dragon triplet completed by ron: 8 halved
        {{"123m456p789s234s1z", "1z", 0, 1}, 30 + 2 + 4},      // East pair of the dealer in the East round
        {{"123m456p789s234s7z", "7z", 1, 1}, 30 + 2 + 2},      // dragon pair
        {{"123m456p789s555p9s", "9s", 1, 1}, 30 + 2 + 4},      // concealed simple triplet
        {{"123m456p789s999p1s", "1s", 1, 1}, 30 + 2 + 8},      // concealed terminal triplet
        {{"123m456p789s33p99s", "3p", 1, 1}, 30 + 2},          // simple triplet completed by ron counts open
        {{"123m456p789s33p99s3p", "", 1, 1}, 22 + 4},          // the same self-drawn stays concealed
        {{"123m456p789s55p99s", "5p", 1, 1}, 30 + 2 + 4},      // 5p read into 4-6 (closed wait) beside 555p
        {{"234m678p6688s c345s", "6s"}, 20 + 2},               // open simple by ron
        {{"234m678p234s9s p777z", "9s"}, 20 + 2 + 4},          // open honour triplet
        {{"234m678p234s9s a5555p", "9s", 1, 1}, 30 + 2 + 16},  // closed simple kan
        {{"234m678p234s9s a1111z", "9s", 1, 1}, 30 + 2 + 32},  // closed honour kan
        {{"234m678p345s8s k5555p", "8s"}, 20 + 2 + 8},         // open simple kan (tanyao)
        {{"234m678p234s6s k7777z", "6s"}, 20 + 2 + 16},        // open honour kan
        {{"234m678p345s8s K5555p", "8s"}, 20 + 2 + 8},         // added kan counts as an open kan
        {{"1133m5577p22s334z", "4z", 1, 1}, 25},               // seven pairs by ron
        {{"1133m5577p22s3344z"}, 25},                          // and self-drawn
    };
    for (const auto& c : cases) {
        SetUp();
        Score(c.win);
        const int who = c.win.who;
        MJLogicYaku d = MJLogicSys::YAKU_DATA[who];
        d.RON = *c.win.ron ? Hai(c.win.ron) : 0;
        MJLogicSys::WHO = who;
        // An added kan's fourth tile is moved as the scorer does.
        FuroHaiArray furo = MJLogicSys::FURO_HAI[who];
        for (int s = 0; s < 4; ++s)
            if (MJLogicSys::FURO_TYPE[who][s] == 1 && furo[s * 5 + 4] != 0) furo[s * 5 + 3] = furo[s * 5 + 4];
        const int v =
            MJLogicSys::GetAgariYaku(d, MJLogicSys::TEHAI[who], furo, MJLogicSys::FURO_TYPE[who],
                                     MJLogicSys::WAMPAI, MJLogicSys::YAKU_LIST, MJLogicSys::MAH_RULE);
        EXPECT_EQ(v & 0xFF, c.rawFu) << c.win.hand << " ron " << c.win.ron;
    }
}

TEST_F(YakuCounterTest, KeepsTheBestReading) {
    // Triplets (three concealed, 2 han) beat three identical sequences (iipeikou, 1 han).
    AgariResult r = Score({"111222333m456p9s", "9s"});
    EXPECT_EQ(Names(r), "15:2");
    // Two identical runs twice over read as ryanpeikou, not seven pairs.
    EXPECT_EQ(Names(Score({"112233m778899p5s", "5s"})), "24:3");
    // Equal value: the seven-pairs reading is kept (fu 25).
    SetUp();
    r = Score({"1122m3344p5566s77z", "", 1, 1});
    EXPECT_EQ(r.fu, 25);
}

TEST_F(YakuCounterTest, CountsDoraUraAndRedFives) {
    // Indicator 4m makes 5m dora; the red 5m counts once more. Ura 8s makes 9s dora for riichi only.
    test::SetWampai(Hai("4m"), Hai("8s"));
    Win w{"23440m678p345s99s", "6m", 1, 1};  // 2-3-4, 4-red 5 waiting on 3 or 6
    AgariResult real = Score(w);
    EXPECT_EQ(real.CountDora(), 2 + 2);  // red 5m (1 + dora) and the pair of 9s (ura)
    AgariResult preview = Score(w, true);
    EXPECT_EQ(preview.CountDora(), 2);             // preCheck: no ura
    EXPECT_EQ(MJLogicSys::MAH_RULE.RULE_DORA, 4);  // restored
    // Without riichi the ura does not count; a reading without yaku counts no dora at all.
    Win noRiichi = w;
    noRiichi.reach = 0;
    EXPECT_EQ(Score(noRiichi).CountDora(), 2);
    EXPECT_EQ(Score({"40m234678p99s c345s", "3m"}).han, 0);  // no yaku: dora alone is no win
}

TEST_F(YakuCounterTest, LeavesTheEngineAsItFoundIt) {
    MJLogicSys::WHO = 3;
    MJLogicSys::OYA = 0;
    MJLogicSys::ronned = false;
    test::SetSeat(2, "234m678p345s8s K5555p");
    MJLogicSys::YAKU_DATA[2].REST = 30;
    const FuroHaiArray before = MJLogicSys::FURO_HAI[2];
    const TehaiArray hand = MJLogicSys::TEHAI[2];
    AgariResult r = YakuCounter::countWithHai(Hai("8s"), 2, false);
    EXPECT_EQ(r.han, 1);
    EXPECT_EQ(r.agariHai, Hai("8s"));
    EXPECT_EQ(MJLogicSys::WHO, 3);
    EXPECT_FALSE(MJLogicSys::ronned);
    EXPECT_EQ(MJLogicSys::FURO_HAI[2], before);
    EXPECT_EQ(MJLogicSys::TEHAI[2], hand);  // the ron tile never lands in the seat's row
}

TEST_F(YakuCounterTest, StacksYakumanAndRenhoRules) {
    // Non-dealer first-draw win with big winds, all honours and four concealed on a single wait: six-fold.
    AgariResult r = Score({"111222333444z5z5z", "", 1, 0, false, false, false, true});
    EXPECT_EQ(Names(r), "33:13 38:26 46:26 42:13");
    EXPECT_EQ(r.yakumanCount, 6);
    EXPECT_EQ(r.manganCount, 10);
    // The dealer's first draw keeps the plain four concealed and thirteen orphans (13 + 13).
    r = Score({"19m19p19s1234567z1m", "", 0, 0, false, false, false, true});
    EXPECT_EQ(Names(r), "32:13 35:13");
    // A first-go-around ron with a yakuman gets no renho.
    r = Score({"555666777z123m4p", "4p", 1, 0, false, false, false, true});
    EXPECT_EQ(Names(r), "36:13");
}

TEST(YakuTable, HoldsEveryIdOnce) {
    const YakuCounter& yc = *YakuCounter::Instance();
    for (int id : {0, 30, 34, 48}) EXPECT_EQ(yc.GetYakuData(id), nullptr) << id;
    ASSERT_NE(yc.GetYakuData(45), nullptr);
    EXPECT_EQ(yc.GetYakuData(45)->name, "国士無双13面待ち");
    EXPECT_EQ(yc.GetYakuData(45)->han, 26);
    EXPECT_EQ(yc.GetYakuData(36)->naki, 0);
    // A checksum over (id, han, naki, voice) pins the whole table.
    long sum = 0;
    for (const YakuData& y : yc.yakuDataTable())
        sum = sum * 31 % 1000003 + y.yakuId * 7 + y.han * 11 + y.naki * 13 + y.voiceId;
    EXPECT_EQ(sum, 12984) << "table checksum";
    EXPECT_FALSE(yc.GetYakuData(28)->isYakuman());
    EXPECT_TRUE(yc.GetYakuData(32)->isYakuman());
}

}  // namespace
}  // namespace morvane::mahjong
