#pragma once

#include "data/IJsonBasedObject.h"
#include "data/JSonBasedList.h"

namespace morvane {

// Master record: the deck bonus that an icon of a rarity gives.
class MstIconRarityType : public IJsonBasedObject {
public:
    bool ParseJSON(const JSONObject& json) override {
        rarityType = json.GetInt("rarityType", 0);
        upSuicidePctg = json.GetFloat("upSuicidePctg", 0) / 10000.0f;
        upSuicidePctgNum = json.GetInt("upSuicidePctg", 0);
        return true;
    }

    int rarityType = 0;
    // The key "upSuicidePctg" (hundredths of a percent) as a fraction, and undivided.
    float upSuicidePctg = 0;
    int upSuicidePctgNum = 0;
};

class MstIconRarityTypeList : public JSonBasedList<MstIconRarityType> {
public:
    MstIconRarityTypeList() : JSonBasedList("mstIconRarityTypeList") {}
    const MstIconRarityType* FindById(int rarityType) const {
        return FindFirst(&MstIconRarityType::rarityType, rarityType);
    }
};

}  // namespace morvane
