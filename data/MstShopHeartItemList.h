#pragma once

#include "data/JSonBasedList.h"
#include "data/MstShopCoinList.h"

namespace morvane {

// A heart-item entry of the shop catalogue; the fields of a coin entry.
class MstShopHeartItem : public MstShopCoin {};

class MstShopHeartItemList : public JSonBasedList<MstShopHeartItem> {
public:
    MstShopHeartItemList() : JSonBasedList("mstShopHeartItemList") {}
    const MstShopHeartItem* FindById(int goodsId) const {
        return FindFirst<int>(&MstShopHeartItem::goodsId, goodsId);
    }
};

}  // namespace morvane
