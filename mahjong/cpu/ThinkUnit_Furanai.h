#pragma once

#include "mahjong/cpu/SutehaiThinkUnit.h"

namespace morvane::mahjong {

// Keeps a tile that would let another seat win by ron; which seats count follows its switches.
class ThinkUnit_Furanai : public SutehaiThinkUnit {
public:
    ThinkUnit_Furanai(Player* player_, bool reach_, bool furo_, bool dama_, bool tonba_, bool nanba_,
                      bool myOya_, bool notOya_);
    void initWithIndex(bool reach_, bool furo_, bool dama_, bool tonba_, bool nanba_, bool myOya_,
                       bool notOya_);

    int jihaiPriority(bool kuitan, int haiId, bool sutehaiOnly) override;
    int suhaiPriority(bool kuitan, int haiId) override;
    // Another seat (not furiten, its state switch on) wins by ron on the tile.
    bool isRonHaiWithHai(int hai, bool reach_, bool furo_, bool dama_);
    bool isRonHaiWithHaiIndex(int haiIndex, bool reach_, bool furo_, bool dama_);

    bool reach = false;
    bool furo = false;
    bool dama = false;
    bool tonba = false;
    bool nanba = false;
    bool myOya = false;
    bool notOya = false;

private:
    int Danger(int haiId);
};

}  // namespace morvane::mahjong
