#pragma once

#include <string>
#include <vector>

#include "data/IJsonBasedObject.h"

namespace morvane {

// The display texts of a gacha line and its featured goods.
class gachaDetail : public IJsonBasedObject {
public:
    class keyGoods {
    public:
        int keyGoodsId = 0;
    };

    // False when the detail has no "keyGoodsList" (the texts are read all the same).
    bool ParseJSON(const JSONObject& json) override;
    // Every text and a list of its own with the same featured goods.
    void Copy(const gachaDetail& source) { *this = source; }

    std::string gachaTitle;
    std::string contentsTitle;
    std::string contentsBody;
    std::string spanTitle;
    std::string spanBody;
    std::string keyGoodsTitle;
    std::string probabilityTitle;
    std::string probabilityBody;
    std::string goodsTitle;
    std::string goodsBody;
    std::string attentionTitle;
    std::string attentionBody;
    std::vector<keyGoods> keyGoodsList;
};

}  // namespace morvane
