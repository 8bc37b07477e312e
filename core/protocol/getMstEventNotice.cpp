#include "core/protocol/getMstEventNotice.h"

#include "core/protocol/ReplyFields.h"

namespace morvane::protocol {

bool getMstEventNotice::Create(int32_t eventId) {
    return Protocol::Create() && joRequest->AddField("eventId", eventId);
}

bool getMstEventNotice::Parse(std::unique_ptr<JSONObject> reply) {
    if (!Protocol::Parse(std::move(reply))) return false;
    mstEventNoticeList = ReplyFields::List<MstEventNoticeList>(*joResult, "mstEventNoticeList");
    return true;
}

}  // namespace morvane::protocol
