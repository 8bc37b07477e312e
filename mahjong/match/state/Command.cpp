/*
 * Reads a notice's index; false once the buffer has failed.
 */
#include "mahjong/match/state/Command.h"

namespace morvane::mahjong {

bool NoticeCommand::ParseMessage(ByteBuffer& buffer) {
    commandIndex = buffer.ReadShort();
    return !buffer.Failed();
}

}  // namespace morvane::mahjong
