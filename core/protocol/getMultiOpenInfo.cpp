#include "core/protocol/getMultiOpenInfo.h"

#include "core/protocol/ReplyFields.h"
#include "core/protocol/getMultiServerInfo.h"

namespace morvane::protocol {

bool getMultiOpenInfo::Parse(std::unique_ptr<JSONObject> reply) {
    if (!Protocol::Parse(std::move(reply))) return false;
    const JSONObject& jo = *joResult;
    openEventType = jo.GetInt("openEventType", 0);
    heartBetCnt = jo.GetInt("heartBetCnt", 3);
    isCheckUseGbtItem = jo.GetBool("isCheckUseGbtItem", false);
    deckMsg = jo.GetString("deckMsg", "");
    isOpen = jo.GetBool("isOpen", false);
    if (!jo.HasField("description")) return false;
    description = jo.GetString("description", "");
    mstBannerModeSelectList = ReplyFields::List<MstBannerModeSelectList>(jo, "mstBannerModeSelectList");
    getMultiServerInfo::ReadMatchServer(jo, *this);
    return true;
}

}  // namespace morvane::protocol
