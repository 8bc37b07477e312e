#include "mahjong/match/views/FxCyalume.h"

namespace morvane::mahjong {

// The id is stored first because the refresh takes no argument.
void FxCyalume::SetType(int32_t id) {
    cyalumeId = id;
    UpdateObjects();
}

}  // namespace morvane::mahjong
