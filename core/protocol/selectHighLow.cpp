#include "core/protocol/selectHighLow.h"

#include "core/protocol/ReplyFields.h"

namespace morvane::protocol {

bool selectHighLow::Create(int32_t betCnt, int32_t selectType) {
    return Protocol::Create() && joRequest->AddField("betCnt", betCnt) &&
           joRequest->AddField("selectType", selectType);
}

bool selectHighLow::Parse(std::unique_ptr<JSONObject> reply) {
    if (!Protocol::Parse(std::move(reply))) return false;
    const JSONObject& jo = *joResult;
    isSuccess = jo.GetBool("isSuccess", false);
    resultCardId = jo.GetInt("resultCardId", 0);
    highLowInfo = ReplyFields::Record<morvane::highLowInfo>(jo, "highLowInfo");
    return true;
}

}  // namespace morvane::protocol
