#include "core/protocol/getMultiServerInfo.h"

#include <charconv>

namespace morvane::protocol {

bool getMultiServerInfo::Create(int32_t gameType, int32_t matchingType) {
    return Protocol::Create() && joRequest->AddField("gameType", gameType) &&
           joRequest->AddField("matchingType", matchingType);
}

int64_t getMultiServerInfo::ReadAuthKey(const JSONObject& reply) {
    const JSONObject* field = reply.GetField("authKey");
    if (!field || field->type != JSONObject::Type::STRING) return reply.GetLong("authKey", 0);
    const std::string text = reply.GetString("authKey", "");
    int64_t value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return (ec == std::errc() && ptr == text.data() + text.size()) ? value : 0;
}

bool getMultiServerInfo::Parse(std::unique_ptr<JSONObject> reply) {
    if (!Protocol::Parse(std::move(reply))) return false;
    ReadMatchServer(*joResult, *this);
    return true;
}

}  // namespace morvane::protocol
