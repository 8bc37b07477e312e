#include "core/protocol/selectOshiMember.h"

namespace morvane::protocol {

bool selectOshiMember::Create(int32_t memberId) {
    return Protocol::Create() && joRequest->AddField("memberId", memberId);
}

}  // namespace morvane::protocol
