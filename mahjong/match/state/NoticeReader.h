#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "match/net/ByteBuffer.h"

namespace morvane::mahjong {

// Reads the fields of a mahjong message and checks every value that the table will use as an index:
// seats below 4, hand slots up to 13, tile codes of real tiles, counts that fit the bytes left. The first
// failing read or check fails the reader (and every read after it), so a message reads its fields and
// asks Ok() once.
class NoticeReader {
public:
    // What a tile field may hold besides a real tile.
    enum class TileUse {
        Exact,        // a real tile
        OrHidden,     // or 255, a tile the server keeps hidden
        SlotOrHidden  // or 0 (an empty slot) or 255
    };

    explicit NoticeReader(ByteBuffer& buffer) : b_(buffer) {}

    int Byte() { return ok_ ? b_.ReadByte() : 0; }
    int Short() { return ok_ ? b_.ReadShort() : 0; }
    int Int() { return ok_ ? b_.ReadInt() : 0; }
    std::string String8() { return ok_ ? b_.ReadString8() : std::string(); }
    std::string String32() { return ok_ ? b_.ReadString32() : std::string(); }
    int Seat() { return Check(Byte(), 0, 3); }
    int HandIndex() { return Check(Byte(), 0, 13); }
    int Tile(TileUse use = TileUse::Exact);
    // b n, then n seats.
    std::vector<int> Seats();
    // A count read as `width` bytes (1 or 2) whose items of itemBytes each must fit the bytes left.
    int Count(int width, int itemBytes);
    // Fails the reader unless lo <= v <= hi; answers v.
    int Check(int v, int lo, int hi);
    void Fail() { ok_ = false; }
    bool Ok() const { return ok_ && !b_.Failed(); }
    int Remaining() const { return b_.Remaining(); }

    static bool IsTileCode(int code);

private:
    ByteBuffer& b_;
    bool ok_ = true;
};

}  // namespace morvane::mahjong
