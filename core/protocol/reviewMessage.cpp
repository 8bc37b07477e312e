#include "core/protocol/reviewMessage.h"

namespace morvane::protocol {

bool reviewMessage::Create(int32_t messageId) {
    return Protocol::Create() && joRequest->AddField("messageId", messageId);
}

}  // namespace morvane::protocol
