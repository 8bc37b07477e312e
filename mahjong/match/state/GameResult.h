#pragma once
// Partial: the mahjong result reads nothing beyond the common result yet; its own fields come with the
// mahjong result screens.

#include "match/result/GameResultBase.h"

namespace morvane::mahjong {

// The mahjong end-of-match result, filled from the server's result by ParseJSON.
class GameResult : public GameResultBase {};

}  // namespace morvane::mahjong
