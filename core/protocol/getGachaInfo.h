#pragma once

#include <cstdint>
#include <memory>

#include "core/Protocol.h"
#include "data/MstGachaGroupList.h"

namespace morvane::protocol {

// The gacha lines of a member with the player's tickets and remaining draws.
class getGachaInfo : public Protocol {
public:
    getGachaInfo() : Protocol("getGachaInfo") {}
    bool Create(int32_t memberId);
    bool Parse(std::unique_ptr<JSONObject> reply) override;

    int32_t cardGachaTicketCnt = 0;
    int32_t memberId = 0;
    int32_t remainCnt = 0;
    // From the reply's "masterDataInfo", which holds the list under its name.
    std::shared_ptr<MstGachaGroupList> mstGachaGroupList;

private:
    // The envelope alone would be a request without this command's keys.
    using Protocol::Create;
};

}  // namespace morvane::protocol
