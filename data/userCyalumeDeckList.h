#pragma once

#include <array>

#include "data/IJsonBasedObject.h"
#include "data/JSonBasedList.h"

namespace morvane {

// A glow-stick deck: entry i holds the glow stick of slot i + 1, 0 for an empty slot.
class userCyalumeDeck : public IJsonBasedObject {
public:
    static constexpr int maxCyalumeCnt = 5;
    // The key of a slot, {0} being the slot number 1-5; the deck is sent back with the same keys.
    static constexpr const char* cyalumeIdKey = "cyalumeId{0}";

    bool ParseJSON(const JSONObject& json) override;
    // The deck screens edit a working copy taken this way.
    void Copy(const userCyalumeDeck& other) { *this = other; }

    int cyalumeDeckId = 0;
    std::array<int, maxCyalumeCnt> cyalumeIds{};
};

class userCyalumeDeckList : public JSonBasedList<userCyalumeDeck> {
public:
    userCyalumeDeckList() : JSonBasedList("userCyalumeDeckList") {}
    const userCyalumeDeck* FindById(int cyalumeDeckId) const {
        return FindFirst(&userCyalumeDeck::cyalumeDeckId, cyalumeDeckId);
    }
};

}  // namespace morvane
