#include "core/protocol/getGachaInfo.h"

#include "core/protocol/ReplyFields.h"

namespace morvane::protocol {

bool getGachaInfo::Create(int32_t memberId) {
    return Protocol::Create() && joRequest->AddField("memberId", memberId);
}

bool getGachaInfo::Parse(std::unique_ptr<JSONObject> reply) {
    if (!Protocol::Parse(std::move(reply))) return false;
    const JSONObject& jo = *joResult;
    cardGachaTicketCnt = jo.GetInt("cardGachaTicketCnt", 0);
    memberId = jo.GetInt("memberId", 0);
    remainCnt = jo.GetInt("remainCnt", 0);
    mstGachaGroupList = ReplyFields::List<MstGachaGroupList>(jo, "masterDataInfo");
    return true;
}

}  // namespace morvane::protocol
