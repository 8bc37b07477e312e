#include "core/protocol/playVideo.h"

namespace morvane::protocol {

bool playVideo::Create(int32_t type) {
    return Protocol::Create() && joRequest->AddField("type", type);
}

}  // namespace morvane::protocol
