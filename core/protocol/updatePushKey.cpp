/*
 * Adds the push key to the common envelope for sending.
 */
#include "core/protocol/updatePushKey.h"

namespace morvane::protocol {

bool updatePushKey::Create(const std::string& pushKey) {
    return Protocol::Create() && joRequest->AddField("pushKey", pushKey);
}

}  // namespace morvane::protocol
