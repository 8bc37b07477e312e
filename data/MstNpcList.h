/*
 * Reads computer opponents with their name, icon and title ids, and finds one by npcId.
 */
#pragma once

#include <string>

#include "data/IJsonBasedObject.h"
#include "data/JSonBasedList.h"

namespace morvane {

// A computer opponent. No reply fills this list.
class MstNpc : public IJsonBasedObject {
public:
    bool ParseJSON(const JSONObject& json) override {
        npcId = json.GetInt("npcId", 0);
        iconId = json.GetInt("iconId", 0);
        npcName = json.GetString("npcName", "");
        syogoId = json.GetInt("syogoId", 0);
        return true;
    }

    int npcId = 0;
    int iconId = 0;
    std::string npcName;
    int syogoId = 0;
};

class MstNpcList : public JSonBasedList<MstNpc> {
public:
    MstNpcList() : JSonBasedList("mstNpcList") {}
    // Gives null when no row has the id, which is the result for every id while the list is empty.
    const MstNpc* FindById(int npcId) const { return FindFirst(&MstNpc::npcId, npcId); }
};

}  // namespace morvane
