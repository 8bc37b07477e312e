#include "core/protocol/noticeAttStatus.h"

namespace morvane::protocol {

bool noticeAttStatus::Create(int32_t status) {
    return Protocol::Create() && joRequest->AddField("status", status);
}

}  // namespace morvane::protocol
