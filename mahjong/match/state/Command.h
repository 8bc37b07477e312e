// Partial: the execution hook and the notice index only; parsing the match server's notices comes with the
// match.
#pragma once

#include <cstdint>
#include <memory>

#include "core/JSONObject.h"

namespace morvane::mahjong {

class GameController;

// One parsed match-server message that acts on the round controller when executed.
class Command {
public:
    virtual ~Command() = default;
    virtual void Execute(GameController& controller) = 0;
};

// A notice with its running index from the match server.
class NoticeCommand : public Command {
public:
    int32_t commandIndex = 0;
};

// The online deal notice; the rejoin replay looks for it by type.
class NoticeHaipai : public NoticeCommand {};

// The end of an online match, with the end-of-match result deciphered when the notice was parsed.
class NoticeSyukyoku : public NoticeCommand {
public:
    void Execute(GameController& controller) override;
    std::shared_ptr<const JSONObject> resultJson;
};

}  // namespace morvane::mahjong
