#pragma once

#include <string>

#include "data/JSonBasedList.h"
#include "data/MstShopCoinList.h"

namespace morvane {

// A subscription entry of the shop catalogue: the fields of a coin entry and its period text.
class MstShopSubscriptionItem : public MstShopCoin {
public:
    bool ParseJSON(const JSONObject& json) override {
        MstShopCoin::ParseJSON(json);
        limitDtMessage = json.GetString("limitDtMessage", "");
        return true;
    }

    std::string limitDtMessage;
};

class MstShopSubscriptionItemList : public JSonBasedList<MstShopSubscriptionItem> {
public:
    MstShopSubscriptionItemList() : JSonBasedList("mstShopSubscriptionItemList") {}
    const MstShopSubscriptionItem* FindById(int goodsId) const {
        return FindFirst<int>(&MstShopSubscriptionItem::goodsId, goodsId);
    }
};

}  // namespace morvane
