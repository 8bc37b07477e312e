#pragma once

#include <cstdint>
#include <memory>

#include "core/Protocol.h"
#include "data/MstEventNoticeList.h"

namespace morvane::protocol {

// The notices of one event.
class getMstEventNotice : public Protocol {
public:
    getMstEventNotice() : Protocol("getMstEventNotice") {}
    bool Create(int32_t eventId);
    bool Parse(std::unique_ptr<JSONObject> reply) override;

    std::shared_ptr<MstEventNoticeList> mstEventNoticeList;

private:
    // The envelope alone would be a request without this command's keys.
    using Protocol::Create;
};

}  // namespace morvane::protocol
