#include "core/protocol/searchFriend.h"

#include "core/protocol/ReplyFields.h"

namespace morvane::protocol {

bool searchFriend::Create(const std::string& targetUserId) {
    return Protocol::Create() && joRequest->AddField("targetUserId", targetUserId);
}

bool searchFriend::Parse(std::unique_ptr<JSONObject> reply) {
    if (!Protocol::Parse(std::move(reply))) return false;
    isSuccessSearch = joResult->GetBool("isSuccessSearch", false);
    if (isSuccessSearch)
        searchResult = ReplyFields::RecordIfValue<searchResultFriend>(*joResult, "searchResult");
    return true;
}

}  // namespace morvane::protocol
