#include "core/protocol/registerLineAccount.h"

namespace morvane::protocol {

bool registerLineAccount::Create(const std::string& accessToken) {
    return Protocol::Create() && joRequest->AddField("accessToken", accessToken);
}

}  // namespace morvane::protocol
