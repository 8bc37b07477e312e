#pragma once

#include <memory>
#include <string>

#include "core/Protocol.h"
#include "data/InviteFriend.h"

namespace morvane::protocol {

// The friend invitation a launch link carried: the inviter, or else the explanation to show instead.
class getSnsFriendInviteInfo : public Protocol {
public:
    getSnsFriendInviteInfo() : Protocol("getSnsFriendInviteInfo") {}
    // The launch link's query values of the same names.
    bool Create(const std::string& inviteUserId, const std::string& inviteTransactionId);
    bool Parse(std::unique_ptr<JSONObject> reply) override;

    std::shared_ptr<InviteFriend> inviteFriend;
    // Empty when an inviter was read.
    std::string inviteFriendMsg;

private:
    // The envelope alone would be a request without this command's keys.
    using Protocol::Create;
};

}  // namespace morvane::protocol
