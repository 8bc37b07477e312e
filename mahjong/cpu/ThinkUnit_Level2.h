#pragma once

#include "mahjong/cpu/SutehaiThinkUnit.h"
#include "mahjong/cpu/ThinkLogic.h"

namespace morvane::mahjong {

// The general-purpose discard unit: shanten after the discard, connectivity of number tiles, value
// honours, pairs and triplets, dora, and the third dragon another seat still needs.
class ThinkUnit_Level2 : public SutehaiThinkUnit {
public:
    explicit ThinkUnit_Level2(Player* player_) : SutehaiThinkUnit(player_) {}

    void onTeban() override;
    int basePriority(bool kuitan, int haiIndex, bool isDefault) override;
    int doraPriority(bool kuitan, int haiId) override;
    int jihaiPriority(bool kuitan, int haiId, bool sutehaiOnly) override;
    int suhaiPriority(bool kuitan, int haiId) override;
    int syojihaiPriority(bool kuitan, int haiId, int haiCount) override;

    ThinkLogic logic;
    // The dragon is the third one that another seat, holding melds of the other two, still needs.
    bool hakuPao = false;
    bool hatsuPao = false;
    bool chunPao = false;

private:
    // Shanten after a discard, by the kind discarded, for the hand in shantenHand_: a pass over the slots
    // asks once per copy, and the answer depends only on the kinds left (and how many slots are empty).
    // Filled for every held kind when the hand changes.
    static constexpr int8_t kUnknown = -128;
    bool shantenCached_ = false;
    TehaiArray shantenHand_{};
    MJArray<int8_t, 64> shantenByKind_{};
};

}  // namespace morvane::mahjong
