#include "core/protocol/resetNewFlg.h"

namespace morvane::protocol {

bool resetNewFlg::Create(const std::string& targetTypes, const std::string& targetIds) {
    return Protocol::Create() && joRequest->AddField("targetTypes", targetTypes) &&
           joRequest->AddField("targetIds", targetIds);
}

}  // namespace morvane::protocol
