/*
 * Runs a four-seat Old Maid match as a small state machine and appends its decisions to the game's
 * notice queue. StartGame deals, drops the first pairs and opens an arrange step; TurnEnd closes
 * that step and names the next taker; TakeCard moves one card and opens the next arrange step,
 * until fewer than two seats are in play. currentPlayerIndex_ is the seat to act and
 * lastPlayerIndex_ the seat to take from, with -1 marking an arrange step. The hands here are
 * copies, so this code changes Game only through the notice queue.
 */
#include "babanuki/model/LocalServer.h"

#include <algorithm>

#include "babanuki/model/BabanukiConst.h"
#include "babanuki/model/BabanukiLogic.h"
#include "babanuki/model/FisherYates.h"
#include "babanuki/model/Game.h"
#include "babanuki/model/MessageReading.h"
#include "babanuki/model/Notices.h"

namespace morvane::babanuki {

namespace {

// The four hands hold the whole deck, each card once.
bool IsWholeDeck(const std::array<std::vector<int32_t>, 4>& hands) {
    size_t total = 0;
    for (const auto& hand : hands) {
        for (int32_t id : hand) {
            if (!BabanukiConst::IsDeckCard(id)) return false;
        }
        total += hand.size();
    }
    // The id check above must come first, because AllDistinct indexes a fixed-size bitset by id.
    // 27 valid ids without a repeat can only be the full deck.
    return total == BabanukiConst::ALLCARD_NUM && AllDistinct(hands);
}

}  // namespace

LocalServer::LocalServer(Game& game, uint64_t seed) : game_(game), random_(seed) {
    Init();
}

// StartGame relies on these fresh counters, since Finish lowers remainPlayer_ and raises ranking_;
// a second match on the same object needs Init again.
void LocalServer::Init() {
    currentPlayerIndex_ = 0;
    lastPlayerIndex_ = 0;
    remainPlayer_ = 4;
    ranking_ = 0;
    for (int32_t i = 0; i < 4; ++i) {
        PlayerState s;
        s.index = i;
        if (const Player* p = game_.Player(i)) {
            s.shuffleItemCnt = p->shuffleItemCnt;
            s.jokerGlassesCnt = p->jokerGlassesCnt;
            s.jokerGlassesState = p->jokerGlassesCnt <= 0 ? Player::DisableUse : Player::EnableUse;
        }
        playerState_[i] = std::move(s);
    }
}

bool LocalServer::InPlay(int32_t seat) const {
    return seat >= 0 && seat < 4 && playerState_[seat].state == INPLAY;
}

// Step 3 walks backwards without a negative remainder: from seat 1 it visits 0, 3 and 2. Three
// tries leave out the starting seat itself, while a fourth comes back to it.
int32_t LocalServer::StepToInPlay(int32_t from, int32_t step, int32_t tries) const {
    for (int32_t k = 1; k <= tries; ++k) {
        const int32_t seat = (from + step * k) % 4;
        if (InPlay(seat)) return seat;
    }
    return -1;
}

// shuffleCnt goes back to 0 only in Init, so a seat shuffles once per match however many items it
// holds.
bool LocalServer::CanShuffle(int32_t who) const {
    if (who < 0 || who >= 4) return false;
    const PlayerState& s = playerState_[who];
    return remainPlayer_ > 2 && s.shuffleItemCnt > 0 && s.shuffleCnt == 0;
}

std::array<std::vector<int32_t>, 4> LocalServer::Hands() const {
    std::array<std::vector<int32_t>, 4> hands;
    for (int32_t i = 0; i < 4; ++i) hands[i] = playerState_[i].deck;
    return hands;
}

void LocalServer::StartGame() {
    const bool dealt = game_.singleDeck && IsWholeDeck(*game_.singleDeck) && IsSeat(game_.startPlayerIndex);
    if (dealt) {
        for (int32_t i = 0; i < 4; ++i) playerState_[i].deck = (*game_.singleDeck)[i];
        currentPlayerIndex_ = game_.startPlayerIndex;
    } else {
        // A reply without a whole deck or a start seat is dealt here.
        currentPlayerIndex_ = random_.Range(0, 4);
        InitDeck();
    }
    // The deal notice takes the hands before pairs are dropped, so it must be queued ahead of the
    // loop below.
    game_.noticeCommands.push_back(std::make_shared<NoticeDealCard>(Hands(), currentPlayerIndex_));
    for (int32_t i = 0; i < 4; ++i) {
        RemoveCards(i, FindDropCard(i));
        if (playerState_[i].deck.empty()) Finish(i);
    }
    if (remainPlayer_ < 2) {
        EndGame();
        return;
    }
    // The seat before the start seat arranges first, so that NextPlayer then steps forward to the
    // start seat, or past it if it is out. At least two seats are in play here, so the search
    // cannot return -1.
    currentPlayerIndex_ = StepToInPlay(currentPlayerIndex_, 3, 3);
    playerState_[currentPlayerIndex_].isWaintingReady = true;
    lastPlayerIndex_ = -1;
    SendTurnPlayer(false);
}

void LocalServer::InitDeck() {
    std::vector<int32_t> cards;
    for (int32_t id = BabanukiConst::SPADE_START; id <= BabanukiConst::SPADE_END; ++id) cards.push_back(id);
    for (int32_t id = BabanukiConst::HEART_START; id <= BabanukiConst::HEART_END; ++id) cards.push_back(id);
    cards.push_back(BabanukiConst::JOKER);
    FisherYates(cards, random_);
    for (auto& s : playerState_) s.deck.clear();
    // The first card goes to the seat after the start seat, so the start seat gets 6 and the others 7.
    for (size_t k = 0; k < cards.size(); ++k) {
        playerState_[(currentPlayerIndex_ + 1 + static_cast<int32_t>(k)) % 4].deck.push_back(cards[k]);
    }
}

std::vector<int32_t> LocalServer::FindDropCard(int32_t who) const {
    return BabanukiLogic::FindDropCard(playerState_[who].deck);
}

void LocalServer::RemoveCards(int32_t who, const std::vector<int32_t>& cards) {
    auto& deck = playerState_[who].deck;
    for (int32_t id : cards) {
        const auto it = std::find(deck.begin(), deck.end(), id);
        if (it != deck.end()) deck.erase(it);
    }
}

// Call it once per seat, when its hand has become empty: each call uses up a place and lowers
// remainPlayer_.
void LocalServer::Finish(int32_t who) {
    PlayerState& s = playerState_[who];
    s.state = AGARI;
    ranking_ += 1;
    s.ranking = ranking_;
    remainPlayer_ -= 1;
    SendNoticeRanking();
}

void LocalServer::TakeCard(int32_t who, int32_t from, int32_t cardIndex) {
    // In an arrange step lastPlayerIndex_ is -1, so a real seat fails the comparison and a giver
    // of -1 fails InPlay.
    if (!IsSeat(who) || who != currentPlayerIndex_ || from != lastPlayerIndex_ || !InPlay(from)) return;
    PlayerState& taker = playerState_[who];
    PlayerState& giver = playerState_[from];
    if (cardIndex < 0 || static_cast<size_t>(cardIndex) >= giver.deck.size()) return;
    taker.isTaked = true;

    const int32_t cardId = giver.deck[cardIndex];
    giver.deck.erase(giver.deck.begin() + cardIndex);
    taker.deck.push_back(cardId);
    std::vector<int32_t> drops = FindDropCard(who);
    RemoveCards(who, drops);
    game_.noticeCommands.push_back(std::make_shared<NoticeTakeCard>(who, from, cardId, std::move(drops)));
    lastPlayerIndex_ = who;
    // Only the seat's own takes use up the glasses: 2 becomes 1, then 0 and Used.
    if (taker.jokerGlassesState == Player::Using) {
        taker.jokerGlassesRemainTurn -= 1;
        if (taker.jokerGlassesRemainTurn <= 0) taker.jokerGlassesState = Player::Used;
    }

    // The giver is placed before the taker: if both hands empty on the same take with no seat out
    // yet, the giver is 1st and the taker 2nd.
    if (giver.deck.empty()) Finish(from);
    const bool takerFinished = taker.deck.empty();
    if (takerFinished) Finish(who);
    if (remainPlayer_ < 2) {
        EndGame();
        return;
    }
    // A finished taker has nothing to arrange, so the next seat in play does it, marked as if it
    // had taken so that a shuffle keeps it in the arrange step.
    if (takerFinished) {
        currentPlayerIndex_ = StepToInPlay(currentPlayerIndex_, 1, 4);
        playerState_[currentPlayerIndex_].isTaked = true;
    }
    playerState_[currentPlayerIndex_].isWaintingReady = true;
    lastPlayerIndex_ = -1;
    SendTurnPlayer(CanShuffle(currentPlayerIndex_));
}

void LocalServer::TurnEnd(int32_t who, const std::vector<int32_t>& deck,
                          const std::vector<int32_t>& appealIndexList) {
    if (!IsSeat(who) || !playerState_[who].isWaintingReady) return;
    PlayerState& s = playerState_[who];
    // The arranged hand must be the seat's own cards: anything else would lose or make up cards.
    if (!std::is_permutation(deck.begin(), deck.end(), s.deck.begin(), s.deck.end())) return;
    for (int32_t position : appealIndexList) {
        if (position < 0 || static_cast<size_t>(position) >= deck.size()) return;
    }
    s.isTaked = false;
    s.isWaintingReady = false;
    s.deck = deck;
    s.appealIndexList = appealIndexList;
    game_.noticeCommands.push_back(std::make_shared<NoticeTurnEnd>(who, deck, appealIndexList));
    // Setting both to this seat makes it the giver of the next take and the point NextPlayer steps
    // on from.
    currentPlayerIndex_ = lastPlayerIndex_ = who;
    NextPlayer();
}

void LocalServer::NextPlayer() {
    if (remainPlayer_ < 2) {
        EndGame();
        return;
    }
    currentPlayerIndex_ = StepToInPlay(currentPlayerIndex_, 1, 4);
    SendTurnPlayer(CanShuffle(currentPlayerIndex_));
}

void LocalServer::ShuffleCard(int32_t who) {
    if (!IsSeat(who) || who != currentPlayerIndex_ || !CanShuffle(who)) return;
    PlayerState& s = playerState_[who];
    s.shuffleCnt = 1;
    s.shuffleItemCnt -= 1;

    // With weights 15, 30, 30 and 25 a draw of 50 goes to 35, 5 and -25, which gives type 2. Type
    // 0 moves no hand but still costs the item.
    int32_t r = random_.Range(0, 100);
    int32_t type = 0;
    for (int32_t k = 0; k < 4; ++k) {
        r -= kShuffleWeights[k];
        if (r < 0) {
            type = k;
            break;
        }
    }

    // Hands are passed on from this copy, since each give overwrites a deck that a later one may
    // still need. Whole hands move between seats in play, so none becomes empty and no seat
    // finishes here.
    const std::array<std::vector<int32_t>, 4> before = Hands();
    std::array<bool, 4> received{};
    auto give = [&](int32_t from, int32_t to) {
        playerState_[to].deck = before[from];
        received[to] = true;
    };
    if (type == 1 || type == 2) {
        const int32_t step = type == 1 ? 3 : 1;
        for (int32_t i = 0; i < 4; ++i) {
            if (!InPlay(i)) continue;
            const int32_t to = StepToInPlay(i, step, 3);
            if (to >= 0) give(i, to);
        }
    } else if (type == 3) {
        for (int32_t x = 0; x < 2; ++x) {
            if (InPlay(x) && InPlay(x + 2)) {
                give(x, x + 2);
                give(x + 2, x);
            }
        }
    }
    SendNoticeShuffleCard(who, type);

    if (s.isTaked) {
        s.isWaintingReady = true;
        lastPlayerIndex_ = -1;
    } else if (lastPlayerIndex_ != -1 && received[lastPlayerIndex_]) {
        // The giver arranges its new hand first; its turn end gives the take back to this seat.
        currentPlayerIndex_ = lastPlayerIndex_;
        playerState_[currentPlayerIndex_].isWaintingReady = true;
        lastPlayerIndex_ = -1;
    }
    SendTurnPlayer(false);
}

// Not tied to the turn. A seat can use the glasses once, since outside Init no step leads from
// Used back to EnableUse.
void LocalServer::UseJokerGlasses(int32_t who) {
    if (!IsSeat(who)) return;
    PlayerState& s = playerState_[who];
    if (s.jokerGlassesCnt <= 0 || s.jokerGlassesState != Player::EnableUse) return;
    s.jokerGlassesCnt -= 1;
    s.jokerGlassesState = Player::Using;
    s.jokerGlassesRemainTurn = kJokerGlassesTurns;
    game_.noticeCommands.push_back(std::make_shared<NoticeUseJokerGlasses>(who, kJokerGlassesTurns));
}

void LocalServer::EndGame() {
    for (auto& s : playerState_) {
        // The remaining seat gets the last place but stays INPLAY, so the ranking notice shows the
        // loser as in play with place 4.
        if (s.state == INPLAY) s.ranking = ++ranking_;
    }
    SendNoticeRanking();
    game_.noticeCommands.push_back(std::make_shared<NoticeGameResult>());
}

void LocalServer::SendNoticeRanking() {
    std::array<int32_t, 4> state{}, ranking{};
    for (int32_t i = 0; i < 4; ++i) {
        state[i] = playerState_[i].state == AGARI ? NoticeRanking::STATE_AGARI : NoticeRanking::STATE_INPLAY;
        ranking[i] = playerState_[i].ranking;
    }
    game_.noticeCommands.push_back(std::make_shared<NoticeRanking>(state, ranking));
}

// The appeal list is null in an arrange step and a separate copy otherwise, so a later TurnEnd
// cannot alter a queued notice.
void LocalServer::SendTurnPlayer(bool canShuffle) {
    std::shared_ptr<std::vector<int32_t>> appeal;
    if (lastPlayerIndex_ >= 0) {
        appeal = std::make_shared<std::vector<int32_t>>(playerState_[lastPlayerIndex_].appealIndexList);
    }
    game_.noticeCommands.push_back(std::make_shared<NoticeTurnPlayer>(
        currentPlayerIndex_, lastPlayerIndex_, canShuffle, std::move(appeal),
        playerState_[currentPlayerIndex_].jokerGlassesState));
}

void LocalServer::SendNoticeShuffleCard(int32_t who, int32_t type) {
    game_.noticeCommands.push_back(std::make_shared<NoticeShuffleCard>(who, type, Hands()));
}

}  // namespace morvane::babanuki
