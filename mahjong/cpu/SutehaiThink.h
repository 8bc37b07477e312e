#pragma once

#include <memory>
#include <vector>

#include "mahjong/cpu/SutehaiThinkUnit.h"
#include "mahjong/cpu/ThinkLogic.h"
#include "mahjong/rules/MJArray.h"

namespace morvane::mahjong {

class Player;

// A seat's discard chooser: every occupied slot scores the sum of its units' priorities and the lowest
// score is thrown; ties go to the last slot, so the drawn tile wins every tie it is part of.
class SutehaiThink {
public:
    SutehaiThink(Player* player, int kuitanChuchanpaiCount, int kuitanMinDora);

    void addThinkUnit(std::unique_ptr<SutehaiThinkUnit> unit);
    // Per hand: the open-tanyao plan off, then every unit's setUp.
    void setUp();
    // The slot to throw, given the engine's proposed slot.
    int changeSutehaiWithHaiIndex(int haiIndex, bool sutehaiOnly);

    Player* player;
    int kuitanChuchanpaiCount;
    int kuitanMinDora;
    std::vector<std::unique_ptr<SutehaiThinkUnit>> thinkUnitList;
    MJArray<int, 14> sutehaiScoreList{};
    // The slots of the lowest score in slot order, then -1.
    MJArray<int, 14> sutehaiKouho{};
    ThinkLogic logic;
    bool kuitan = false;
};

}  // namespace morvane::mahjong
