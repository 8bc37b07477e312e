#pragma once

#include "match/ingame/FxCyalumeBase.h"

namespace morvane::babanuki {

// One glow stick held up on a seat's plate of the Old Maid table.
class FxCyalume : public FxCyalumeBase {
public:
    using FxCyalumeBase::FxCyalumeBase;
};

}  // namespace morvane::babanuki
