/*
 * Reads the guest personalities, each with a name and a work text, and finds one by talentId.
 */
#pragma once

#include <string>

#include "data/IJsonBasedObject.h"
#include "data/JSonBasedList.h"

namespace morvane {

// Master record: a guest personality who can sit at a table.
class MstTalent : public IJsonBasedObject {
public:
    bool ParseJSON(const JSONObject& json) override {
        talentId = json.GetInt("talentId", 0);
        talentName = json.GetString("talentName", "");
        work = json.GetString("work", "");
        return true;
    }

    int talentId = 0;
    std::string talentName;
    std::string work;
};

class MstTalentList : public JSonBasedList<MstTalent> {
public:
    MstTalentList() : JSonBasedList("mstTalentList") {}
    // Null when no guest has the id; if two rows share an id, the first one is returned.
    const MstTalent* FindById(int talentId) const { return FindFirst(&MstTalent::talentId, talentId); }
};

}  // namespace morvane
