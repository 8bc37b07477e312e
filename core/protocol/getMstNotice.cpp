#include "core/protocol/getMstNotice.h"

#include "core/protocol/ReplyFields.h"

namespace morvane::protocol {

bool getMstNotice::Parse(std::unique_ptr<JSONObject> reply) {
    if (!Protocol::Parse(std::move(reply))) return false;
    mstNoticeList = ReplyFields::List<MstNoticeList>(*joResult, "mstNoticeList");
    return true;
}

}  // namespace morvane::protocol
