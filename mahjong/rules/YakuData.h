#pragma once

#include <string_view>

namespace morvane::mahjong {

// One named yaku of a win. The name points into the yaku table, so copies never allocate.
class YakuData {
public:
    YakuData() = default;
    constexpr YakuData(int yakuId_, int han_, int naki_, std::string_view name_, int voiceId_)
        : name(name_), yakuId(yakuId_), han(han_), naki(naki_), voiceId(voiceId_) {}

    YakuData clone() const { return *this; }
    // A yakuman row; the dora row never is, whatever its count.
    bool isYakuman() const { return yakuId != 28 && han > 12; }

    std::string_view name;
    int yakuId = 0;
    int han = 0;
    int naki = 0;
    int voiceId = 0;
};

}  // namespace morvane::mahjong
