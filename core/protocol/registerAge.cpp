#include "core/protocol/registerAge.h"

namespace morvane::protocol {

bool registerAge::Create(AgeType ageType) {
    return Protocol::Create() && joRequest->AddField("ageType", static_cast<int32_t>(ageType));
}

}  // namespace morvane::protocol
