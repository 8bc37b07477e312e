#pragma once

#include <string>

#include "data/IJsonBasedObject.h"
#include "data/JSonBasedList.h"
#include "data/MstGachaList.h"
#include "data/gachaDetail.h"

namespace morvane {

// A gacha line of a member with its display texts and draw options.
class MstGachaGroup : public IJsonBasedObject {
public:
    bool ParseJSON(const JSONObject& json) override {
        gachaGroupId = json.GetInt("gachaGroupId", 0);
        gachaType = json.GetInt("gachaType", 0);
        isSecConfirm = json.GetBool("isSecConfirm", false);
        isUseGachaTicket = json.GetBool("isUseGachaTicket", false);
        dispIndex = json.GetInt("dispIndex", 0);
        dispDt = json.GetString("dispDt", "");
        imageUrl = json.GetString("imageUrl", "");
        // A detail without featured goods still shows its texts, so its result does not count.
        gachaDetail = morvane::gachaDetail();
        if (const JSONObject* detail = json.GetField("gachaDetail")) gachaDetail.ParseJSON(*detail);
        mstGachaList = MstGachaList();
        if (json.HasField("mstGachaList")) mstGachaList.ParseJSON(json.GetField("mstGachaList"));
        return true;
    }

    int gachaGroupId = 0;
    int gachaType = 0;
    bool isSecConfirm = false;
    // The line accepts gacha tickets.
    bool isUseGachaTicket = false;
    // Display position.
    int dispIndex = 0;
    std::string dispDt;
    std::string imageUrl;
    morvane::gachaDetail gachaDetail;
    MstGachaList mstGachaList;
};

// Filled from the object "masterDataInfo" of its reply, which holds the list under its name.
class MstGachaGroupList : public JSonBasedList<MstGachaGroup> {
public:
    MstGachaGroupList() : JSonBasedList("mstGachaGroupList") {}
    const MstGachaGroup* FindByDispIndex(int dispIndex) const {
        return FindFirst(&MstGachaGroup::dispIndex, dispIndex);
    }
    const MstGachaGroup* FindById(int gachaGroupId) const {
        return FindFirst(&MstGachaGroup::gachaGroupId, gachaGroupId);
    }
};

}  // namespace morvane
