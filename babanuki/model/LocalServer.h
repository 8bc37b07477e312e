#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/runtime/Random.h"

namespace morvane::babanuki {

class Game;

// The referee of single play: it keeps its own copy of every hand, decides the deal, the turn order,
// each take, the pairs dropped, the shuffle item, the joker glasses, the places and the end, and reports
// every decision by appending the notices the match server would send to the match state's notice
// queue. Calls that do not fit the current turn are ignored without a notice. Main thread only.
//
// A turn has two steps, both announced by a turn notice: the take step (the current seat takes one
// card from `from`) and the arrange step (from -1: the seat arranges its hand and ends with TurnEnd).
class LocalServer {
public:
    enum STATE : int32_t { INPLAY = 0, AGARI = 1 };

    // The referee's view of one seat.
    struct PlayerState {
        int32_t index = 0;
        STATE state = INPLAY;
        int32_t shuffleCnt = 0;
        int32_t shuffleItemCnt = 0;
        int32_t score = 0;
        int32_t ranking = 0;
        std::vector<int32_t> deck;
        std::vector<int32_t> appealIndexList;
        bool isTaked = false;
        bool isWaintingReady = false;
        int32_t jokerGlassesCnt = 0;
        int32_t jokerGlassesState = 0;
        int32_t jokerGlassesRemainTurn = 0;
    };

    static constexpr int32_t kShuffleWeights[4] = {15, 30, 30, 25};
    static constexpr int32_t kJokerGlassesTurns = 2;

    // Draws from a source seeded with `seed`.
    LocalServer(Game& game, uint64_t seed);

    void Init();
    void StartGame();
    void TakeCard(int32_t who, int32_t from, int32_t cardIndex);
    // Refused unless `deck` is the seat's hand in some order and every appeal position lies in it.
    void TurnEnd(int32_t who, const std::vector<int32_t>& deck, const std::vector<int32_t>& appealIndexList);
    void ShuffleCard(int32_t who);
    void UseJokerGlasses(int32_t who);
    bool CanShuffle(int32_t who) const;

    const PlayerState& playerState(int32_t seat) const { return playerState_[seat]; }
    int32_t currentPlayerIndex() const { return currentPlayerIndex_; }
    int32_t lastPlayerIndex() const { return lastPlayerIndex_; }
    int32_t remainPlayer() const { return remainPlayer_; }

private:
    bool InPlay(int32_t seat) const;
    // The first seat in play `step` seats on (1 forward, 3 back), at most `tries` times; -1 when none.
    int32_t StepToInPlay(int32_t from, int32_t step, int32_t tries) const;
    void InitDeck();
    std::vector<int32_t> FindDropCard(int32_t who) const;
    void RemoveCards(int32_t who, const std::vector<int32_t>& cards);
    void Finish(int32_t who);
    void NextPlayer();
    void EndGame();
    void SendNoticeRanking();
    void SendTurnPlayer(bool canShuffle);
    void SendNoticeShuffleCard(int32_t who, int32_t type);
    std::array<std::vector<int32_t>, 4> Hands() const;

    Game& game_;
    platform::Random random_;
    std::array<PlayerState, 4> playerState_;
    int32_t currentPlayerIndex_ = 0;
    int32_t lastPlayerIndex_ = 0;
    int32_t remainPlayer_ = 4;
    int32_t ranking_ = 0;
};

}  // namespace morvane::babanuki
