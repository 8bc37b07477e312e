#pragma once

#include <cstdint>
#include <string>

namespace morvane {
class ByteBuffer;
}

namespace morvane::babanuki {

class GameController;

// A received Old Maid match message. Each message class reads its fields in a constructor taking the
// buffer and reports the outcome through Parsed(); the notices the offline referee creates are built
// from their fields directly.
class Command {
public:
    virtual ~Command() = default;
    // Reads the fields after the message name; false when the bytes are missing or a count, seat or card
    // the server sent cannot be right.
    virtual bool ParseMessage(ByteBuffer& buffer) = 0;
    virtual void Execute(GameController& /*controller*/) {}
    virtual std::string Dump() const { return {}; }

    bool Parsed() const { return parsed_; }

protected:
    // For the message constructors: reads the message and keeps the outcome.
    void Read(ByteBuffer& buffer) { parsed_ = ParseMessage(buffer); }

private:
    bool parsed_ = true;
};

// A game notice with its running 16-bit index. The Old Maid client compares no indexes; the expected
// next index is kept for diagnosis only.
class NoticeCommand : public Command {
public:
    bool ParseMessage(ByteBuffer& buffer) override;
    int32_t CommandIndex() const { return commandIndex; }

    static void NoCheck() { noCheck = true; }
    static void StartCheck() { noCheck = false; }

    int32_t commandIndex = 0;
    static inline int32_t expectCommandIndex = 0;
    static inline bool noCheck = true;
};

}  // namespace morvane::babanuki
