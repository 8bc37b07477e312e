/*
 * Adds the chosen icon id to a freshly created envelope.
 */
#include "core/protocol/changeIcon.h"

namespace morvane::protocol {

bool changeIcon::Create(int32_t iconId) {
    return Protocol::Create() && joRequest->AddField("iconId", iconId);
}

}  // namespace morvane::protocol
