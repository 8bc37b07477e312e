#pragma once

#include <algorithm>
#include <memory>
#include <string_view>
#include <vector>

#include "core/JSONObject.h"
#include "data/RecordFields.h"

namespace morvane::protocol {

// How the commands read the records and lists a reply carries: each is created new from the value of
// its key, so a field stays null when the reply lacks the key.
class ReplyFields {
public:
    // The seats of a match that begins: the match plays the first four, in seat order, and the one
    // whose playerId is 0 is the local seat, so a reply is usable only when those four hold it.
    static constexpr size_t kMatchSeats = 4;
    template <class Seat>
    static bool HasMatchSeats(const std::vector<Seat>& seats) {
        if (seats.size() < kMatchSeats) return false;
        return std::any_of(seats.begin(), seats.begin() + kMatchSeats,
                           [](const Seat& seat) { return seat.playerId == 0; });
    }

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
