#pragma once

#include <optional>

#include "mahjong/cpu/ReachResult.h"

namespace morvane::mahjong {

class Player;

// A seat's riichi thinker: with its temperament (percent) drawn against once per hand it decides whether
// to riichi, and picks the candidate whose waits have the most unseen tiles, higher han on a tie.
class ReachThink {
public:
    ReachThink(Player* player, int percent, bool doOkkake = true);
    virtual ~ReachThink() = default;

    void InitWithIndex(Player* player, int percent, bool doOkkake);
    // The per-hand draw.
    void SetUp();
    virtual std::optional<ReachResult> ChangeReach(int haiId);
    virtual ReachResult CalcReachHai();
    bool ExistReachPlayer() const;
    int CalcHan(int haiId);

    Player* player = nullptr;
    int percent = 0;
    bool doOkkake = true;
    bool doReach = false;
    int junme = 99;
    int minHan = 0;
};

}  // namespace morvane::mahjong
