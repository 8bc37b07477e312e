/*
 * Reads the gacha texts first and the featured goods last, so the texts are filled even when the
 * result is false.
 */
#include "data/gachaDetail.h"

#include "data/RecordFields.h"

namespace morvane {

bool gachaDetail::ParseJSON(const JSONObject& json) {
    gachaTitle = json.GetString("gachaTitle", "");
    contentsTitle = json.GetString("contentsTitle", "");
    contentsBody = json.GetString("contentsBody", "");
    spanTitle = json.GetString("spanTitle", "");
    spanBody = json.GetString("spanBody", "");
    keyGoodsTitle = json.GetString("keyGoodsTitle", "");
    probabilityTitle = json.GetString("probabilityTitle", "");
    probabilityBody = json.GetString("probabilityBody", "");
    goodsTitle = json.GetString("goodsTitle", "");
    goodsBody = json.GetString("goodsBody", "");
    attentionTitle = json.GetString("attentionTitle", "");
    attentionBody = json.GetString("attentionBody", "");
    // Cleared before the key check, so a detail without the key ends with an empty list instead of
    // the previous goods.
    keyGoodsList.clear();
    if (!json.HasField("keyGoodsList")) return false;
    for (const auto& element : RecordFields::Elements(json.GetField("keyGoodsList"))) {
        // A null element becomes a goods entry with id 0 instead of being dropped.
        keyGoodsList.push_back({element ? element->GetInt("keyGoodsId", 0) : 0});
    }
    return true;
}

}  // namespace morvane
