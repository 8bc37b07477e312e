/*
 * Writes the fields of the client's messages into a ByteBuffer in a fixed order, which is the wire
 * layout: swapping two writes changes the message. Times go through TimeMs, flags become a byte of
 * 0 or 1, and lists are preceded by a byte count.
 */
#include "babanuki/model/BabanukiMessages.h"

#include <cmath>
#include <limits>

#include "match/net/ByteBuffer.h"

namespace morvane::babanuki {

int32_t BabanukiMessages::TimeMs(float seconds) {
    constexpr int32_t kUnlimited = std::numeric_limits<int32_t>::min();
    const double ms = static_cast<double>(seconds) * 1000.0;
    // The range is tested in double before the cast, because converting an out-of-range value to
    // int32_t is undefined behaviour. NaN needs its own test, since it fails both comparisons.
    if (std::isinf(seconds) || std::isnan(seconds) || ms >= 2147483647.0 || ms <= -2147483648.0) {
        return kUnlimited;
    }
    // 0.7f is stored slightly below 0.7, so it is sent as 699, not 700.
    return static_cast<int32_t>(ms);  // toward zero
}

void BabanukiMessages::WriteMatching(ByteBuffer& b, const Matching& m) {
    b.WriteInt(m.coinUpTicketId);
    b.WriteInt(m.cardExpUpTicketId);
    b.WriteByte(m.useHeartCnt);
    b.WriteInt(m.stampDeckId);
    b.WriteInt(m.cyalumeDeckId);
    b.WriteInt(m.cardDeckId);
    b.WriteInt(m.gpCardDeckId);
    b.WriteByte(m.enableGBT ? 1 : 0);
    b.WriteInt(m.totalPctg);
}

void BabanukiMessages::WriteTakeCard(ByteBuffer& b, int32_t cardIndex, float remainTime) {
    b.WriteInt(cardIndex);
    b.WriteInt(TimeMs(remainTime));
}

void BabanukiMessages::WriteTurnEnd(ByteBuffer& b, const std::vector<int32_t>& deck,
                                    const std::vector<int32_t>& appealIndexList, float remainTime) {
    b.WriteByte(static_cast<int32_t>(deck.size()));
    for (int32_t id : deck) b.WriteInt(id);
    b.WriteByte(static_cast<int32_t>(appealIndexList.size()));
    // Positions in the hand go out as single bytes, unlike the card codes above, where the joker's
    // 500 would not fit one.
    for (int32_t position : appealIndexList) b.WriteByte(position);
    b.WriteInt(TimeMs(remainTime));
}

void BabanukiMessages::WriteTime(ByteBuffer& b, float remainTime) {
    b.WriteInt(TimeMs(remainTime));
}

void BabanukiMessages::WriteTalk(ByteBuffer& b, int32_t shutampId) {
    b.WriteInt(shutampId);
}

void BabanukiMessages::WriteSwitchCyalume(ByteBuffer& b, int32_t index, bool on) {
    b.WriteByte(index);
    b.WriteByte(on ? 1 : 0);
}

}  // namespace morvane::babanuki
