/*
 * Holds the player icons, whose records refer to other tables by id only, so showing a category
 * name or rarity bonus takes a second lookup there.
 */
#pragma once

#include <string>

#include "data/IJsonBasedObject.h"
#include "data/JSonBasedList.h"

namespace morvane {

// Master record: a player icon.
class MstIcon : public IJsonBasedObject {
public:
    bool ParseJSON(const JSONObject& json) override {
        iconId = json.GetInt("iconId", 0);
        costumeId = json.GetInt("costumeId", 0);
        iconName = json.GetString("iconName", "");
        // Matches the id that MstIconRarityTypeList::FindById takes; the parse does not check that
        // such a row exists, so that lookup may give null.
        rarityType = json.GetInt("rarityType", 0);
        iconBgId = json.GetInt("iconBgId", 0);
        iconCategoryId = json.GetInt("iconCategoryId", 0);
        return true;
    }

    int iconId = 0;
    int costumeId = 0;
    std::string iconName;
    int rarityType = 0;
    int iconBgId = 0;
    int iconCategoryId = 0;
};

class MstIconList : public JSonBasedList<MstIcon> {
public:
    MstIconList() : JSonBasedList("mstIconList") {}
    const MstIcon* FindById(int iconId) const { return FindFirst(&MstIcon::iconId, iconId); }
};

}  // namespace morvane
