/*
 * Holds the icon categories by id, the same id that MstIcon carries in its iconCategoryId.
 */
#pragma once

#include <string>

#include "data/IJsonBasedObject.h"
#include "data/JSonBasedList.h"

namespace morvane {

// Master record: a category of player icons.
class MstIconCategory : public IJsonBasedObject {
public:
    // Always succeeds: a row without its keys becomes category 0 with an empty name rather than
    // failing the table.
    bool ParseJSON(const JSONObject& json) override {
        iconCategoryId = json.GetInt("iconCategoryId", 0);
        iconCategoryName = json.GetString("iconCategoryName", "");
        return true;
    }

    int iconCategoryId = 0;
    std::string iconCategoryName;
};

class MstIconCategoryList : public JSonBasedList<MstIconCategory> {
public:
    MstIconCategoryList() : JSonBasedList("mstIconCategoryList") {}
    const MstIconCategory* FindById(int iconCategoryId) const {
        return FindFirst(&MstIconCategory::iconCategoryId, iconCategoryId);
    }
};

}  // namespace morvane
