#pragma once

#include <string>

#include "data/JSonBasedList.h"
#include "data/MstShopCoinList.h"

namespace morvane {

// A GBT-item entry of the shop catalogue: the fields of a coin entry and two more.
class MstShopGbtItem : public MstShopCoin {
public:
    bool ParseJSON(const JSONObject& json) override {
        MstShopCoin::ParseJSON(json);
        dispType = json.GetInt("dispType", 0);
        msg = json.GetString("msg", "");
        return true;
    }

    int dispType = 0;
    std::string msg;
};

class MstShopGbtItemList : public JSonBasedList<MstShopGbtItem> {
public:
    MstShopGbtItemList() : JSonBasedList("mstShopGbtItemList") {}
    const MstShopGbtItem* FindById(int goodsId) const {
        return FindFirst<int>(&MstShopGbtItem::goodsId, goodsId);
    }
};

}  // namespace morvane
