#include "core/protocol/getFriendInfo.h"

namespace morvane::protocol {

bool getFriendInfo::Create(getFriendTypes type) {
    return Protocol::Create() && joRequest->AddField("type", static_cast<int32_t>(type));
}

}  // namespace morvane::protocol
