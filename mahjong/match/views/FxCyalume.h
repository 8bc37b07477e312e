#pragma once

#include <cstdint>

#include "match/ingame/FxCyalumeBase.h"

namespace morvane::mahjong {

// One glow-stick slot of a seat's plate at the mahjong table.
class FxCyalume : public FxCyalumeBase {
public:
    using FxCyalumeBase::FxCyalumeBase;

    // Shows the stick of that id; 0 and ids without a colour hide the slot.
    void SetType(int32_t id);
};

}  // namespace morvane::mahjong
