#include "core/protocol/getMultiBasicEventInfo.h"

#include "core/protocol/ReplyFields.h"

namespace morvane::protocol {

bool getMultiBasicEventInfo::Create(int32_t eventType) {
    return Protocol::Create() && joRequest->AddField("eventType", eventType);
}

bool getMultiBasicEventInfo::Parse(std::unique_ptr<JSONObject> reply) {
    if (!Protocol::Parse(std::move(reply))) return false;
    const JSONObject& jo = *joResult;
    gpInfo = ReplyFields::Record<morvane::gpInfo>(jo, "gpInfo");
    highLowInfo = ReplyFields::Record<morvane::highLowInfo>(jo, "highLowInfo");
    bingoInfo = ReplyFields::Record<morvane::bingoInfo>(jo, "bingoInfo");
    rouletteInfo = ReplyFields::Record<RouletteInfo>(jo, "rouletteInfo");
    jigsawPuzzleInfo = ReplyFields::Record<morvane::jigsawPuzzleInfo>(jo, "jigsawPuzzleInfo");
    return true;
}

}  // namespace morvane::protocol
