#include "core/protocol/getSnsFriendInviteInfo.h"

#include "core/protocol/ReplyFields.h"

namespace morvane::protocol {

bool getSnsFriendInviteInfo::Create(const std::string& inviteUserId, const std::string& inviteTransactionId) {
    return Protocol::Create() && joRequest->AddField("inviteUserId", inviteUserId) &&
           joRequest->AddField("inviteTransactionId", inviteTransactionId);
}

bool getSnsFriendInviteInfo::Parse(std::unique_ptr<JSONObject> reply) {
    if (!Protocol::Parse(std::move(reply))) return false;
    inviteFriend = ReplyFields::RecordIfValue<InviteFriend>(*joResult, "inviteFriend");
    if (joResult->HasField("inviteFriendMsg")) {
        inviteFriendMsg = inviteFriend ? std::string() : joResult->GetString("inviteFriendMsg", "");
    }
    return true;
}

}  // namespace morvane::protocol
