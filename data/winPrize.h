#pragma once

#include "core/JSONObject.h"
#include "data/IJsonBasedObject.h"

namespace morvane {

// One prize of a gacha draw.
class winPrize : public IJsonBasedObject {
public:
    bool ParseJSON(const JSONObject& json) override {
        prizeId = json.GetInt("prizeId", 0);
        isNew = json.GetBool("isNew", false);
        expectationType = json.GetInt("expectationType", 0);
        return true;
    }

    // A card id or an icon id, by the draw's prize type.
    int prizeId = 0;
    // First copy.
    bool isNew = false;
    // Presentation tier of the prize tile, counted from 1 (0 matches none).
    int expectationType = 0;
};

}  // namespace morvane
