#pragma once

#include <array>

#include "data/IJsonBasedObject.h"
#include "data/JSonBasedList.h"

namespace morvane {

// A stamp deck: entry i holds the stamp of slot i + 1, 0 for an empty slot.
class userStampDeck : public IJsonBasedObject {
public:
    static constexpr int maxStampCnt = 5;
    // The key of a slot, {0} being the slot number 1-5; the deck is sent back with the same keys.
    static constexpr const char* stampIdKey = "stampId{0}";

    bool ParseJSON(const JSONObject& json) override;
    // The deck screens edit a working copy taken this way.
    void Copy(const userStampDeck& other) { *this = other; }

    int deckId = 0;
    std::array<int, maxStampCnt> stampIds{};
};

class userStampDeckList : public JSonBasedList<userStampDeck> {
public:
    userStampDeckList() : JSonBasedList("userStampDeckList") {}
    const userStampDeck* FindById(int deckId) const { return FindFirst(&userStampDeck::deckId, deckId); }
};

}  // namespace morvane
