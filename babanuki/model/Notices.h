#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "babanuki/model/Command.h"
#include "core/JSONObject.h"

namespace morvane::babanuki {

using Hands = std::array<std::vector<int32_t>, 4>;

// The deal: every seat's hand and the seat that takes first.
class NoticeDealCard : public NoticeCommand {
public:
    explicit NoticeDealCard(ByteBuffer& buffer) { Read(buffer); }
    NoticeDealCard(Hands deck, int32_t startPlayerIndex)
        : deck(std::move(deck)), startPlayerIndex(startPlayerIndex) {}
    bool ParseMessage(ByteBuffer& buffer) override;
    void Execute(GameController& controller) override;

    Hands deck;
    int32_t startPlayerIndex = 0;
};

// A turn step: `who` takes from `from`, or arranges its hand when `from` is -1.
class NoticeTurnPlayer : public NoticeCommand {
public:
    explicit NoticeTurnPlayer(ByteBuffer& buffer) { Read(buffer); }
    NoticeTurnPlayer(int32_t who, int32_t from, bool canShuffle, std::shared_ptr<std::vector<int32_t>> appeal,
                     int32_t stateJokerGlasses)
        : who(who),
          from(from),
          canShuffle(canShuffle),
          appealIndexList(std::move(appeal)),
          stateJokerGlasses(stateJokerGlasses) {}
    bool ParseMessage(ByteBuffer& buffer) override;
    void Execute(GameController& controller) override;

    int32_t who = 0;
    int32_t from = -1;
    bool canShuffle = false;
    // The giver's appeal marks as positions of its hand; none in the arrange step.
    std::shared_ptr<std::vector<int32_t>> appealIndexList;
    int32_t stateJokerGlasses = 0;
};

// `who` took cardId from `from` and dropped the listed pairs (two codes each).
class NoticeTakeCard : public NoticeCommand {
public:
    explicit NoticeTakeCard(ByteBuffer& buffer) { Read(buffer); }
    NoticeTakeCard(int32_t who, int32_t from, int32_t cardId, std::vector<int32_t> dropCardList)
        : who(who), from(from), cardId(cardId), dropCardList(std::move(dropCardList)) {}
    bool ParseMessage(ByteBuffer& buffer) override;
    void Execute(GameController& controller) override;

    int32_t who = 0;
    int32_t from = -1;
    int32_t cardId = 0;
    std::vector<int32_t> dropCardList;
};

// `who` arranged its hand: the codes in the new order and the positions it holds up.
class NoticeTurnEnd : public NoticeCommand {
public:
    explicit NoticeTurnEnd(ByteBuffer& buffer) { Read(buffer); }
    NoticeTurnEnd(int32_t who, std::vector<int32_t> deck, std::vector<int32_t> appealIndexList)
        : who(who), deck(std::move(deck)), appealIndexList(std::move(appealIndexList)) {}
    bool ParseMessage(ByteBuffer& buffer) override;
    void Execute(GameController& controller) override;

    int32_t who = 0;
    std::vector<int32_t> deck;
    std::vector<int32_t> appealIndexList;
    int32_t jokerIndex = 0;
};

// The shuffle item: 0 miss, 1 to the previous seat, 2 to the next seat, 3 across; every hand after it.
class NoticeShuffleCard : public NoticeCommand {
public:
    explicit NoticeShuffleCard(ByteBuffer& buffer) { Read(buffer); }
    NoticeShuffleCard(int32_t who, int32_t type, Hands deck) : who(who), type(type), deck(std::move(deck)) {}
    bool ParseMessage(ByteBuffer& buffer) override;
    void Execute(GameController& controller) override;

    int32_t who = 0;
    int32_t type = 0;
    Hands deck;
};

// Every seat's state and place.
class NoticeRanking : public NoticeCommand {
public:
    static constexpr int32_t STATE_INPLAY = 0;
    static constexpr int32_t STATE_AGARI = 1;

    explicit NoticeRanking(ByteBuffer& buffer) { Read(buffer); }
    NoticeRanking(std::array<int32_t, 4> state, std::array<int32_t, 4> ranking)
        : state(state), ranking(ranking) {}
    bool ParseMessage(ByteBuffer& buffer) override;
    void Execute(GameController& controller) override;

    std::array<int32_t, 4> state{};
    std::array<int32_t, 4> ranking{};
};

class NoticeUseJokerGlasses : public NoticeCommand {
public:
    explicit NoticeUseJokerGlasses(ByteBuffer& buffer) { Read(buffer); }
    NoticeUseJokerGlasses(int32_t who, int32_t remainTurn) : who(who), remainTurn(remainTurn) {}
    bool ParseMessage(ByteBuffer& buffer) override;
    void Execute(GameController& controller) override;

    int32_t who = 0;
    int32_t remainTurn = 0;
};

// The end of the match; the server's end-of-match result when it could be deciphered and parsed.
class NoticeGameResult : public NoticeCommand {
public:
    explicit NoticeGameResult(ByteBuffer& buffer) { Read(buffer); }
    NoticeGameResult() = default;
    bool ParseMessage(ByteBuffer& buffer) override;
    void Execute(GameController& controller) override;

    std::shared_ptr<const JSONObject> resultJson;
};

class NoticeBeginGame : public Command {
public:
    explicit NoticeBeginGame(ByteBuffer& /*buffer*/) {}
    bool ParseMessage(ByteBuffer& /*buffer*/) override { return true; }
};

// A seat's stamp.
class NoticeTalk : public Command {
public:
    explicit NoticeTalk(ByteBuffer& buffer) { Read(buffer); }
    bool ParseMessage(ByteBuffer& buffer) override;

    int32_t who = 0;
    int32_t shutampId = 0;
};

// A seat shook its lit glow sticks.
class NoticeShakeCyalume : public Command {
public:
    explicit NoticeShakeCyalume(ByteBuffer& buffer) { Read(buffer); }
    bool ParseMessage(ByteBuffer& buffer) override;

    int32_t who = 0;
    std::vector<int32_t> cyalumeIdList;
};

// Which seats are online and waiting; recognised and dropped.
class NoticePlayerList : public Command {
public:
    explicit NoticePlayerList(ByteBuffer& buffer) { Read(buffer); }
    bool ParseMessage(ByteBuffer& buffer) override;

    std::array<bool, 4> isOnline{};
    std::array<bool, 4> isWaitintNaki{};
};

}  // namespace morvane::babanuki
