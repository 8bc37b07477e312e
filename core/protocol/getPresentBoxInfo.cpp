#include "core/protocol/getPresentBoxInfo.h"

#include "core/protocol/ReplyFields.h"

namespace morvane::protocol {

bool getPresentBoxInfo::Create(int64_t presentSeq) {
    return Protocol::Create() && joRequest->AddField("presentSeq", presentSeq);
}

bool getPresentBoxInfo::Parse(std::unique_ptr<JSONObject> reply) {
    if (!Protocol::Parse(std::move(reply))) return false;
    const JSONObject& jo = *joResult;
    userPresentBoxList = ReplyFields::List<morvane::userPresentBoxList>(jo, "userPresentBoxList");
    userFriendPresentBoxList =
        ReplyFields::List<morvane::userFriendPresentBoxList>(jo, "userFriendPresentBoxList");
    return true;
}

}  // namespace morvane::protocol
