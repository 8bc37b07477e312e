#pragma once

#include <cstdint>

#include "mahjong/rules/MJArray.h"

namespace morvane::mahjong {

// The computer players' hand analyser: shanten over the three hand forms and the predicates the thinkers
// plan with (value tiles, open tanyao, dora). Each thinker owns one; it keeps only the work state of the
// latest calculation.
class ThinkLogic {
public:
    static constexpr int MAX_TEHAI_ID = 55;
    // The thirteen terminal and honour kinds.
    static const MJArray<int, 13> KokushiHai;

    // Shanten of a 14-slot engine hand (-1 complete, 0 ready): the least of the three forms. Every three
    // empty slots count as one finished meld, which is how called melds enter.
    // With a limit, a shanten of limit or more reads as limit: the search then cuts sooner.
    // The normal form is read from per-group tables (SyantenTable) of the search below.
    int CalcSyanten(const TehaiArray& tehaiList, int limit = 8);
    // The same answer from the branch-and-bound search the tables are read from: the reference for the
    // tables' tests, and the reading of a hand holding a kind between the suits.
    int CalcSyantenBySearch(const TehaiArray& tehaiList, int limit = 8);
    // CalcSyanten of the hand with one tile taken out of its slot, for every kind the hand holds at once:
    // out[k] for each held kind k (the other entries untouched). The group tables are read once for the
    // hand and once for each kind taken. False (out untouched) for a hand the tables do not read.
    bool CalcSyantenLessOne(const TehaiArray& tehaiList, int limit, MJArray<int8_t, 64>& out);
    int SyantenKokushi() const;
    int SyantenTitoitu() const;
    void mentu_cut(int haiId);
    void taatu_cut(int haiId);

    static bool isYakuhai(int index, int haiId);
    static bool isFuroYakuhai(int index);
    static bool hasYakuhaiToitsu(int index);
    static bool isYakuhaiThink(int index) { return isFuroYakuhai(index) || hasYakuhaiToitsu(index); }
    static int countChuchanPai(int index);
    static bool isKuitanThink(int index, int minHai, int minDora);
    static bool canKuitanNaki(int index, int minHai, int minDora, int maxFuro);
    static int DoraCount(int index);
    // A seat other than this one has declared riichi.
    static bool ExistReachPlayer(int player);

    // Copies of each kind in the analysed hand; written by this class alone, which leaves it describing
    // the hand after every calculation.
    MJArray<int, 56> haiCount{};
    int _mentu = 0;
    int _toitu = 0;
    int _kouho = 0;
    int _shanten_normal = 8;

private:
    // Fills haiCount and the fields below from the hand; returns its empty slots.
    int CountHand(const TehaiArray& tehaiList);
    // The normal form from the group tables, and from the search starting at the bound start.
    int TableNormal(int empty) const;
    int SearchNormal(int empty, int start);
    // Leaves out the lone tiles that join nothing; returns their kinds.
    uint64_t DropIsolated();
    // Takes n copies of kind k out of the analysed hand, and puts them back.
    void Take(int k, int n);
    void Put(int k, int n);

    // Tiles not yet taken into a meld, head or partial meld in the current branch; bounds the search.
    int rest_ = 0;
    // Bit k set while kind k is held.
    uint64_t held_ = 0;
    // Some kind is held more than four times.
    bool overfull_ = false;
    // Kinds held, kinds held at least twice, the same of the thirteen orphan kinds, and each group's
    // pattern (SyantenTable) of the counted hand.
    int kinds_ = 0;
    int pairs_ = 0;
    int orphanKinds_ = 0;
    int orphanPairs_ = 0;
    int patterns_[4] = {0, 0, 0, 0};
};

}  // namespace morvane::mahjong
