#include "core/protocol/postMessage.h"

namespace morvane::protocol {

bool postMessage::Create(const std::string& wordIds) {
    return Protocol::Create() && joRequest->AddField("wordIds", wordIds);
}

}  // namespace morvane::protocol
