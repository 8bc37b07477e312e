#pragma once

namespace morvane::mahjong {

// One call or kan option of a seat: the hand slots it uses and the tile.
class NakiPattern {
public:
    enum TYPE { CHI_RYANMEN = 0, CHI_PENCHAN = 1, CHI_KANCHAN = 2, ANKAN = 3, KAKAN = 4 };

    TYPE type = CHI_RYANMEN;
    int haiIndex1 = -1;
    int haiIndex2 = -1;
    int haiIndex3 = -1;
    int haiIndex4 = -1;
    int haiId = 0;
    // The guide's ranking and recommendation of the option, filled by the call thinkers.
    int score = 0;
    bool showMark = false;
};

}  // namespace morvane::mahjong
