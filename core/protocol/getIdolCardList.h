#pragma once

#include <cstdint>
#include <memory>

#include "core/Protocol.h"
#include "data/userIdolCardList.h"

namespace morvane::protocol {

// The player's idol cards of one member.
class getIdolCardList : public Protocol {
public:
    getIdolCardList() : Protocol("getIdolCardList") {}
    bool Create(int32_t memberId);
    bool Parse(std::unique_ptr<JSONObject> reply) override;

    std::shared_ptr<morvane::userIdolCardList> userIdolCardList;

private:
    // The envelope alone would be a request without this command's keys.
    using Protocol::Create;
};

}  // namespace morvane::protocol
