/*
 * Holds the draw options of one gacha line; MstGachaGroup nests this list and replaces it with an
 * empty one before each parse.
 */
#pragma once

#include <string>

#include "data/IJsonBasedObject.h"
#include "data/JSonBasedList.h"

namespace morvane {

// One draw option of a gacha line.
class MstGacha : public IJsonBasedObject {
public:
    bool ParseJSON(const JSONObject& json) override {
        gachaId = json.GetInt("gachaId", 0);
        gachaName = json.GetString("gachaName", "");
        costType = json.GetInt("costType", 0);
        cost = json.GetInt("cost", 0);
        // Without the key the count is 0, so FindByLotCnt(0) would find such a row.
        lotCnt = json.GetInt("lotCnt", 0);
        return true;
    }

    int gachaId = 0;
    std::string gachaName;
    int costType = 0;
    int cost = 0;
    // Cards drawn at once.
    int lotCnt = 0;
};

class MstGachaList : public JSonBasedList<MstGacha> {
public:
    MstGachaList() : JSonBasedList("mstGachaList") {}
    const MstGacha* FindById(int gachaId) const { return FindFirst(&MstGacha::gachaId, gachaId); }
    // Options may share a count, and then the first in list order is returned.
    const MstGacha* FindByLotCnt(int lotCnt) const { return FindFirst(&MstGacha::lotCnt, lotCnt); }
};

}  // namespace morvane
