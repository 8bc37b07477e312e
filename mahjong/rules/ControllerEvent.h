#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "mahjong/rules/AgariResult.h"
#include "mahjong/rules/RyukyokuResult.h"

namespace morvane::mahjong {

class Player;
// The result of an online match: the match state's, carried here without being read.
class GameResult;

// What an event carries: nothing, a seat index, a list of seat indices, one win, the wins on one tile,
// a drawn hand, or the result of an online match.
class EventPayload {
public:
    enum class Kind { NONE, SEAT, SEAT_LIST, AGARI, AGARI_LIST, RYUKYOKU, GAME_RESULT };

    EventPayload() = default;
    EventPayload(int seat) : kind_(Kind::SEAT), seat_(seat) {}
    EventPayload(std::vector<int> seats) : kind_(Kind::SEAT_LIST), seats_(std::move(seats)) {}
    EventPayload(AgariResult agari) : kind_(Kind::AGARI) { agari_.push_back(std::move(agari)); }
    EventPayload(std::vector<AgariResult> agari) : kind_(Kind::AGARI_LIST), agari_(std::move(agari)) {}
    EventPayload(RyukyokuResult ryukyoku)
        : kind_(Kind::RYUKYOKU), ryukyoku_(std::make_shared<const RyukyokuResult>(std::move(ryukyoku))) {}
    EventPayload(std::shared_ptr<const GameResult> result)
        : kind_(Kind::GAME_RESULT), gameResult_(std::move(result)) {}

    Kind kind() const { return kind_; }
    // Each accessor gives null unless the payload is of its kind.
    const int* seat() const { return kind_ == Kind::SEAT ? &seat_ : nullptr; }
    const std::vector<int>* seats() const { return kind_ == Kind::SEAT_LIST ? &seats_ : nullptr; }
    const AgariResult* agari() const { return kind_ == Kind::AGARI ? agari_.data() : nullptr; }
    const std::vector<AgariResult>* agariList() const {
        return kind_ == Kind::AGARI_LIST ? &agari_ : nullptr;
    }
    const RyukyokuResult* ryukyoku() const { return kind_ == Kind::RYUKYOKU ? ryukyoku_.get() : nullptr; }
    const GameResult* gameResult() const { return kind_ == Kind::GAME_RESULT ? gameResult_.get() : nullptr; }

private:
    Kind kind_ = Kind::NONE;
    int seat_ = 0;
    std::vector<int> seats_;
    std::vector<AgariResult> agari_;
    std::shared_ptr<const RyukyokuResult> ryukyoku_;
    std::shared_ptr<const GameResult> gameResult_;
};

// One report of the round controller to the match scene.
class ControllerEvent {
public:
    using Payload = EventPayload;

    ControllerEvent() = default;
    // The seats concerned are the one player, or none when player is null.
    ControllerEvent(int type_, Player* player, Payload obj_ = {}) {
        initWithType(type_, player, std::move(obj_));
    }
    ControllerEvent(const std::vector<Player*>& players, int type_, Payload obj_) {
        initWithType(players, type_, std::move(obj_));
    }

    void initWithType(int type_, Player* player) { initWithType(type_, player, Payload{}); }
    void initWithType(int type_, Player* player, Payload obj_) {
        type = type_;
        updatedPlayers.clear();
        if (player != nullptr) updatedPlayers.push_back(player);
        obj = std::move(obj_);
    }
    void initWithType(const std::vector<Player*>& players, int type_, Payload obj_) {
        type = type_;
        updatedPlayers = players;
        obj = std::move(obj_);
    }

    int type = 0;
    std::vector<Player*> updatedPlayers;
    Payload obj;
};

}  // namespace morvane::mahjong
