#pragma once

#include <string>

#include "data/ExchangeGoodsList.h"
#include "data/IJsonBasedObject.h"
#include "data/JSonBasedList.h"

namespace morvane {

// An exchange event with its goods.
class MstExchange : public IJsonBasedObject {
public:
    bool ParseJSON(const JSONObject& json) override {
        eventId = json.GetInt("eventId", 0);
        exchangeType = json.GetInt("exchangeType", 0);
        dispDt = json.GetString("dispDt", "");
        imageUrl = json.GetString("imageUrl", "");
        goodsList = ExchangeGoodsList();
        if (json.HasField("goodsList")) goodsList.ParseJSON(json.GetField("goodsList"));
        return true;
    }

    int eventId = 0;
    int exchangeType = 0;
    std::string dispDt;
    std::string imageUrl;
    // Empty when the event has no "goodsList".
    ExchangeGoodsList goodsList;
};

// Filled from the object "masterDataInfo" of its reply, which holds the list under its name.
class MstExchangeList : public JSonBasedList<MstExchange> {
public:
    MstExchangeList() : JSonBasedList("mstExchangeList") {}
    const MstExchange* FindById(int eventId) const { return FindFirst(&MstExchange::eventId, eventId); }
};

}  // namespace morvane
