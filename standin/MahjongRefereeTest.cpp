// The mahjong referee's tile arithmetic and table rules, the table driven by a scripted human seat
// under a hand-stepped timer, and the referee behind the server refereeing a connection.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>
#include <numeric>
#include <tuple>

#include "standin/MahjongHandValue.h"
#include "standin/MahjongReferee.h"
#include "standin/MahjongTable.h"
#include "standin/MahjongTiles.h"

namespace standin::mahjong {
namespace {

// Tiles in short notation: "123m" characters, "p" circles, "s" bamboo, "z" honours 1-7, "0" a red five.
std::vector<int> Tiles(const std::string& text) {
    // Digits are held back until their suit letter arrives, so "0m46m" gives a red five, a four
    // and a six, and digits with no letter after them are dropped.
    std::vector<int> tiles, digits;
    for (char ch : text) {
        if (ch >= '0' && ch <= '9') {
            digits.push_back(ch - '0');
            continue;
        }
        // Suits lie 16 apart: "5p" becomes 21, "9s" 41 and "1z" 49. A red five is the plain five
        // with kRedBit set, so "0p" is 21 | kRedBit.
        const int base = ch == 'm' ? 0 : ch == 'p' ? 16 : ch == 's' ? 32 : 48;
        for (int d : digits) tiles.push_back(d == 0 ? (base + 5) | kRedBit : base + d);
        digits.clear();
    }
    return tiles;
}

TEST(MahjongTiles, CompleteHandsAndWaits) {
    // melds counts the sets already laid aside. Each stands for three tiles, so the five closed
    // tiles of "234s55z" and three melds make a full hand of fourteen.
    struct Case {
        const char* tiles;
        int melds;
        bool complete;
    };
    // The hand of all terminals and honours with one doubled passes without melds and fails with
    // one, since it needs its fourteen tiles closed. In "0m46m789p11z" the red five has to fill
    // the run 4-5-6 like a plain one.
    const Case cases[] = {
        {"123m456p789s11122z", 0, true},
        {"123m456p789s1112z3z", 0, false},
        {"11223344556677z", 0, true},   // seven pairs
        {"11223344556666z", 0, false},  // four of a kind is no two pairs
        {"19m19p19s12345677z", 0, true},
        {"19m19p19s12345677z", 1, false},
        {"234s55z", 3, true},
        {"0m46m789p11z", 2, true},
    };
    for (const Case& c : cases) EXPECT_EQ(IsComplete(Tiles(c.tiles), c.melds), c.complete) << c.tiles;
    // Not waiting yet: 1z is the pair, but 2z and 3z fit nothing, so no single tile completes the
    // hand.
    EXPECT_EQ(Waits(Tiles("123m456p789s1123z"), 0), std::vector<int>{});
    // Only 2m-3m is unfinished, and 1m or 4m completes it.
    EXPECT_EQ(Waits(Tiles("23m456p789s11122z"), 0), (std::vector<int>{1, 4}));
    // Triplets of ones and nines around 2 to 8 wait on all nine tiles of the suit.
    EXPECT_EQ(Waits(Tiles("1112345678999m"), 0).size(), 9u);
}

TEST(MahjongTiles, HandsKeepTheClientsOrder) {
    Hand hand{};
    const std::vector<int> tiles = Tiles("5m0m1z9s1m");
    for (size_t i = 0; i < tiles.size(); ++i) hand[i] = tiles[i];
    // Slot 13 is the drawn tile's place; 17 is 1p, 16 + 1.
    hand[13] = 17;
    SortHand(hand);
    // Empty slots first, then by kind, the red five before its plain twin; the drawn tile joins the hand.
    EXPECT_EQ((std::vector<int>(hand.begin() + 7, hand.begin() + 13)),
              (std::vector<int>{1, 5 | kRedBit, 5, 17, 41, 49}));
    // The six tiles now fill slots 7 to 12, and the draw slot is free for the next tile.
    EXPECT_EQ(hand[13], 0);
    EXPECT_EQ(TileSet().size(), 136u);
}

TEST(MahjongHandValue, ShantenOfTheStandardFormAndSevenPairs) {
    // Shanten counts the useful tiles still needed before the hand waits: 0 is waiting, -1 is
    // complete.
    EXPECT_EQ(Shanten(Tiles("123m456p789s11122z"), 0), -1);
    EXPECT_EQ(Shanten(Tiles("23m456p789s11122z"), 0), 0);
    // Three runs and the pair of 1z leave the fourth set without a start: 8 - 2 * 3 - 1 = 1.
    EXPECT_EQ(Shanten(Tiles("123m456p789s1123z"), 0), 1);
    EXPECT_EQ(Shanten(Tiles("1122334455667z"), 0), 0);     // seven pairs, one to go
    // Two shapes in each suit make six; with the cap the result is 8 - 4 = 4, without it 8 - 6 =
    // 2.
    EXPECT_EQ(Shanten(Tiles("2468m2468p2468s1z"), 0), 4);  // no more than four partial sets count
    // With three melds, 23m and 56p compete for the last set, so one of them counts and the pair
    // is still missing: 8 - 6 - 1 = 1.
    EXPECT_EQ(Shanten(Tiles("23m56p"), 3), 1);
}

TEST(MahjongHandValue, YakuFuAndPaymentsAsTheClientsTablesPay) {
    struct How {
        bool tsumo, riichi, dealer;
        int honba;
    };
    // amount is the hand's value without counters, point what one payer gives with them, and
    // pointOya the dealer's share when another seat draws its own win. Two counters turn a ron of
    // 1000 into a point of 1600; a dealer's 3000 with one counter costs each seat 1100. A
    // non-dealer's 4000 splits into 1000, 1000 and 2000.
    struct Pays {
        int fu, han, amount, point, pointOya, mangan;
    };
    struct Case {
        const char* what;
        const char* closed;  // with the winning tile
        const char* winning;
        std::vector<Meld> melds;
        How how;
        Pays pays;
        std::vector<std::pair<int, int>> yaku;
    };
    // Kind 53 is 48 + 5, "5z" in the short notation; the flags say open and not a run.
    const Meld whitePon{53, 3, true, false};
    // A run is named by its lowest tile, so kind 1 stands for 1-2-3 of characters.
    const Meld openRun{1, 3, true, true};
    using namespace yaku;
    // The numbers can be worked out by hand. The terminal triplet has 20 fu, 10 for a closed ron
    // and 8 for the triplet, 38 rounded up to 40, and 40 * 2^3 * 4 = 1280 is paid as 1300. Seven
    // pairs has a fixed 25 fu: 25 * 2^5 * 4 = 3200. The last two hands are worth nothing and must
    // give zeros throughout.
    const Case cases[] = {
        {"riichi ron, open wait",
         "234m567p789s23455s",
         "4s",
         {},
         {false, true, false, 0},
         {30, 1, 1000, 1000, 0, 0},
         {{kRiichi, 1}}},
        {"counters on a ron",
         "234m567p789s23455s",
         "4s",
         {},
         {false, true, false, 2},
         {30, 1, 1000, 1600, 0, 0},
         {{kRiichi, 1}}},
        {"dealer's closed self-draw, all simples",
         "234m567p234s66s345s",
         "3s",
         {},
         {true, false, true, 1},
         {30, 2, 3000, 1100, 0, 0},
         {{kSelfDraw, 1}, {kAllSimples, 1}}},
        {"open white pon, single wait",
         "234m567p678s22s",
         "2s",
         {whitePon},
         {false, false, false, 0},
         {30, 1, 1000, 1000, 0, 0},
         {{kValueTiles, 1}}},
        {"concealed terminal triplet",
         "111m234p567p789s55s",
         "5s",
         {},
         {false, true, false, 0},
         {40, 1, 1300, 1300, 0, 0},
         {{kRiichi, 1}}},
        {"seven pairs",
         "1199m2288p3377s11z",
         "1z",
         {},
         {false, true, false, 0},
         {25, 3, 3200, 3200, 0, 0},
         {{kRiichi, 1}, {kSevenPairs, 2}}},
        {"non-dealer self-draw",
         "234m567p234s66s345s",
         "3s",
         {},
         {true, true, false, 0},
         {30, 3, 4000, 1000, 2000, 0},
         {{kRiichi, 1}, {kSelfDraw, 1}, {kAllSimples, 1}}},
        {"east triplets count twice for the east dealer: mangan",
         "111z555z234m567p99s",
         "9s",
         {},
         {true, true, true, 0},
         {40, 5, 12000, 4000, 0, 1},
         {{kRiichi, 1}, {kSelfDraw, 1}, {kValueTiles, 1}, {kDoubleWind, 2}}},
        {"an open hand without yaku",
         "456p789s234s55s",
         "5s",
         {openRun},
         {false, false, false, 0},
         {0, 0, 0, 0, 0, 0},
         {}},
        {"no complete hand", "234m567p789s23456s", "6s", {}, {false, true, false, 0}, {0, 0, 0, 0, 0, 0}, {}},
    };
    for (const Case& c : cases) {
        WinFacts facts{.closed = Tiles(c.closed),
                       .winningTile = Tiles(c.winning)[0],
                       .melds = c.melds,
                       .tsumo = c.how.tsumo,
                       .riichi = c.how.riichi,
                       .dealer = c.how.dealer,
                       .honba = c.how.honba};
        const HandValue v = ValueOf(facts);
        // Vectors compare in order, so ValueOf must also list the yaku in the order the case
        // gives.
        EXPECT_EQ(v.yaku, c.yaku) << c.what;
        const Pays got{v.fu, v.han, v.amount, v.point, v.pointOya, v.manganCount};
        // Tuples bring the comparison of all six numbers at once, which the plain struct Pays does
        // not have.
        EXPECT_EQ(std::make_tuple(got.fu, got.han, got.amount, got.point, got.pointOya, got.mangan),
                  std::make_tuple(c.pays.fu, c.pays.han, c.pays.amount, c.pays.point, c.pays.pointOya,
                                  c.pays.mangan))
            << c.what;
    }
}

// A table with one scripted human seat and a timer the test fires by hand.
class TableRun {
public:
    // The timer ignores the delay and keeps the latest callback, so a new one replaces the pending
    // one. Messages are queued, not answered at once, so the table is not called back in the
    // middle of its own step.
    explicit TableRun(int human, TableOptions options = {}) : human_(human) {
        std::array<TableSeat, 4> seats;
        for (int s = 0; s < 4; ++s) seats[s] = {s == human, "S" + std::to_string(s)};
        table = std::make_unique<MahjongTable>(
            options, seats,
            [this](int seat, const std::string& name, const Bytes& fields) {
                if (seat < 0 || seat == human_) inbox.emplace_back(name, fields);
            },
            [this](std::chrono::milliseconds, std::function<void()> fn) { pending = std::move(fn); },
            [this](int seat, const std::string& why) { expelled[seat] = why; });
        table->Start();
    }

    // Answers every message the human seat received, as a client that discards its drawn tile and
    // passes on every call; fires the timer when nothing else is due. False when the match stalls.
    bool Play(int maxSteps = 100000) {
        for (int step = 0; step < maxSteps && !table->Finished(); ++step) {
            // Messages go before the timer, so the human's time cannot run out while an answer is
            // still due.
            if (inbox.empty()) {
                if (!pending) return false;
                auto fn = std::move(pending);
                // Cleared before the call, because fn may set the next timer, which clearing
                // afterwards would lose.
                pending = nullptr;
                fn();
                continue;
            }
            auto [name, fields] = inbox.front();
            inbox.pop_front();
            names.push_back(name);
            React(name, fields);
        }
        // The closing notice is still queued when Finished ends the loop, so the rest is added for
        // tests that look at names.back().
        for (const auto& message : inbox) names.push_back(message.first);
        return table->Finished();
    }

    // Sees each message first; returning true keeps React from giving its standard answer.
    std::function<bool(const std::string&, const Bytes&)> onMessage;
    std::unique_ptr<MahjongTable> table;
    std::deque<std::pair<std::string, Bytes>> inbox;
    std::vector<std::string> names;
    std::map<int, std::string> expelled;
    std::function<void()> pending;

private:
    void React(const std::string& name, const Bytes& fields) {
        if (onMessage && onMessage(name, fields)) return;
        const uint8_t who = static_cast<uint8_t>(human_);
        if (name == "noticeBeginGame") {
            table->OnMessage(human_, "readyToReceiveHaipai", {});
        } else if (name == "noticeHaipai" && table->HandOf(human_)[13] != 0) {
            // After the deal the dealer alone holds a tile in slot 13; any other seat waits for
            // its first draw.
            Discard();
        } else if ((name == "noticeTsumohai" || name == "noticeRinsyantsumohai") && fields.size() > 2 &&
                   fields[2] == who) {
            // fields[2] is the drawing seat, behind the two bytes of the notice number.
            Discard();
        } else if (name == "noticeSutehai") {
            // Sent after every discard, even the seat's own; the table ignores it when this seat
            // was not asked.
            table->OnMessage(human_, "cancelFuro", MatchWriter().Byte(who).Int(0).Short(0).Data());
        } else if (name == "noticeRyukyoku" || name == "noticeHoora" || name == "noticeRon") {
            table->OnMessage(human_, "nextTaikyoku", {});
        }
    }
    void Discard() {
        // Slot 13 is the drawn tile, and the zero after it means no riichi.
        table->OnMessage(
            human_, "sutehai",
            MatchWriter().Byte(static_cast<uint8_t>(human_)).Byte(13).Byte(0).Int(0).Short(0).Data());
    }
    int human_;
};

TEST(MahjongTable, PlaysAWholeEastOnlyMatch) {
    TableRun run(1, {.seed = 7});
    // Start sends no notice that React could answer, so the first message is given by hand. It
    // brings noticeBeginGame, and React goes on from there.
    run.table->OnMessage(1, "readyToBeginGame", {});
    ASSERT_TRUE(run.Play());
    EXPECT_GE(run.table->HandsPlayed(), 4);
    EXPECT_EQ(run.names.back(), "noticeSyukyoku");
    // Every hand was settled, and settling moves points but never makes or loses any.
    ASSERT_EQ(run.table->ScoreHistory().size(), static_cast<size_t>(run.table->HandsPlayed()));
    for (size_t i = 0; i < run.table->ScoreHistory().size(); ++i) {
        const auto& scores = run.table->ScoreHistory()[i];
        // A riichi stick on the table has left a seat's score but belongs to nobody yet, so it
        // counts 1000: scores adding up to 98000 go with two sticks.
        EXPECT_EQ(std::accumulate(scores.begin(), scores.end(), 0) + 1000 * run.table->StickHistory()[i],
                  100000);
    }
    EXPECT_TRUE(run.expelled.empty());
}

TEST(MahjongTable, ComputerSeatsCallDeclareRiichiAndWin) {
    // What the computer seats (all but seat 1) did over a few seeded matches of two rounds.
    int pons = 0, riichis = 0, selfDraws = 0, rons = 0, ronsOnTheHuman = 0;
    // The counters add up over all six seeds, so no single match has to show every kind of call.
    for (uint64_t seed = 1; seed <= 6; ++seed) {
        const int hands = 8;
        TableRun run(1, {.seed = seed, .hands = hands});
        int lastDiscarder = -1;
        run.onMessage = [&](const std::string& name, const Bytes& f) {
            if (name == "noticeSutehai") {
                // Behind the two-byte number come the seat in f[2], the slot in f[3], the tile in
                // f[4] to f[7] and the riichi flag in f[8].
                lastDiscarder = f[2];
                riichis += f[2] != 1 && f[8] != 0;
            }
            pons += name == "noticePon" && f[2] != 1;
            selfDraws += name == "noticeHoora" && f[2] != 1;
            if (name == "noticeRon") {
                // f[2] is the number of winners in this notice, so the first winner is f[3].
                rons += f[3] != 1;
                ronsOnTheHuman += lastDiscarder == 1;
            }
            // The hook merely counts; React must still give the standard answers.
            return false;
        };
        run.table->OnMessage(1, "readyToBeginGame", {});
        ASSERT_TRUE(run.Play()) << seed;
        EXPECT_EQ(run.names.back(), "noticeSyukyoku");
        // Riichi sticks move points to the table and a win moves them on; none are made or lost.
        const auto& history = run.table->ScoreHistory();
        ASSERT_EQ(history.size(), run.table->StickHistory().size());
        for (size_t i = 0; i < history.size(); ++i) {
            EXPECT_EQ(std::accumulate(history[i].begin(), history[i].end(), 0) +
                          1000 * run.table->StickHistory()[i],
                      100000)
                << seed << " hand " << i;
        }
        // The match ends after its last hand or when a seat goes below zero, not before.
        const auto& scores = run.table->Scores();
        const bool broke = std::any_of(scores.begin(), scores.end(), [](int score) { return score < 0; });
        EXPECT_TRUE(broke || run.table->Ba() * 4 + run.table->Kyoku() >= hands) << seed;
        EXPECT_TRUE(run.expelled.empty());
    }
    EXPECT_GT(pons, 0);
    EXPECT_GT(riichis, 0);
    EXPECT_GT(selfDraws, 0);
    EXPECT_GT(rons, 0);
    EXPECT_GT(ronsOnTheHuman, 0);
}

TEST(MahjongTable, SameSeedDealsTheSameWall) {
    TableRun a(0, {.seed = 3}), b(0, {.seed = 3}), c(0, {.seed = 4});
    for (TableRun* run : {&a, &b, &c}) {
        run->onMessage = [](const std::string& name, const Bytes&) { return name == "noticeHaipai"; };
        // One human seat is enough to move the table on: these two messages pass both waiting
        // phases, and the tiles are dealt when the second call returns.
        run->table->OnMessage(0, "readyToBeginGame", {});
        run->table->OnMessage(0, "readyToReceiveHaipai", {});
    }
    EXPECT_EQ(a.table->HandOf(0), b.table->HandOf(0));
    EXPECT_NE(a.table->HandOf(0), c.table->HandOf(0));
}

TEST(MahjongTable, FalseWinEndsTheMatchForThatSeat) {
    struct Case {
        const char* what;
        uint8_t yakuId;
        const char* why;
    };
    // Id 30 is refused before the tiles are looked at. Id 1 is known, so that claim gets as far as
    // the check of the hand.
    for (const Case c : {Case{"unknown yaku", 30, "unknown yaku 30"},
                         Case{"no complete hand", 1, "the tiles are no complete hand"}}) {
        TableRun run(0, {.seed = 11});
        bool claimed = false;
        run.onMessage = [&](const std::string& name, const Bytes&) {
            if (name != "noticeHaipai" || claimed) return false;
            claimed = true;
            // The dealer claims a self-drawn win on its deal.
            run.table->OnMessage(0, "hoora",
                                 MatchWriter()
                                     .Byte(0)
                                     .Byte(30)
                                     .Byte(1)
                                     .Int(1500)
                                     .Int(500)
                                     .Int(500)
                                     .Byte(0)
                                     .Byte(0)
                                     .Byte(1)
                                     .Byte(c.yakuId)
                                     .Byte(1)
                                     .Short(0)
                                     .Data());
            // True, so that React does not follow the claim with a discard.
            return true;
        };
        run.table->OnMessage(0, "readyToBeginGame", {});
        // The match has to reach its end even though its human seat is expelled in the first hand.
        ASSERT_TRUE(run.Play()) << c.what;
        ASSERT_EQ(run.expelled.count(0), 1u) << c.what;
        EXPECT_EQ(run.expelled[0], c.why);
        EXPECT_FALSE(run.table->IsConnected(0));
    }
}

}  // namespace
}  // namespace standin::mahjong
