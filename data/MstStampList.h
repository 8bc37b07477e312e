/*
 * Reads the in-match stamps and finds one by stampId.
 */
#pragma once

#include <string>

#include "data/IJsonBasedObject.h"
#include "data/JSonBasedList.h"

namespace morvane {

// Master record: one in-match stamp.
class MstStamp : public IJsonBasedObject {
public:
    bool ParseJSON(const JSONObject& json) override {
        stampId = json.GetInt("stampId", 0);
        stampName = json.GetString("stampName", "");
        // The idol is given as text, not as a member id, so a stamp holds no key for looking up a
        // MstIdolMember.
        idolName = json.GetString("idolName", "");
        return true;
    }

    int stampId = 0;
    std::string stampName;
    std::string idolName;
};

class MstStampList : public JSonBasedList<MstStamp> {
public:
    MstStampList() : JSonBasedList("mstStampList") {}
    const MstStamp* FindById(int stampId) const { return FindFirst(&MstStamp::stampId, stampId); }
};

}  // namespace morvane
