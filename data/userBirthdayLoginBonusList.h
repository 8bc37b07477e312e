/*
 * Holds birthday login bonuses, each a card id with an image address, as a plain list without a
 * lookup of its own.
 */
#pragma once

#include <string>

#include "data/IJsonBasedObject.h"
#include "data/JSonBasedList.h"

namespace morvane {

// A birthday login bonus.
class userBirthdayLoginBonus : public IJsonBasedObject {
public:
    bool ParseJSON(const JSONObject& json) override {
        cardId = json.GetInt("cardId", 0);
        // Empty when the reply has no image, just as cardId is then 0 without its key.
        imageUrl = json.GetString("imageUrl", "");
        return true;
    }

    int cardId = 0;
    std::string imageUrl;
};

class userBirthdayLoginBonusList : public JSonBasedList<userBirthdayLoginBonus> {
public:
    userBirthdayLoginBonusList() : JSonBasedList("userBirthdayLoginBonusList") {}
};

}  // namespace morvane
