#pragma once

#include "data/IJsonBasedObject.h"
#include "data/JSonBasedList.h"

namespace morvane {

// A card id the player owns (the exchange marks card goods already held).
class userHoldCard : public IJsonBasedObject {
public:
    bool ParseJSON(const JSONObject& json) override {
        cardId = json.GetInt("cardId", 0);
        return true;
    }

    int cardId = 0;
};

// Its name and reply key are "holdCardList".
class userHoldCardList : public JSonBasedList<userHoldCard> {
public:
    userHoldCardList() : JSonBasedList("holdCardList") {}
    const userHoldCard* FindById(int cardId) const { return FindFirst(&userHoldCard::cardId, cardId); }
};

}  // namespace morvane
