/*
 * Defines the stacked-wall record and its list; the Old Maid record derives from it without
 * additions, so a key read here is read there too.
 */
#pragma once

#include <string>

#include "data/IJsonBasedObject.h"
#include "data/JSonBasedList.h"

namespace morvane {

// A preset stacked wall for mahjong tests. No reply fills this list.
class MstDebugTsumikomi : public IJsonBasedObject {
public:
    bool ParseJSON(const JSONObject& json) override {
        tsumikomiId = json.GetInt("tsumikomiId", 0);
        tsumikomiName = json.GetString("tsumikomiName", "");
        return true;
    }

    int tsumikomiId = 0;
    std::string tsumikomiName;
};

class MstDebugTsumikomiList : public JSonBasedList<MstDebugTsumikomi> {
public:
    MstDebugTsumikomiList() : JSonBasedList("mstDebugTsumikomiList") {}
    // The value type is deduced here, whereas the derived Old Maid list has to name it.
    const MstDebugTsumikomi* FindById(int tsumikomiId) const {
        return FindFirst(&MstDebugTsumikomi::tsumikomiId, tsumikomiId);
    }
};

}  // namespace morvane
