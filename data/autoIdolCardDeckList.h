#pragma once

#include <cstdint>
#include <string>

#include "data/IJsonBasedObject.h"
#include "data/JSonBasedList.h"

namespace morvane {

// One automatically built deck proposal; each serial number is 0 when the proposal has no card there.
class autoIdolCardDeck : public IJsonBasedObject {
public:
    bool ParseJSON(const JSONObject& json) override {
        autoSelectDeckName = json.GetString("autoSelectDeckName", "");
        cardDeckId = json.GetInt("cardDeckId", 0);
        cardSerialNo = json.GetLong("cardSerialNo", 0);
        cardSerialNoN = json.GetLong("cardSerialNoN", 0);
        cardSerialNoR = json.GetLong("cardSerialNoR", 0);
        cardSerialNoSR = json.GetLong("cardSerialNoSR", 0);
        cardSerialNoUR = json.GetLong("cardSerialNoUR", 0);
        cardSerialNoSEC = json.GetLong("cardSerialNoSEC", 0);
        return true;
    }

    std::string autoSelectDeckName;
    int cardDeckId = 0;
    // The favourite card.
    int64_t cardSerialNo = 0;
    // The card of each rarity tier's slot.
    int64_t cardSerialNoN = 0;
    int64_t cardSerialNoR = 0;
    int64_t cardSerialNoSR = 0;
    int64_t cardSerialNoUR = 0;
    int64_t cardSerialNoSEC = 0;
};

// Filled from the key "userIdolCardDeckList" of its reply, not from its own name.
class autoIdolCardDeckList : public JSonBasedList<autoIdolCardDeck> {
public:
    autoIdolCardDeckList() : JSonBasedList("autoIdolCardDeckList") {}
    const autoIdolCardDeck* FindByDeckName(const std::string& name) const {
        return FindFirst(&autoIdolCardDeck::autoSelectDeckName, name);
    }
};

}  // namespace morvane
