#pragma once

#include <cstdint>
#include <memory>

#include "core/Protocol.h"
#include "data/userFriendPresentBoxList.h"
#include "data/userPresentBoxList.h"

namespace morvane::protocol {

// The player's present box and the presents friends sent.
class getPresentBoxInfo : public Protocol {
public:
    getPresentBoxInfo() : Protocol("getPresentBoxInfo") {}
    // The screens send 0.
    bool Create(int64_t presentSeq);
    bool Parse(std::unique_ptr<JSONObject> reply) override;

    std::shared_ptr<morvane::userPresentBoxList> userPresentBoxList;
    std::shared_ptr<morvane::userFriendPresentBoxList> userFriendPresentBoxList;

private:
    // The envelope alone would be a request without this command's keys.
    using Protocol::Create;
};

}  // namespace morvane::protocol
