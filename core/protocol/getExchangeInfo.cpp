#include "core/protocol/getExchangeInfo.h"

#include "core/protocol/ReplyFields.h"

namespace morvane::protocol {

bool getExchangeInfo::Parse(std::unique_ptr<JSONObject> reply) {
    if (!Protocol::Parse(std::move(reply))) return false;
    const JSONObject& jo = *joResult;
    UserHoldCards = ReplyFields::List<userHoldCardList>(jo, "holdCardList");
    mstExchangeList = ReplyFields::List<MstExchangeList>(jo, "masterDataInfo");
    return true;
}

}  // namespace morvane::protocol
