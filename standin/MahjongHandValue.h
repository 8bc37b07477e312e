#pragma once
// The referee's own judgement of its computer seats' hands: how far a hand is from ready (shanten), and
// what a complete hand is worth (its yaku, fu, han and payments as the client's scoring tables pay them).
// It knows the yaku a computer seat plays for: riichi, self-draw, all simples, value triplets, seven pairs,
// last tile, thirteen orphans. Written apart from the client's rules engine, which keeps its state
// process-wide while the referee runs on the match server's thread inside the client's own program.
#include <utility>
#include <vector>

namespace standin::mahjong {

// A called or declared set: a run (chi) by its lowest kind, or three or four of one kind.
struct Meld {
    int kind = 0;
    int tiles = 0;
    bool open = true;
    bool run = false;
};

// The yaku ids of the game's yaku table that the referee awards.
namespace yaku {
constexpr int kRiichi = 2, kLastTileTsumo = 4, kLastTileRon = 5, kSelfDraw = 6, kAllSimples = 9,
              kSevenPairs = 18, kDoubleWind = 26, kValueTiles = 27, kThirteenOrphans = 35;
}

struct WinFacts {
    std::vector<int> closed;  // the closed tiles with the winning tile among them
    int winningTile = 0;
    std::vector<Meld> melds;
    bool tsumo = false;
    bool riichi = false;
    bool lastTile = false;  // the wall's last tile (drawn or discarded)
    int seatWind = 49;      // kinds: 49 east ... 52 north
    int roundWind = 49;
    bool dealer = false;
    int honba = 0;
};

struct HandValue {
    int fu = 0, han = 0;
    // As the client reports a win: the whole win without counters and sticks; on a ron what the discarder
    // pays, on a self-draw what each non-dealer pays and (pointOya) what the dealer pays, with counters.
    int amount = 0, point = 0, pointOya = 0;
    // 1 mangan, 2 haneman, 3 baiman, 4 sanbaiman, 5 yakuman.
    int manganCount = 0;
    std::vector<std::pair<int, int>> yaku;  // (id, han)
};

// -1 complete, 0 ready, and so on; the closed tiles of a seat with `openMelds` melds.
int Shanten(const std::vector<int>& closedTiles, int openMelds);
// No yaku when the hand is not complete or has none.
HandValue ValueOf(const WinFacts& facts);

}  // namespace standin::mahjong
