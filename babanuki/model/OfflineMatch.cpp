/*
 * Plays a whole match against a LocalServer in place of the scene, choosing the moves of all four
 * seats and checking the model as it goes. Play takes notices from game_.noticeCommands and
 * executes them on the controller, whose events arrive in EnqueueEvent and leave a pending turn in
 * turn_. When the queue is empty, Act answers that turn with a call to the server, and the match
 * goes on with the notices queued in return. The first failed check stops the match and is
 * described in failure_.
 */
#include "babanuki/model/OfflineMatch.h"

#include <algorithm>
#include <bitset>

#include "babanuki/model/BabanukiConst.h"
#include "babanuki/model/Notices.h"

namespace morvane::babanuki {

namespace {

// A match has at most a few hundred notices; far more means the turns no longer advance.
constexpr int kNoticeLimit = 20000;

std::string Join(const std::vector<int32_t>& ids) {
    std::string s;
    for (int32_t id : ids) {
        if (!s.empty()) s += ' ';
        s += std::to_string(id);
    }
    return s;
}

}  // namespace

// The server gets the plain seed and the choices here a changed one, so the two do not start from
// the same value. Range excludes its upper bound: Range(0, 4) gives a seat from 0 to 3. The seats
// are filled before the controller and the server receive the game.
OfflineMatch::OfflineMatch(uint64_t seed) : random_(seed ^ 0x9e3779b97f4a7c15ull) {
    game_.myPlayerIndex = random_.Range(0, 4);
    for (int32_t i = 0; i < 4; ++i) {
        auto p = std::make_shared<Player>(i);
        p->playerName = "seat" + std::to_string(i);
        p->shuffleItemCnt = random_.Range(0, 3);
        p->jokerGlassesCnt = random_.Range(0, 2);
        game_.players[i] = std::move(p);
    }
    controller_.Init(*this, game_);
    server_ = std::make_unique<LocalServer>(game_, seed);
    totals_.matches = 1;
}

void OfflineMatch::EnqueueEvent(std::unique_ptr<ControllerEvent> ev) {
    if (controller_.inOchimodori()) return;
    if (ev->type == EVENT_TYPE::TURN_PLAYER) {
        // Ownership moves to turn_, replacing a turn not yet answered. The cast relies on events
        // of type TURN_PLAYER being EvtTurnPlayer objects. Events of other types are freed on
        // return.
        turn_.reset(static_cast<EvtTurnPlayer*>(ev.release()));
    } else if (ev->type == EVENT_TYPE::END_GAME) {
        ended_ = true;
    }
}

bool OfflineMatch::Play() {
    server_->StartGame();
    while (!game_.noticeCommands.empty()) {
        // This copy keeps the notice alive after the pop, while it executes.
        std::shared_ptr<Command> notice = game_.noticeCommands.front();
        game_.noticeCommands.pop_front();
        notice->Execute(controller_);
        if (++totals_.notices > kNoticeLimit) return Fail("the match did not end");
        if (!Check()) return false;
        // Waiting for an empty queue means a move is chosen on a model that has taken in
        // everything queued so far.
        if (game_.noticeCommands.empty() && turn_ && !ended_) Act();
    }
    return CheckEnd();
}

// Reads turn_, so callers must ask before they reset it. With two players left the answer is no,
// whatever the turn allows.
bool OfflineMatch::SceneCanShuffle() const {
    return turn_ && turn_->canShuffle && game_.RemainPlayers() > 2;
}

void OfflineMatch::Act() {
    const int32_t who = turn_->who;
    const int32_t from = turn_->from;
    const Player* p = game_.Player(who);
    if (!p) {
        turn_.reset();
        return;
    }
    // A seat that has already taken goes on to arrange, even if the turn names a giver.
    if (p->isTaked || from < 0) {
        Arrange(who);
    } else {
        Take(who, from);
    }
}

void OfflineMatch::Arrange(int32_t who) {
    Player& p = *game_.Player(who);
    const bool local = who == game_.myPlayerIndex;
    // The local seat wants a shuffle one time in twenty. The choice is made before the hand size
    // and the turn are tested, so reordering these steps changes which random numbers later
    // choices get.
    const bool wantShuffle = local ? random_.Range(0, 20) == 0 : p.ThinkUseShuffleItem(game_, random_);
    if (p.deck.size() > 1 && SceneCanShuffle() && wantShuffle) {
        turn_.reset();
        ++totals_.shuffles;
        server_->ShuffleCard(who);
        return;
    }
    if (p.deck.size() > 1) {
        p.ShuffleDeck(random_);
        // Marking must follow the shuffle, which clears the marks. A seat other than the local one
        // holds up one random card when it has two or three.
        if (!local && p.deck.size() <= 3)
            p.deck[random_.Range(0, static_cast<int>(p.deck.size()))].appealed = true;
    }
    // Positions refer to the new order, so they are gathered after the shuffle: a mark on the
    // second card is sent as 1.
    std::vector<int32_t> appeal;
    for (size_t i = 0; i < p.deck.size(); ++i) {
        if (p.deck[i].appealed) appeal.push_back(static_cast<int32_t>(i));
    }
    turn_.reset();
    server_->TurnEnd(who, p.GetDeckIdList(), appeal);
}

void OfflineMatch::Take(int32_t who, int32_t from) {
    Player& p = *game_.Player(who);
    const Player* giver = game_.Player(from);
    const bool local = who == game_.myPlayerIndex;
    // The chance of one in four is drawn last, so a random number is used up only when the glasses
    // could be put on.
    if (local && p.jokerGlassesState == Player::EnableUse && p.jokerGlassesCnt > 0 &&
        random_.Range(0, 4) == 0) {
        // As the scene does: the glasses are on at once; the take follows the referee's confirmation.
        p.jokerGlassesState = Player::Using;
        p.jokerGlassesRemainTurn = LocalServer::kJokerGlassesTurns;
        ++totals_.jokerGlasses;
        // turn_ stays set, unlike in the other branches. Once the confirmation has been executed
        // and the queue is empty, Act runs the same turn again.
        server_->UseJokerGlasses(who);
        return;
    }
    // The local seat shuffles here only under auto play, and when the giver is down to one card or
    // none.
    const bool wantShuffle = local ? (game_.autoPlayShuffleActive && giver && giver->deck.size() < 2)
                                   : p.ThinkUseShuffleItem(game_, random_);
    if (SceneCanShuffle() && wantShuffle) {
        turn_.reset();
        ++totals_.shuffles;
        server_->ShuffleCard(who);
        return;
    }
    turn_.reset();
    ++totals_.takes;
    server_->TakeCard(who, from, p.ThinkTakeCard(game_, from, random_));
}

bool OfflineMatch::Check() {
    std::bitset<600> seen;
    size_t cards = 0;
    // IsDeckCard goes first because bitset::test throws for an index of 600 or more. Hands and
    // thrown pairs share the set and the count, so a copied card fails here and a lost one shows
    // in the total.
    auto note = [&](int32_t id) {
        if (!BabanukiConst::IsDeckCard(id) || seen.test(static_cast<size_t>(id))) return false;
        seen.set(static_cast<size_t>(id));
        ++cards;
        return true;
    };
    for (int32_t i = 0; i < 4; ++i) {
        const std::vector<int32_t> model = game_.Player(i)->GetDeckIdList();
        // Order counts: the same cards in another arrangement also fail.
        if (model != server_->playerState(i).deck) {
            return Fail("seat " + std::to_string(i) + " holds " + Join(model) + " but the referee has " +
                        Join(server_->playerState(i).deck));
        }
        for (int32_t id : model) {
            if (!note(id)) return Fail("card " + std::to_string(id) + " is wrong or twice in play");
        }
    }
    for (const auto& h : game_.fieldHistoryList) {
        if (!note(h.cardId0) || !note(h.cardId1)) return Fail("a thrown pair repeats a card");
        if (BabanukiConst::GetCardNum(h.cardId0) != BabanukiConst::GetCardNum(h.cardId1)) {
            return Fail("a thrown pair is not a pair");
        }
    }
    // Checked from the first notice on, so that one must already leave the full deck in the hands
    // or on the field.
    if (cards != BabanukiConst::ALLCARD_NUM) return Fail(std::to_string(cards) + " cards in play");
    return true;
}

bool OfflineMatch::CheckEnd() {
    if (!ended_ || !game_.isFinished) return Fail("the notices ran out before the end of the match");
    std::vector<int32_t> places = Rankings();
    std::sort(places.begin(), places.end());
    // After sorting, any finishing order passes: 2, 4, 1, 3 does, while a shared place such as 1,
    // 2, 2, 4 does not.
    if (places != std::vector<int32_t>{1, 2, 3, 4}) return Fail("places are not 1-4 once each");
    int holders = 0;
    for (int32_t i = 0; i < 4; ++i) {
        const Player& p = *game_.Player(i);
        if (p.deck.empty()) continue;
        ++holders;
        if (p.GetDeckIdList() != std::vector<int32_t>{BabanukiConst::JOKER}) {
            return Fail("the last seat holds more than the joker");
        }
        if (p.ranking != 4) return Fail("the joker's holder is not fourth");
        if (i == game_.myPlayerIndex) ++totals_.localLosses;
    }
    // The loop skips empty hands, so without this count a table where nobody holds the joker would
    // pass.
    if (holders != 1) return Fail(std::to_string(holders) + " seats hold cards at the end");
    return true;
}

std::vector<int32_t> OfflineMatch::Rankings() const {
    std::vector<int32_t> places;
    for (int32_t i = 0; i < 4; ++i) places.push_back(game_.Player(i)->ranking);
    return places;
}

// Returns false so that a check can record its reason and leave in one statement.
bool OfflineMatch::Fail(const std::string& what) {
    failure_ = what + "; after " + std::to_string(totals_.notices) + " notices, hands: " + Hands();
    return false;
}

// Shows the model's hands, not the referee's, in the form [0: 101 500][1: ].
std::string OfflineMatch::Hands() const {
    std::string s;
    for (int32_t i = 0; i < 4; ++i) {
        s += "[" + std::to_string(i) + ": " + Join(game_.Player(i)->GetDeckIdList()) + "]";
    }
    return s;
}

}  // namespace morvane::babanuki
