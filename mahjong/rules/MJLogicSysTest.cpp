#include "mahjong/rules/MJLogicSys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "mahjong/rules/MahjongConst.h"
#include "mahjong/testing/TestHands.h"

namespace morvane::mahjong {
namespace {

using test::Hai;

TEST(MJLogicSys, HandStartClearsKeepScores) {
    MJLogicSys::ResetAll();
    MJLogicSys::STATUS_SCORE[2] = 31000;
    MJLogicSys::TEHAI[2][5] = Hai("5m");
    MJLogicSys::HAI_COUNT[2][5] = 1;
    MJLogicSys::clearBa();
    MJLogicSys::ClearCpu();
    MJLogicSys::ClearPlayers();
    EXPECT_EQ(MJLogicSys::STATUS_SCORE[2], 31000);
    EXPECT_EQ(MJLogicSys::TEHAI[2][5], 0);
    EXPECT_EQ(MJLogicSys::HAI_COUNT[2][5], 4);
    EXPECT_EQ(MJLogicSys::HAI_COUNT[2][10], 0);
    EXPECT_TRUE(MJLogicSys::YAKU_DATA[2].ICHIJUN);
    MJLogicSys::ClearForPlayGame();
    EXPECT_EQ(MJLogicSys::STATUS_SCORE[2], 0);
    EXPECT_EQ(MJLogicSys::STATUS_TYPE[2], 2);
}

TEST(MJLogicSys, SortsByKindStablyWithEmptySlotsLast) {
    TehaiArray t{};
    t[0] = Hai("0m");  // red 5m before a plain 5m keeps its place
    t[1] = 0;
    t[2] = Hai("5m");
    t[3] = Hai("1z");
    t[4] = Hai("2m");
    ASSERT_TRUE(MJLogicSys::sort0(t, 5));
    EXPECT_EQ(t[0], Hai("2m"));
    EXPECT_EQ(t[1], Hai("0m"));
    EXPECT_EQ(t[2], Hai("5m"));
    EXPECT_EQ(t[3], Hai("1z"));
    EXPECT_EQ(t[4], 0);
}

TEST(MJLogicSys, EvaluatesOnlyCompleteTileCounts) {
    MJLogicSys::ResetAll();
    test::SetWampai(0, 0);
    test::SetSeat(1, "23234m678p345s99s");
    MJLogicYaku d;
    d.REACH = 1;
    d.REST = 10;
    MJLogicSys::WHO = 1;
    // 13 tiles and no ron tile: no win, empty list.
    EXPECT_EQ(
        MJLogicSys::GetAgariYaku(d, MJLogicSys::TEHAI[1], MJLogicSys::FURO_HAI[1], MJLogicSys::FURO_TYPE[1],
                                 MJLogicSys::WAMPAI, MJLogicSys::YAKU_LIST, MJLogicSys::MAH_RULE),
        0);
    EXPECT_EQ(MJLogicSys::YAKU_LIST[0], 0);
    // With the ron tile: riichi and pinfu, 30 fu; the seat's row is not changed.
    d.RON = Hai("1m");
    EXPECT_EQ(
        MJLogicSys::GetAgariYaku(d, MJLogicSys::TEHAI[1], MJLogicSys::FURO_HAI[1], MJLogicSys::FURO_TYPE[1],
                                 MJLogicSys::WAMPAI, MJLogicSys::YAKU_LIST, MJLogicSys::MAH_RULE),
        2 << 8 | 30);
    EXPECT_EQ(MJLogicSys::TEHAI[1][13], 0);
}

// The round controller asks for the waits before it evaluates a ron: a riichi hand (any complete hand
// has han) with a tile that is none of its waits must never evaluate as a win.
TEST(MJLogicSys, NoTileOutsideTheWaitsCompletesAHand) {
    std::mt19937 rng(3123);
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    const int kinds[34] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  17, 18, 19, 20, 21, 22, 23, 24,
                           25, 33, 34, 35, 36, 37, 38, 39, 40, 41, 49, 50, 51, 52, 53, 54, 55};
    int ready = 0;
    for (int round = 0; round < 1500; ++round) {
        MJLogicSys::ResetAll();
        test::SetWampai(0, 0);
        // Four groups and a pair less one tile, a few tiles changed: ready hands and near misses, with
        // seven pairs and thirteen orphans among the changed ones.
        std::vector<int> tiles;
        for (int g = 0; g < 4; ++g) {
            const int k = kinds[pick(34)];
            const bool run = k < 48 && (k & 15) <= 7 && pick(2) == 0;
            for (int p = 0; p < 3; ++p) tiles.push_back(run ? k + p : k);
        }
        tiles.insert(tiles.end(), 2, kinds[pick(34)]);
        tiles.erase(tiles.begin() + pick(14));
        for (int c = pick(3); c > 0; --c) tiles[static_cast<size_t>(pick(13))] = kinds[pick(34)];
        int copies[64] = {};
        bool possible = true;
        for (int k : tiles) possible &= ++copies[k] <= 4;
        if (!possible) continue;
        for (int i = 0; i < 13; ++i) MJLogicSys::TEHAI[1][i] = tiles[static_cast<size_t>(i)];
        MJLogicSys::sort0(MJLogicSys::TEHAI[1], 13);
        HaiList16 waits{};
        ready += MJLogicSys::CalcTempai(MJLogicSys::TEHAI[1], waits, MJLogicSys::FURO_HAI[1], false) > 0;
        MJLogicSys::WHO = 1;
        for (int k : kinds) {
            bool wait = false;
            for (int w : waits) wait |= w != 0 && w == k;
            if (wait || copies[k] == 4) continue;
            MJLogicYaku d;
            d.REACH = 1;
            d.REST = 10;
            d.RON = k;
            const int value = MJLogicSys::GetAgariYaku(d, MJLogicSys::TEHAI[1], MJLogicSys::FURO_HAI[1],
                                                       MJLogicSys::FURO_TYPE[1], MJLogicSys::WAMPAI,
                                                       MJLogicSys::YAKU_LIST, MJLogicSys::MAH_RULE);
            ASSERT_EQ(value >> 8 & 0xFF, 0) << "round " << round << " tile " << k;
        }
    }
    EXPECT_GT(ready, 300);
}

TEST(MJLogicSys, ReadsFourCalledMeldsAndAPair) {
    MJLogicSys::ResetAll();
    test::SetWampai(0, 0);
    test::SetSeat(1, "5z c234m p777z c678p k2222s");
    MJLogicYaku d;
    d.RON = Hai("5z");
    d.REST = 10;
    MJLogicSys::WHO = 1;
    const int v =
        MJLogicSys::GetAgariYaku(d, MJLogicSys::TEHAI[1], MJLogicSys::FURO_HAI[1], MJLogicSys::FURO_TYPE[1],
                                 MJLogicSys::WAMPAI, MJLogicSys::YAKU_LIST, MJLogicSys::MAH_RULE);
    // Red dragon pon (1 han); fu 20 + 2 single wait + 2 dragon pair + 4 + 8.
    EXPECT_EQ(v, 1 << 8 | 36);
}

// Seven pairs as the evaluation read them from the sorted hand: the reference for the reading by counts.
int SevenPairsBySort(const MJLogicYaku& d, const TehaiArray& IN_array_tehai,
                     const WampaiArray& IN_array_wampai, YakuListArray& list) {
    using S = MJLogicSys;
    TehaiArray hand = IN_array_tehai;
    if (d.RON != 0) hand.v[13] = d.RON;
    for (int& t : hand) t &= 0x803F;
    S::sort0(hand, 14);
    list.Fill(0);
    int g = 0;
    auto enter = [&](int id) { g += S::entry_yaku(d, list, id, false); };

    int pairs = 0, honourPairs = 0, simplePairs = 0;
    int bySuit[4] = {0, 0, 0, 0};
    int last = -1;
    for (int j = 0; j < 13; ++j) {
        int k = MahjongConst::Kind(hand.v[j]);
        if (hand.v[j] == 0 || k == last || MahjongConst::Kind(hand.v[j + 1]) != k) continue;
        last = k;
        ++pairs;
        ++bySuit[((k >> 4) & 3)];
        if (((k >> 4) & 3) == 3)
            ++honourPairs;
        else if ((k & 0x0F) != 1 && (k & 0x0F) != 9)
            ++simplePairs;
    }
    const bool ron = d.RON != 0;
    if (pairs == 7) {
        enter(S::YAKU_CHITOITU);
        if (d.REACH == 2) enter(S::YAKU_DOUBLE_REACH);
        if (d.REACH == 1) enter(S::YAKU_REACH);
        if (d.IPPATSU) enter(S::YAKU_IPPATSU);
        if (d.RINSYAN) enter(S::YAKU_RINSHANKAIHO);
        if (d.REST == 0) {
            if (ron)
                enter(S::YAKU_HAITEI_RON);
            else if (!d.RINSYAN)
                enter(S::YAKU_HAITEI_TSUMO);
        }
        if (!ron) enter(S::YAKU_MENZEN_TSUMO);
        if (d.CHANKAN) enter(S::YAKU_CHANKAN);
        if (simplePairs == 7) enter(S::YAKU_TANYAO);
        if (honourPairs > 0) {
            int suits = (bySuit[0] != 0) + (bySuit[1] != 0) + (bySuit[2] != 0);
            if (suits == 1) enter(S::YAKU_HONITSU);
            if (simplePairs == 0) enter(S::YAKU_HONROUTOU);
        }
        if (bySuit[0] == 7 || bySuit[1] == 7 || bySuit[2] == 7 || bySuit[3] == 7) enter(S::YAKU_CHINITSU);
        int dora = 0;
        for (int t : hand) dora += S::dora_count(d, IN_array_wampai, t);
        if (dora >= 1) g += S::entry_dora(d, list, dora);
    }
    if (!ron && d.ICHIJUN) enter(S::WHO == S::OYA ? S::YAKU_TENHO : S::YAKU_CHIHO);
    if (pairs == 7 && honourPairs == 7) enter(S::YAKU_TSUUIISOU);
    int counts[64] = {};
    for (int t : hand)
        if (t != 0) ++counts[MahjongConst::Kind(t)];
    static constexpr int orphans[13] = {1, 9, 17, 25, 33, 41, 49, 50, 51, 52, 53, 54, 55};
    bool all = true, two = false;
    for (int k : orphans) {
        all = all && counts[k] > 0;
        two = two || counts[k] == 2;
    }
    if (all && two) enter(S::YAKU_KOKUSHIMUSO);
    return 25 + 256 * g;
}

// The decomposition's cut tree as it stood, on whole 14-slot arrays packed after every cut: the reference
// for the cuts on the tiles left.
void AllPatternGetOnSlots(const TehaiArray& tehai, const AtamaArray& head) {
    using S = MJLogicSys;
    struct Node {
        TehaiArray rest;
        MentsuArray group;
        int status;  // 0 go on, 1 done, 2 failed
    };
    Node nodes[31];
    for (int n = 1; n <= 4; ++n) {
        for (int bits = 0; bits < (1 << n); ++bits) {
            Node& node = nodes[(1 << n) - 1 + bits];
            if (n > 1) {
                const Node& parent = nodes[(1 << (n - 1)) - 1 + (bits & ((1 << (n - 1)) - 1))];
                if (parent.status != 0) {
                    node.status = 2;
                    continue;
                }
                node.rest = parent.rest;
            } else {
                node.rest = tehai;
            }
            node.group = MentsuArray{};
            const bool cut = (bits >> (n - 1) & 1) == 0 ? S::getanko2(node.rest, node.group)
                                                        : S::getshuntsu2(node.rest, node.group);
            node.status = !cut ? 2 : (S::pack(node.rest) == 0 ? 1 : 0);
        }
    }
    for (int c = 0; c < 16; ++c) {
        MentsuArray groups[4] = {};
        for (int n = 1; n <= 4; ++n) {
            const Node& node = nodes[(1 << n) - 1 + (c & ((1 << n) - 1))];
            if (node.status == 2) break;
            groups[n - 1] = node.group;
            if (node.status == 1) {
                S::mentsu_stack(head, groups[0], groups[1], groups[2], groups[3]);
                break;
            }
        }
    }
}

// Rests of up to 12 tiles (runs, triplets and their overlaps, stray tiles, red fives; sorted as the
// evaluation passes them, or not): the decomposition stacks the readings of the cuts on whole arrays, in
// their order and with their repeats.
TEST(MJLogicSys, DecompositionStacksTheReadingsOfTheWholeArrayCuts) {
    using S = MJLogicSys;
    std::mt19937 rng(2024);
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    const int kinds[34] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  17, 18, 19, 20, 21, 22, 23, 24,
                           25, 33, 34, 35, 36, 37, 38, 39, 40, 41, 49, 50, 51, 52, 53, 54, 55};
    int readings = 0;
    for (int round = 0; round < 100000; ++round) {
        // Kinds near each other in one suit make the overlapping shapes that split more than one way.
        const int base = pick(4) == 0 ? kinds[pick(34)] : 1 + 16 * pick(3) + pick(3);
        std::vector<int> tiles;
        const int groups = pick(5);
        for (int g = 0; g < groups; ++g) {
            const int k = pick(2) == 0 ? base + pick(4) : kinds[pick(34)];
            const bool run = k < 48 && (k & 15) <= 7 && pick(2) == 0;
            for (int p = 0; p < 3; ++p) tiles.push_back(run ? k + p : k);
        }
        if (pick(4) == 0 && !tiles.empty())
            tiles[static_cast<size_t>(pick(static_cast<int>(tiles.size())))] = base;
        if (pick(8) == 0) tiles.push_back(kinds[pick(34)]);
        if (tiles.size() > 12) tiles.resize(12);
        TehaiArray rest{};
        for (size_t i = 0; i < tiles.size(); ++i) {
            const int k = tiles[i] & 0x3F;
            rest[static_cast<int>(i)] = (k & 15) == 5 && k < 48 && pick(3) == 0 ? k | S::AKA_BIT : k;
        }
        if (pick(4) != 0) S::sort0(rest, 14);
        const AtamaArray head{{kinds[pick(34)], 0}};
        S::mentsu_stack_clear();
        AllPatternGetOnSlots(rest, head);
        const int referenceTop = S::MENTSU_SP;
        const auto reference = S::M_STACK;
        S::mentsu_stack_clear();
        S::all_pattern_get(rest, head);
        ASSERT_EQ(S::MENTSU_SP, referenceTop) << "round " << round;
        for (int i = 0; i < referenceTop; ++i) ASSERT_EQ(S::M_STACK[i], reference[i]) << "round " << round;
        readings += referenceTop / S::M_STACK_X;
    }
    EXPECT_GT(readings, 100000);
}

// Indicators of every kind (empty, hidden and kan indicators among them), both riichi states and every dora
// rule: a tile's dora read from the table are the ones counted tile by tile, for every code.
TEST(MJLogicSys, DoraTableCountsAsEachTile) {
    using S = MJLogicSys;
    std::mt19937 rng(91);
    for (int round = 0; round < 3000; ++round) {
        S::ResetAll();
        S::MAH_RULE.RULE_DORA = static_cast<uint8_t>(round % 5);
        for (int i = 0; i < 14; ++i) S::WAMPAI[i] = rng() % 4 == 0 ? 0 : static_cast<int>(rng() % 64);
        MJLogicYaku d;
        d.REACH = static_cast<uint8_t>(rng() % 3);
        MJArray<int8_t, 64> table;
        S::dora_table(d, S::WAMPAI, table);
        for (int code = 1; code < 64; ++code) {
            for (int red : {0, S::AKA_BIT}) {
                ASSERT_EQ((red != 0) + table[code], S::dora_count(d, S::WAMPAI, red | code))
                    << "round " << round << " code " << code;
            }
        }
    }
}

// The evaluation as it stood with a second pass: every reading weighed, then the best one evaluated again
// for its yaku list and fu, seven pairs read from the sorted hand, and the cut tree on whole arrays. The
// reference for the evaluation that keeps the best reading's list, counts the dora once, reads seven pairs
// by counts and cuts only the tiles left.
int GetAgariYakuTwoPass(const MJLogicYaku& d, const TehaiArray& tehai, const FuroHaiArray& furoHai,
                        const FuroTypeArray& furoType, const WampaiArray& wampai, YakuListArray& list,
                        const MJLogicRule& rule) {
    using S = MJLogicSys;
    TehaiArray hand = tehai;
    if (d.RON != 0) hand[13] = d.RON;
    list.Fill(0);
    int count = 0;
    for (int& t : hand) {
        t &= 0x803F;
        count += t != 0;
    }
    S::AGARIHAI = hand[13];
    if (count % 3 != 2) return 0;
    S::sort0(hand, 14);
    S::mentsu_stack_clear();
    int bySuit[4] = {0, 0, 0, 0};
    for (int t : hand)
        if (t != 0) ++bySuit[(t >> 4) & 3];
    int lastHead = -1;
    for (int i = 0; i < 13; ++i) {
        const int k = hand[i] & 0x3F;
        if (hand[i] == 0 || k == lastHead || (hand[i + 1] & 0x3F) != k) continue;
        lastHead = k;
        bool splits = true;
        for (int s = 0; s < 4; ++s) splits = splits && (bySuit[s] - (s == ((k >> 4) & 3) ? 2 : 0)) % 3 == 0;
        if (!splits) continue;
        TehaiArray rest = hand;
        rest[i] = rest[i + 1] = 0;
        S::pack(rest);
        AllPatternGetOnSlots(rest, AtamaArray{{hand[i], hand[i + 1]}});
    }
    int best = 0;
    bool haveBest = false;
    AtamaArray bestHead{};
    MentsuArray bestGroups[4] = {};
    for (int level = 0; level < S::M_STACK_Y; ++level) {
        AtamaArray head;
        MentsuArray g[4];
        if (!S::mentsu_get(d, furoHai, furoType, level, head, g[0], g[1], g[2], g[3])) break;
        S::agarihai_init(head, g[0], g[1], g[2], g[3]);
        do {
            const int value =
                S::yaku_main(d, hand, furoHai, furoType, wampai, list, rule, head, g[0], g[1], g[2], g[3]);
            if (value >= best) {
                best = value;
                haveBest = true;
                bestHead = head;
                for (int j = 0; j < 4; ++j) bestGroups[j] = g[j];
            }
        } while (S::agarihai_shift(head, g[0], g[1], g[2], g[3]));
    }
    int fu = 25;
    const int chiitoi = SevenPairsBySort(d, tehai, wampai, list);
    if (haveBest && chiitoi < best) {
        fu = S::yaku_main(d, hand, furoHai, furoType, wampai, list, rule, bestHead, bestGroups[0],
                          bestGroups[1], bestGroups[2], bestGroups[3]) &
             0xFF;
    }
    return S::han(d, list) << 8 | fu;
}

// Complete hands with called melds and kans, seven pairs, red fives, ron and self-draw on every seat and
// situation, dora and kan dora indicators at every dora rule, a few tiles changed (no win): the evaluation
// gives the two-pass answer and yaku list.
TEST(MJLogicSys, EvaluationKeepsTheTwoPassAnswer) {
    std::mt19937 rng(777);
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    const int kinds[34] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  17, 18, 19, 20, 21, 22, 23, 24,
                           25, 33, 34, 35, 36, 37, 38, 39, 40, 41, 49, 50, 51, 52, 53, 54, 55};
    auto red = [&](int k) { return (k & 15) == 5 && k < 48 && pick(3) == 0 ? k | MJLogicSys::AKA_BIT : k; };
    int wins = 0;
    for (int round = 0; round < 20000; ++round) {
        MJLogicSys::ResetAll();
        MJLogicSys::MAH_RULE.RULE_DORA = static_cast<uint8_t>(pick(5));
        MJLogicSys::MAH_RULE.RULE_KUITAN = static_cast<uint8_t>(pick(2));
        MJLogicSys::MAH_RULE.RULE_PINZUMO = static_cast<uint8_t>(pick(2));
        MJLogicSys::WHO = pick(4);
        MJLogicSys::OYA = pick(4);
        MJLogicSys::BA = pick(2);
        for (int i = 0; i < 14; ++i) MJLogicSys::WAMPAI[i] = i < 4 && pick(3) == 0 ? 0 : red(kinds[pick(34)]);
        std::vector<int> tiles;
        FuroHaiArray furo{};
        FuroTypeArray types{};
        const int melds = pick(3) == 0 ? pick(5) : 0;
        bool chiitoi = melds == 0 && pick(6) == 0;
        int copies[64] = {};
        for (int m = 0; m < melds; ++m) {
            const int k = kinds[pick(34)];
            const int type = pick(4);  // closed kan, open kan, pon, chi
            const bool run = type == 3 && k < 48 && (k & 15) <= 7;
            types[m] = run || type != 3 ? type : 2;
            for (int p = 0; p < (type <= 1 ? 4 : 3); ++p) {
                furo[m * 5 + p] = red(run ? k + p : k);
                ++copies[run ? k + p : k];
            }
        }
        if (chiitoi) {
            for (int p = 0; p < 7; ++p) tiles.insert(tiles.end(), 2, kinds[pick(34)]);
        } else {
            for (int g = melds; g < 4; ++g) {
                const int k = kinds[pick(34)];
                const bool run = k < 48 && (k & 15) <= 7 && pick(2) == 0;
                for (int p = 0; p < 3; ++p) tiles.push_back(run ? k + p : k);
            }
            tiles.insert(tiles.end(), 2, kinds[pick(34)]);
        }
        if (pick(8) == 0) tiles[static_cast<size_t>(pick(static_cast<int>(tiles.size())))] = kinds[pick(34)];
        bool possible = true;
        for (int k : tiles) possible &= ++copies[k] <= 4;
        if (!possible) continue;
        std::shuffle(tiles.begin(), tiles.end(), rng);
        TehaiArray tehai{};
        const int n = static_cast<int>(tiles.size());
        for (int i = 0; i + 1 < n; ++i) tehai[i] = red(tiles[static_cast<size_t>(i)]);
        MJLogicYaku d;
        d.F_COUNT = melds;
        d.REST = pick(3) == 0 ? 0 : pick(70);
        d.REACH = static_cast<uint8_t>(melds == 0 ? pick(3) : 0);
        d.IPPATSU = d.REACH != 0 && pick(3) == 0;
        d.RINSYAN = pick(8) == 0;
        d.CHANKAN = pick(16) == 0;
        d.ICHIJUN = pick(16) == 0;
        if (pick(2) == 0)
            d.RON = red(tiles.back());
        else
            tehai[13] = red(tiles.back());
        YakuListArray list, referenceList;
        const int value =
            MJLogicSys::GetAgariYaku(d, tehai, furo, types, MJLogicSys::WAMPAI, list, MJLogicSys::MAH_RULE);
        const int reference = GetAgariYakuTwoPass(d, tehai, furo, types, MJLogicSys::WAMPAI, referenceList,
                                                  MJLogicSys::MAH_RULE);
        ASSERT_EQ(value, reference) << "round " << round;
        ASSERT_EQ(list, referenceList) << "round " << round;
        wins += (value >> 8) > 0;
    }
    EXPECT_GT(wins, 10000);
}

// The yaku list's order: the 16 bubble passes it was sorted with (ids ascending, empty pairs last, equal
// ids kept in order), on lists with gaps, repeated ids and yakuman.
TEST(MJLogicSys, HanOrdersTheListAsBubblePasses) {
    std::mt19937 rng(16);
    for (int round = 0; round < 2000; ++round) {
        YakuListArray list{};
        for (int i = 0; i < 16; ++i) {
            if (rng() % 3 == 0) continue;
            list[i * 2] = static_cast<int>(rng() % (round % 2 == 0 ? 31 : 47)) + 1;
            list[i * 2 + 1] = static_cast<int>(rng() % 13);
        }
        YakuListArray reference = list;
        bool yakuman = false;
        for (int i = 0; i < 16; ++i) yakuman = yakuman || reference[i * 2] >= MJLogicSys::YAKUMAN_MIN_ID;
        for (int i = 0; yakuman && i < 16; ++i) {
            if (reference[i * 2] < MJLogicSys::YAKUMAN_MIN_ID) reference[i * 2] = reference[i * 2 + 1] = 0;
        }
        for (int pass = 0; pass < 16; ++pass) {
            for (int i = 1; i < 16; ++i) {
                const int id = reference[i * 2], prev = reference[i * 2 - 2];
                if (id != 0 && (prev == 0 || id < prev)) {
                    std::swap(reference[i * 2], reference[i * 2 - 2]);
                    std::swap(reference[i * 2 + 1], reference[i * 2 - 1]);
                }
            }
        }
        int total = 0;
        for (int i = 0; i < 16; ++i) total += reference[i * 2 + 1];
        ASSERT_EQ(MJLogicSys::han(MJLogicYaku(), list), total) << "round " << round;
        ASSERT_EQ(list, reference) << "round " << round;
    }
}

}  // namespace
}  // namespace morvane::mahjong
