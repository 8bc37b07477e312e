#pragma once

#include <string>

#include "data/IJsonBasedObject.h"
#include "data/JSonBasedList.h"

namespace morvane {

// A coin entry of the shop catalogue. distCnt is the quantity the entry gives; jpImageUrl is the
// picture for the home market, fcImageUrl the one for other markets.
class MstShopCoin : public IJsonBasedObject {
public:
    bool ParseJSON(const JSONObject& json) override {
        goodsId = json.GetInt("goodsId", 0);
        productId = json.GetString("productId", "");
        goodsName = json.GetString("goodsName", "");
        price = json.GetInt("price", 0);
        distCnt = json.GetInt("distCnt", 0);
        bonusPctg = json.GetInt("bonusPctg", 0);
        jpImageUrl = json.GetString("jpImageUrl", "");
        fcImageUrl = json.GetString("fcImageUrl", "");
        return true;
    }

    int goodsId = 0;
    // The product of the platform store that sells this entry.
    std::string productId;
    std::string goodsName;
    int price = 0;
    int distCnt = 0;
    int bonusPctg = 0;
    std::string jpImageUrl;
    std::string fcImageUrl;
};

class MstShopCoinList : public JSonBasedList<MstShopCoin> {
public:
    MstShopCoinList() : JSonBasedList("mstShopCoinList") {}
    const MstShopCoin* FindById(int goodsId) const { return FindFirst(&MstShopCoin::goodsId, goodsId); }
};

}  // namespace morvane
