#include "core/protocol/registerAppleAccount.h"

namespace morvane::protocol {

bool registerAppleAccount::Create(const std::string& appleResponse, bool isForceRegist) {
    return Protocol::Create() && joRequest->AddField("appleResponse", appleResponse) &&
           joRequest->AddField("isForceRegist", isForceRegist);
}

bool registerAppleAccount::Parse(std::unique_ptr<JSONObject> reply) {
    if (!Protocol::Parse(std::move(reply))) return false;
    isConfirm = joResult->GetBool("isConfirm", false);
    return true;
}

}  // namespace morvane::protocol
