/*
 * Copies the mode select's state out of a successful reply into the command's own fields.
 */
#include "core/protocol/useGbtItem.h"

#include "core/protocol/ReplyFields.h"

namespace morvane::protocol {

bool useGbtItem::Parse(std::unique_ptr<JSONObject> reply) {
    if (!Protocol::Parse(std::move(reply))) return false;
    const JSONObject& jo = *joResult;
    openEventType = jo.GetInt("openEventType", 0);
    // A reply without this key reads as 2, the value the field also starts with.
    heartBetCnt = jo.GetInt("heartBetCnt", 2);
    isCheckUseGbtItem = jo.GetBool("isCheckUseGbtItem", false);
    isOpen = jo.GetBool("isOpen", false);
    description = jo.GetString("description", "");
    mstBannerModeSelectList = ReplyFields::List<MstBannerModeSelectList>(jo, "mstBannerModeSelectList");
    return true;
}

}  // namespace morvane::protocol
