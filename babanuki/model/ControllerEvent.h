/*
 * Defines the events that carry the course of a match to whoever shows it, and the sink that
 * receives them. Each derived constructor fixes the type tag that goes with its class, so a
 * receiver can switch on type and cast to the matching class. Lists inside an event start empty
 * and have to be filled before the event is handed to EventSink::EnqueueEvent, which takes
 * ownership.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "babanuki/model/BabanukiLogic.h"

namespace morvane::babanuki {

// An incomplete type is enough here, because a shared_ptr keeps the deleter from the place where
// the object was created.
class GameResult;

// SORT_DECK has no class of its own below; the base constructor is public, so a plain
// ControllerEvent can carry such a tag.
enum class EVENT_TYPE : int32_t {
    UNKNOWN = 0,
    START_GAME = 1,
    DEAL_CARD = 2,
    TURN_PLAYER = 3,
    TAKE_CARD = 4,
    DROP_CARD = 5,
    SORT_DECK = 6,
    SHUFFLE = 7,
    USE_JOKER_GLASSES = 8,
    AGARI = 9,
    END_GAME = 10,
};

// A presentation event the controller queues for the scene, which shows them one at a time.
class ControllerEvent {
public:
    explicit ControllerEvent(EVENT_TYPE type) : type(type) {}
    // Needed because events are owned as unique_ptr<ControllerEvent>: deleting a derived event
    // through the base pointer without it would be undefined behaviour.
    virtual ~ControllerEvent() = default;
    EVENT_TYPE type;
};

class EvtStartGame : public ControllerEvent {
public:
    explicit EvtStartGame(int32_t startPlayerIndex)
        : ControllerEvent(EVENT_TYPE::START_GAME), startPlayerIndex(startPlayerIndex) {}
    int32_t startPlayerIndex;
};

class EvtDealCard : public ControllerEvent {
public:
    struct DealInfo {
        int32_t who = 0;
        std::vector<int32_t> deck;
    };
    EvtDealCard() : ControllerEvent(EVENT_TYPE::DEAL_CARD) {}
    std::vector<DealInfo> DealInfoList;
};

class EvtTurnPlayer : public ControllerEvent {
public:
    EvtTurnPlayer(int32_t who, int32_t from, bool canShuffle, std::shared_ptr<std::vector<int32_t>> appeal)
        : ControllerEvent(EVENT_TYPE::TURN_PLAYER),
          who(who),
          from(from),
          canShuffle(canShuffle),
          appealIndexList(std::move(appeal)) {}
    int32_t who;
    int32_t from;
    bool canShuffle;
    // Shared, not copied: a change made to the list through another holder shows in the queued
    // event as well.
    std::shared_ptr<std::vector<int32_t>> appealIndexList;
};

class EvtTakeCard : public ControllerEvent {
public:
    EvtTakeCard(int32_t who, int32_t from, int32_t cardIndex, int32_t cardId)
        : ControllerEvent(EVENT_TYPE::TAKE_CARD),
          who(who),
          from(from),
          cardIndex(cardIndex),
          cardId(cardId) {}
    int32_t who;
    int32_t from;
    // The card's position in the giver's hand.
    int32_t cardIndex;
    int32_t cardId;
};

class EvtDropCard : public ControllerEvent {
public:
    struct DropInfo {
        int32_t who = 0;
        // Pairs name card codes, not positions, so they still identify the cards after the hand is
        // reordered.
        std::vector<BabanukiLogic::CardPair> pairList;
    };
    EvtDropCard() : ControllerEvent(EVENT_TYPE::DROP_CARD) {}
    std::vector<DropInfo> DropInfoList;
};

class EvtShuffleCard : public ControllerEvent {
public:
    struct ShuffleInfo {
        int32_t from = 0;
        int32_t to = 0;
        // The new hand of `to`.
        std::vector<int32_t> deck;
    };
    EvtShuffleCard(int32_t who, int32_t shuffleType)
        : ControllerEvent(EVENT_TYPE::SHUFFLE), who(who), shuffleType(shuffleType) {}
    int32_t who;
    int32_t shuffleType;
    // A list, so that one shuffle event can describe the new hands of several players.
    std::vector<ShuffleInfo> shuffleInfoList;
};

class EvtUseJokerGlasses : public ControllerEvent {
public:
    EvtUseJokerGlasses(int32_t who, int32_t remainTurn)
        : ControllerEvent(EVENT_TYPE::USE_JOKER_GLASSES), who(who), remainTurn(remainTurn) {}
    int32_t who;
    int32_t remainTurn;
};

class EvtAgari : public ControllerEvent {
public:
    explicit EvtAgari(int32_t who) : ControllerEvent(EVENT_TYPE::AGARI), who(who) {}
    int32_t who;
};

class EvtEndGame : public ControllerEvent {
public:
    explicit EvtEndGame(std::shared_ptr<GameResult> result)
        : ControllerEvent(EVENT_TYPE::END_GAME), result(std::move(result)) {}
    // None in single play, and online when the server's result could not be read.
    std::shared_ptr<GameResult> result;
};

// Where the controller queues its events: the match scene, or a headless driver.
class EventSink {
public:
    virtual ~EventSink() = default;
    // The pointer is taken by value, so the caller has to move it in and must not use the event
    // through it afterwards.
    virtual void EnqueueEvent(std::unique_ptr<ControllerEvent> ev) = 0;
};

}  // namespace morvane::babanuki
