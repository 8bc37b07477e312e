/*
 * Reads card and position lists from a match message and refuses values that cannot belong to an
 * Old Maid hand.
 */
#include "babanuki/model/MessageReading.h"

#include <bitset>

#include "babanuki/model/BabanukiConst.h"

namespace morvane::babanuki {

bool ReadCards(ByteBuffer& buffer, CountWidth width, std::vector<int32_t>& cards) {
    const int32_t n = width == CountWidth::Int ? buffer.ReadInt() : buffer.ReadByte();
    // The count is checked before the loop, so a corrupt one cannot drive it and leaves the output
    // untouched; a bad card later on leaves the ids read before it.
    if (buffer.Failed() || n < 0 || n > BabanukiConst::ALLCARD_NUM) return false;
    cards.clear();
    for (int32_t i = 0; i < n; ++i) {
        const int32_t id = buffer.ReadInt();
        if (buffer.Failed() || !BabanukiConst::IsDeckCard(id)) return false;
        cards.push_back(id);
    }
    return true;
}

bool ReadPositions(ByteBuffer& buffer, std::vector<int32_t>& positions) {
    const int32_t n = buffer.ReadByte();
    if (buffer.Failed() || n > BabanukiConst::ALLCARD_NUM) return false;
    positions.clear();
    for (int32_t i = 0; i < n; ++i) {
        const int32_t position = buffer.ReadByte();
        if (buffer.Failed() || position >= BabanukiConst::ALLCARD_NUM) return false;
        positions.push_back(position);
    }
    return true;
}

// Ids must already have passed IsDeckCard: std::bitset::test throws std::out_of_range for 600 and
// above, and a negative id turns into a huge index.
bool AllDistinct(const std::array<std::vector<int32_t>, 4>& hands) {
    std::bitset<600> seen;
    for (const auto& hand : hands) {
        for (int32_t id : hand) {
            if (seen.test(static_cast<size_t>(id))) return false;
            seen.set(static_cast<size_t>(id));
        }
    }
    return true;
}

}  // namespace morvane::babanuki
