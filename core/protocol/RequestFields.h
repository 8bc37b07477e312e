#pragma once

#include <cstdint>
#include <memory>

#include "core/JSONObject.h"

namespace morvane::protocol {

// Builders for the small objects that request lists are made of.
class RequestFields {
public:
    // {firstKey: first, secondKey: second}, as the report lists carry their entries.
    static std::unique_ptr<JSONObject> Pair(const char* firstKey, int32_t first, const char* secondKey,
                                            int32_t second) {
        auto jo = std::make_unique<JSONObject>(JSONObject::Type::OBJECT);
        jo->AddField(firstKey, first);
        jo->AddField(secondKey, second);
        return jo;
    }
};

}  // namespace morvane::protocol
