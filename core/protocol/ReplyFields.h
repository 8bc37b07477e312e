#pragma once

#include <memory>
#include <string_view>

#include "core/JSONObject.h"
#include "data/RecordFields.h"

namespace morvane::protocol {

// How the commands read the records and lists a reply carries: each is created new from the value of
// its key, so a field stays null when the reply lacks the key.
class ReplyFields {
public:
    // A new record read from the member when it is present (a JSON null reads as an empty record).
    template <class R>
    static std::shared_ptr<R> Record(const JSONObject& reply, std::string_view key) {
        const JSONObject* value = reply.GetField(key);
        if (!value) return nullptr;
        auto record = std::make_shared<R>();
        record->ParseJSON(*value);
        return record;
    }

    // As Record, but a JSON null leaves the field null too.
    template <class R>
    static std::shared_ptr<R> RecordIfValue(const JSONObject& reply, std::string_view key) {
        return RecordFields::Value(reply, key) ? Record<R>(reply, key) : nullptr;
    }

    // A new list given the member's value when it is present; a list given an object takes the array
    // under its own name inside it.
    template <class L>
    static std::shared_ptr<L> List(const JSONObject& reply, std::string_view key) {
        const JSONObject* value = reply.GetField(key);
        if (!value) return nullptr;
        auto list = std::make_shared<L>();
        list->ParseJSON(value);
        return list;
    }

    // As List, but a JSON null leaves the field null too.
    template <class L>
    static std::shared_ptr<L> ListIfValue(const JSONObject& reply, std::string_view key) {
        return RecordFields::Value(reply, key) ? List<L>(reply, key) : nullptr;
    }
};

}  // namespace morvane::protocol
