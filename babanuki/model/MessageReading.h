#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "match/net/ByteBuffer.h"

namespace morvane::babanuki {

// Shared checks of the Old Maid message readers: a seat is 0-3, a hand holds at most the 27 cards of the
// deck, every card is a deck card and a card is in one hand only.

enum class CountWidth { Byte, Int };

inline bool IsSeat(int32_t seat) {
    return seat >= 0 && seat < 4;
}

// The wire sends 4 or more for "no seat".
inline int32_t SeatOrNone(int32_t seat) {
    return seat >= 4 ? -1 : seat;
}

// A count, then that many 4-byte card codes.
bool ReadCards(ByteBuffer& buffer, CountWidth width, std::vector<int32_t>& cards);
// A 1-byte count, then that many 1-byte positions of a hand.
bool ReadPositions(ByteBuffer& buffer, std::vector<int32_t>& positions);
// No card code occurs twice over the four hands.
bool AllDistinct(const std::array<std::vector<int32_t>, 4>& hands);

}  // namespace morvane::babanuki
