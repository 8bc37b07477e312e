/*
 * Plays Old Maid against one client in seat 0 by turning its messages into calls on an offline
 * LocalServer and turning the notices that server queues in the shared Game back into wire
 * replies. Each message goes through OnMessage, which applies it, then Flush empties the queue
 * into replies, then PlayComputers acts for seats 1 to 3, flushing after each move, until the turn
 * returns to seat 0 or the match ends. Cards are dealt only after "readyToReceiveDealCard". The
 * hosted variant keeps one such table per connection and creates it on that connection's first
 * message.
 */
#include "standin/MatchServerBabanuki.h"

#include <algorithm>

#include "babanuki/model/Game.h"
#include "babanuki/model/LocalServer.h"
#include "babanuki/model/Notices.h"
#include "standin/TextCipher.h"

namespace standin {

namespace {

using morvane::babanuki::Game;
using morvane::babanuki::LocalServer;
namespace bb = morvane::babanuki;

// The wire's "no seat".
uint8_t Seat(int32_t seat) {
    return seat < 0 ? 255 : static_cast<uint8_t>(seat);
}

// Writes the number of cards, then each id as an Int. The count is an Int when wideCount is set,
// as in the deal notice, and a single byte in the other notices, so a wrong flag shifts every
// field after it.
void Cards(MatchWriter& w, const std::vector<int32_t>& ids, bool wideCount) {
    if (wideCount) {
        w.Int(static_cast<int32_t>(ids.size()));
    } else {
        w.Byte(static_cast<uint8_t>(ids.size()));
    }
    for (int32_t id : ids) w.Int(id);
}

MatchWriter Member(const std::string& userId, const std::string& name, int32_t shuffleItems,
                   int32_t glasses) {
    MatchWriter w;
    w.String8(userId)
        .Int(0)
        .Int(0)
        .Int(0)
        .Int(0)
        .Int(1)
        .Int(0)
        .String8(name)
        .Int(0)
        .Int(shuffleItems)
        .Int(glasses);
    return w;
}

}  // namespace

// Seats all four players before the LocalServer is built on the Game. The random state takes the
// low 32 bits of the product, and "| 1u" keeps it from being zero, because the xorshift steps in
// PlayComputers would turn zero into zero forever. Seed 2 gives 1013904226, stored as 1013904227.
BabanukiReferee::BabanukiReferee(Options options)
    : options_(std::move(options)),
      game_(std::make_unique<Game>()),
      random_(static_cast<uint32_t>(options_.seed * 2654435761u) | 1u) {
    for (int32_t i = 0; i < 4; ++i) {
        auto p = std::make_shared<bb::Player>(i);
        p->shuffleItemCnt = i == 0 ? options_.shuffleItems : 0;
        p->jokerGlassesCnt = i == 0 ? options_.jokerGlasses : 0;
        game_->players[i] = std::move(p);
    }
    server_ = std::make_unique<LocalServer>(*game_, options_.seed);
}

// Defined here because the header only forward-declares Game and LocalServer, and unique_ptr needs
// the complete types to delete them.
BabanukiReferee::~BabanukiReferee() = default;

std::vector<int32_t> BabanukiReferee::Rankings() const {
    std::vector<int32_t> places;
    for (int32_t i = 0; i < 4; ++i) places.push_back(server_->playerState(i).ranking);
    return places;
}

std::vector<MatchReferee::Reply> BabanukiReferee::OnMessage(const MatchMessage& m) {
    std::vector<Reply> out;
    MatchReader r(m.fields);
    // Compared with the size after the action to tell whether it queued any notice.
    const size_t before = game_->noticeCommands.size();
    // These two replies are built directly, not from queued notices, so they carry no running
    // index. The four members are written back to back in seat order, with the client first.
    if (m.name == "matching") {
        out.push_back({"noticeMatching", MatchWriter().Byte(4).Byte(4).Data()});
        MatchWriter w;
        const char* names[4] = {"", "あおい", "ひなた", "そら"};
        for (int32_t i = 0; i < 4; ++i) {
            const std::string id = i == 0 ? options_.userId : "cpu" + std::to_string(i);
            const std::string& me = options_.playerName.empty() ? options_.userId : options_.playerName;
            w.Raw(Member(id, i == 0 ? me : names[i], i == 0 ? options_.shuffleItems : 0,
                         i == 0 ? options_.jokerGlasses : 0)
                      .Data());
        }
        w.Byte(0).Byte(0).Byte(0).Int(0).Byte(0).Byte(0);
        out.push_back({"noticeMatchingComplete", w.Data()});
    } else if (m.name == "readyToReceiveDealCard" && !started_) {
        // A repeated "readyToReceiveDealCard" fails the started_ test, matches no other branch and
        // so cannot deal again.
        started_ = true;
        server_->StartGame();
    } else if (m.name == "takeCard") {
        const auto cardIndex = r.Int();
        if (!cardIndex) {
            failure_ = "takeCard without its card index";
            return out;
        }
        server_->TakeCard(0, server_->lastPlayerIndex(), *cardIndex);
    } else if (m.name == "turnEnd") {
        std::vector<int32_t> deck, appeal;
        const auto n = r.Byte();
        for (int i = 0; n && i < *n; ++i) {
            if (auto id = r.Int()) deck.push_back(*id);
        }
        const auto k = r.Byte();
        for (int i = 0; k && i < *k; ++i) {
            if (auto p = r.Byte()) appeal.push_back(*p);
        }
        // The last Int's value is not used, but it must be present: a message ending before it
        // sets the failure text and never reaches TurnEnd.
        if (!n || !k || !r.Int()) {
            failure_ = "turnEnd is cut short";
            return out;
        }
        server_->TurnEnd(0, deck, appeal);
    } else if (m.name == "shuffleCard") {
        server_->ShuffleCard(0);
    } else if (m.name == "useJokerGlasses") {
        server_->UseJokerGlasses(0);
    } else if (m.name == "exitRoom") {
        // The finished client leaves; the computer seats play the match out.
    }
    const bool action =
        m.name == "takeCard" || m.name == "turnEnd" || m.name == "shuffleCard" || m.name == "useJokerGlasses";
    // Must run before Flush, which empties the queue and would hide what the action added. A
    // refusal is only counted; it does not set failure_.
    if (action && game_->noticeCommands.size() == before) ++refused_;
    // Sends the client's own notices ahead of the computers' moves. It is also needed when the
    // turn is still seat 0's, since PlayComputers then returns without flushing.
    Flush(out);
    PlayComputers(out);
    return out;
}

void BabanukiReferee::PlayComputers(std::vector<Reply>& out) {
    // The bound of 1000 moves keeps the loop from running forever if a move leaves the same
    // computer seat in turn.
    for (int guard = 0; guard < 1000 && started_ && !finished_; ++guard) {
        const int32_t who = server_->currentPlayerIndex();
        if (who == 0) return;
        const LocalServer::PlayerState& me = server_->playerState(who);
        const int32_t from = server_->lastPlayerIndex();
        // A seat index here means a card is still to be drawn from that seat; a negative value
        // leads to ending the turn instead. The pick is the random state modulo the hand size:
        // with 5 cards, a state of 12 picks index 2. An empty hand gives index 0 and avoids a
        // division by zero.
        if (from >= 0) {
            const size_t n = server_->playerState(from).deck.size();
            random_ ^= random_ << 13, random_ ^= random_ >> 17, random_ ^= random_ << 5;
            server_->TakeCard(who, from, n ? static_cast<int32_t>(random_ % n) : 0);
        } else {
            std::vector<int32_t> deck = me.deck;
            // Fisher-Yates shuffle on a copy of the hand: position i - 1 swaps with one from 0 to
            // i - 1. Three cards take two swaps, and hands of zero or one take none.
            for (size_t i = deck.size(); i > 1; --i) {
                random_ ^= random_ << 13, random_ ^= random_ >> 17, random_ ^= random_ << 5;
                std::swap(deck[i - 1], deck[random_ % i]);
            }
            server_->TurnEnd(who, deck, {});
        }
        Flush(out);
    }
}

void BabanukiReferee::Flush(std::vector<Reply>& out) {
    auto& queue = game_->noticeCommands;
    while (!queue.empty()) {
        // The copied shared_ptr keeps the command alive after pop_front, while the casts below
        // still read it.
        std::shared_ptr<bb::Command> c = queue.front();
        queue.pop_front();
        MatchWriter w;
        // The index starts at 1 and runs on across calls. It advances before the type is known, so
        // a command skipped below still uses up a number: if the second of three is skipped, the
        // replies carry 1 and 3.
        w.Short(++index_);
        std::string name;
        if (auto* d = dynamic_cast<bb::NoticeDealCard*>(c.get())) {
            name = "noticeDealCard";
            for (const auto& hand : d->deck) Cards(w, hand, true);
            w.Byte(Seat(d->startPlayerIndex));
        } else if (auto* t = dynamic_cast<bb::NoticeTurnPlayer*>(c.get())) {
            name = "noticeTurnPlayer";
            w.Byte(Seat(t->who)).Byte(t->canShuffle ? 1 : 0);
            // A missing list is written like an empty one, as a zero count.
            const std::vector<int32_t> marks =
                t->appealIndexList ? *t->appealIndexList : std::vector<int32_t>{};
            w.Byte(static_cast<uint8_t>(marks.size()));
            for (int32_t p : marks) w.Byte(static_cast<uint8_t>(p));
            w.Byte(Seat(t->from)).Byte(static_cast<uint8_t>(t->stateJokerGlasses));
        } else if (auto* k = dynamic_cast<bb::NoticeTakeCard*>(c.get())) {
            name = "noticeTakeCard";
            w.Byte(Seat(k->who)).Byte(0).Int(k->cardId);
            Cards(w, k->dropCardList, false);
            w.Byte(Seat(k->from));
        } else if (auto* e = dynamic_cast<bb::NoticeTurnEnd*>(c.get())) {
            name = "noticeTurnEnd";
            w.Byte(Seat(e->who));
            Cards(w, e->deck, false);
            w.Byte(static_cast<uint8_t>(e->appealIndexList.size()));
            for (int32_t p : e->appealIndexList) w.Byte(static_cast<uint8_t>(p));
            w.Byte(0);
        } else if (auto* s = dynamic_cast<bb::NoticeShuffleCard*>(c.get())) {
            name = "noticeShuffleCard";
            w.Byte(Seat(s->who)).Byte(static_cast<uint8_t>(s->type));
            for (const auto& hand : s->deck) Cards(w, hand, false);
        } else if (auto* rk = dynamic_cast<bb::NoticeRanking*>(c.get())) {
            name = "noticeRanking";
            for (int i = 0; i < 4; ++i)
                w.Byte(static_cast<uint8_t>(rk->state[i])).Byte(static_cast<uint8_t>(rk->ranking[i]));
        } else if (auto* g = dynamic_cast<bb::NoticeUseJokerGlasses*>(c.get())) {
            name = "noticeUseJokerGlasses";
            w.Byte(Seat(g->who)).Byte(static_cast<uint8_t>(g->remainTurn));
        } else if (dynamic_cast<bb::NoticeGameResult*>(c.get())) {
            name = "noticeGameResult";
            w.String32(ResultText());
            // Stops PlayComputers and makes Finished() true, while this loop still drains what is
            // left in the queue.
            finished_ = true;
        } else {
            continue;
        }
        out.push_back({name, w.Data()});
    }
}

std::string BabanukiReferee::ResultText() const {
    if (options_.passPhrase.empty()) return "no result";
    std::string json = "{";
    static const char* const kKeys[4] = {"ranking1stIndex", "ranking2ndIndex", "ranking3rdIndex",
                                         "ranking4thIndex"};
    // Going by place first puts the keys in ranking order: if seat 2 came first, the text begins
    // with "ranking1stIndex":2. A place that no seat holds adds no key. The comma after each entry
    // is valid because fixed fields follow.
    for (int32_t place = 1; place <= 4; ++place) {
        for (int32_t seat = 0; seat < 4; ++seat) {
            if (server_->playerState(seat).ranking == place) {
                json += std::string("\"") + kKeys[place - 1] + "\":" + std::to_string(seat) + ",";
            }
        }
    }
    json +=
        "\"getCoin\":100,\"getPlayerRankExp\":20,\"playerRankList\":[{\"playerRank\":3,\"exp\":40,\"maxExp\":"
        "100}]}";
    return TextCipher(options_.passPhrase, options_.iv).Encrypt(json).value_or("no result");
}

// The first message from a link inserts an empty slot and fills it. Tables are keyed by the link's
// address, so OnClosed has to erase the entry, or a later link at the same address would inherit
// an old match. Seeds count up from the configured one: with seed 1, the third table gets 3.
void BabanukiConnectionReferee::OnMessage(RefereeLink& link, const std::string& name, const Bytes& fields) {
    auto& table = tables_[&link];
    if (!table) {
        table = std::make_unique<BabanukiReferee>(BabanukiReferee::Options{
            .userId = options_.encryptUserId(link.userId),
            .playerName = options_.playerName ? options_.playerName(link.userId) : std::string(),
            .passPhrase = options_.resultPassPhrase,
            .iv = options_.resultIv,
            .seed = options_.seed + tablesMade_,
        });
        ++tablesMade_;
    }
    MatchMessage message;
    message.name = name;
    message.fields = fields;
    for (const MatchReferee::Reply& reply : table->OnMessage(message)) link.Send(reply.name, reply.fields);
    // Replies go out before the failure is looked at, so the ones made for this message are sent
    // before the link closes.
    if (!table->failure().empty()) link.Close();
}

const BabanukiReferee* BabanukiConnectionReferee::TableOf(const RefereeLink& link) const {
    // Uses find because operator[] would insert an empty table and cannot be called in a const
    // method.
    const auto it = tables_.find(&link);
    return it == tables_.end() ? nullptr : it->second.get();
}

// The seed is left at its default of 1, so each referee made here starts its first table with the
// same seed.
HostedRefereeFactory LocalWorldOldMaid() {
    return [](HostedRefereeSettings settings) -> std::unique_ptr<ConnectionReferee> {
        return std::make_unique<BabanukiConnectionReferee>(
            BabanukiHostedOptions{.encryptUserId = std::move(settings.encryptUserId),
                                  .playerName = std::move(settings.playerName),
                                  .resultPassPhrase = std::move(settings.resultPassPhrase),
                                  .resultIv = std::move(settings.resultIv)});
    };
}

}  // namespace standin
