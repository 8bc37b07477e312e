#pragma once

namespace morvane::mahjong {

// The vocabulary of the engine: tile codes and their flag bits, meld kinds, kan-robbing states, draw
// kinds, limit levels, controller event ids, move times and seat positions.
class MahjongConst {
public:
    MahjongConst() {}

    // Tile kind = code & 0x3F: suit base in bits 4-5, number in bits 0-3. 0 is an empty slot.
    static constexpr int MANZU = 0;
    static constexpr int MANZU_1 = 1, MANZU_2 = 2, MANZU_3 = 3, MANZU_4 = 4, MANZU_5 = 5, MANZU_6 = 6,
                         MANZU_7 = 7, MANZU_8 = 8, MANZU_9 = 9;
    static constexpr int PINZU = 16;
    static constexpr int PINZU_1 = 17, PINZU_2 = 18, PINZU_3 = 19, PINZU_4 = 20, PINZU_5 = 21, PINZU_6 = 22,
                         PINZU_7 = 23, PINZU_8 = 24, PINZU_9 = 25;
    static constexpr int SOUZU = 32;
    static constexpr int SOUZU_1 = 33, SOUZU_2 = 34, SOUZU_3 = 35, SOUZU_4 = 36, SOUZU_5 = 37, SOUZU_6 = 38,
                         SOUZU_7 = 39, SOUZU_8 = 40, SOUZU_9 = 41;
    static constexpr int JIHAI = 48;
    static constexpr int JIHAI_TON = 49, JIHAI_NAN = 50, JIHAI_SHA = 51, JIHAI_PEI = 52, JIHAI_HAKU = 53,
                         JIHAI_HATSU = 54, JIHAI_CHUN = 55;
    // A hidden tile (online wall or hand, or no replacement tile left); never a kind.
    static constexpr int UNKNOWN_HAI = 255;

    static constexpr int AKAHAI_BIT = 0x8000;
    static constexpr int TSUMOGIRI_BIT = 0x4000;
    static constexpr int NAKARE_BIT = 0x80;
    static constexpr int DORAMEKURI_MARK = 0x40;

    // Meld kind of a meld slot.
    static constexpr int ANKAN = 0, MINKAN = 1, PON = 2, CHI = 3;
    static constexpr int NOT_NAKI = 0, IN_NAKI = 1;
    // Kan-robbing state of the table.
    static constexpr int CHANKAN_NONE = 0, CHANKAN_ANKAN = 1, CHANKAN_KAKAN = 2, CHANKAN_NUKIDORA = 3;
    // Draw kinds.
    static constexpr int RYUKYOKU_NONE = -1, RYUKYOKU_NORMAL = 0, RYUKYOKU_NAGASHIMANGAN = 1,
                         RYUKYOKU_4FURENDA = 2, RYUKYOKU_4CHAREACH = 3, RYUKYOKU_4KAIKAN = 4,
                         RYUKYOKU_3CHAHO = 5, RYUKYOKU_9SYU9HAI = 6;
    // Round winds.
    static constexpr int TONBA = 0, NANBA = 1, SHABA = 2, PEIBA = 3;
    // Limit level of a win.
    static constexpr int MANGAN = 1, HANEMAN = 2, BAIMAN = 3, SANBAIMAN = 4, YAKUMAN = 5, YAKUMAN2 = 6,
                         YAKUMAN3 = 7, YAKUMAN4 = 8, YAKUMAN5 = 9, YAKUMAN6 = 10;
    static constexpr int NULL_PLAYER_ID_INT = -1;

    // Ids of the round controller's events.
    static constexpr int EVENT_SUTEHAI = 1, EVENT_CHI = 2, EVENT_PON = 3, EVENT_KAN = 4, EVENT_RON = 5,
                         EVENT_RINSYANTSUMO = 7, EVENT_UPDATE_TEBAN = 9, EVENT_RYUKYOKU = 10,
                         EVENT_TEBAN = 11, EVENT_GAME_START = 13, EVENT_NEXT_TAIKYOKU = 14, EVENT_HOURA = 15,
                         EVENT_SYUKYOKU = 16, EVENT_CHANKAN = 18, EVENT_REACH = 21, EVENT_TSUMOHAI = 23,
                         EVENT_REACH_SUCCESS = 25, EVENT_REACH_SUTEHAI = 29, EVENT_NUKIDORA = 31,
                         EVENT_CHANKAN_NUKIDORA = 32;
    // Defined for the protocol's numbering; the controller never raises it.
    static constexpr int EVENT_NUKI_RINSYANTSUMOHAI = 33;

    // Seconds: one action, a seat's time bank, the automatic continue after a result.
    static constexpr float TIME_SHORT = 5.0f;
    static constexpr float TIME_LONG = 25.0f;
    static constexpr float AUTO_NEXT_TIME = 5.0f;

    // Seat positions relative to the local seat m: player m, shimocha m+1 (next in turn), toimen m+2,
    // kamicha m+3 (the only seat a chi may take from).
    enum SEAT { player = 0, shimocha = 1, toimen = 2, kamicha = 3 };

    static constexpr int Kind(int code) { return code & 0x3F; }
    static constexpr int Number(int code) { return code & 0x0F; }
    static constexpr bool IsJihai(int code) { return (code & 0x30) == 0x30; }
};

}  // namespace morvane::mahjong
