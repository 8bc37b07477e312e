/*
 * Reads goods entries from JSON into plain integers, an absent key giving 0, so that even an empty
 * object parses successfully.
 */
#pragma once

#include "data/IJsonBasedObject.h"
#include "data/JSonBasedList.h"

namespace morvane {

// One goods entry of an exchange event.
class ExchangeGoods : public IJsonBasedObject {
public:
    bool ParseJSON(const JSONObject& json) override {
        goodsId = json.GetInt("goodsId", 0);
        rewardType = json.GetInt("rewardType", 0);
        rewardId = json.GetInt("rewardId", 0);
        rewardCnt = json.GetInt("rewardCnt", 0);
        costType = json.GetInt("costType", 0);
        price = json.GetInt("price", 0);
        newFlg = json.GetInt("newFlg", 0);
        return true;
    }

    int goodsId = 0;
    // A reward kind.
    int rewardType = 0;
    int rewardId = 0;
    int rewardCnt = 0;
    int costType = 0;
    int price = 0;
    int newFlg = 0;
};

class ExchangeGoodsList : public JSonBasedList<ExchangeGoods> {
public:
    // An enclosing object is searched for this name, not for the "goodsList" key of an exchange
    // entry, so such an entry's array has to be passed in directly.
    ExchangeGoodsList() : JSonBasedList("ExchangeGoodsList") {}
};

}  // namespace morvane
