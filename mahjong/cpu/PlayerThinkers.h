#pragma once

// The thinker types a seat holds (complete, so the seat can own them by value and by unique pointer).
#include <memory>
#include <optional>
#include <vector>

#include "mahjong/cpu/NakiThink.h"
#include "mahjong/cpu/ReachThink.h"
#include "mahjong/cpu/SutehaiThink.h"
#include "mahjong/cpu/ThinkLogic.h"
