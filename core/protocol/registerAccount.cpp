#include "core/protocol/registerAccount.h"

namespace morvane::protocol {

bool registerAccount::Create(const std::string& mailAddress, int32_t questionId, const std::string& answer) {
    return Protocol::Create() && joRequest->AddField("mailAddress", mailAddress) &&
           joRequest->AddField("questionId", questionId) && joRequest->AddField("answer", answer);
}

}  // namespace morvane::protocol
