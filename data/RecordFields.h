#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/JSONObject.h"

namespace morvane {

// Readers shared by the player and feature records for the parts of a reply that the typed getters do
// not cover: nested objects, plain nested lists and numbered keys. A value of the wrong kind reads as
// nothing, the way the getters read it as 0, false or the empty text.
class RecordFields {
public:
    // The member when it is present and not the JSON null; null otherwise.
    static const JSONObject* Value(const JSONObject& json, std::string_view key) {
        const JSONObject* value = json.GetField(key);
        return value && !value->IsNull() ? value : nullptr;
    }

    // The elements of an array, in order; nothing for any other value.
    static const JSONObject::List& Elements(const JSONObject* value) {
        static const JSONObject::List none;
        return value && value->IsArray() ? value->list : none;
    }

    // Each element of an array read into a new record of type R, in order.
    template <class R>
    static std::vector<R> Records(const JSONObject* value) {
        std::vector<R> records;
        const auto& elements = Elements(value);
        records.reserve(elements.size());
        for (const auto& element : elements) {
            R record;
            if (element) record.ParseJSON(*element);
            records.push_back(std::move(record));
        }
        return records;
    }

    // A key pattern with its "{0}" replaced by the number: "stampId{0}" and 3 give "stampId3".
    static std::string FormatKey(std::string_view pattern, int n) {
        std::string key(pattern);
        if (const size_t at = key.find("{0}"); at != std::string::npos) key.replace(at, 3, std::to_string(n));
        return key;
    }

    // The integers under the keys of the pattern numbered 1 to count, into the count entries from `out`
    // (0 for an absent key).
    template <class OutIt>
    static void ReadNumbered(const JSONObject& json, std::string_view pattern, int count, OutIt out) {
        for (int n = 1; n <= count; ++n) *out++ = json.GetInt(FormatKey(pattern, n), 0);
    }
};

}  // namespace morvane
