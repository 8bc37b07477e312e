#pragma once

#include <cstdint>
#include <string>

#include "match/net/ByteBuffer.h"

namespace morvane::mahjong {

class GameController;

// One received mahjong message of the match server: it reads its fields from the frame and applies its
// change to the round controller when the match scene executes it.
class Command {
public:
    virtual ~Command() = default;
    // False when a field is missing or a value fails its check; the message is then dropped as a whole.
    virtual bool ParseMessage(ByteBuffer& buffer) = 0;
    virtual void Execute(GameController& /*controller*/) {}
    virtual std::string Dump() const { return {}; }
};

// A notice with the server's running index (read first, 16 bits), by which the match scene drops a
// notice it has already executed.
class NoticeCommand : public Command {
public:
    bool ParseMessage(ByteBuffer& buffer) override;
    int32_t CommandIndex() const { return commandIndex; }
    // The deal and the end of the match always execute, whatever their index.
    virtual bool AlwaysExecutes() const { return false; }

    int32_t commandIndex = 0;
};

}  // namespace morvane::mahjong
