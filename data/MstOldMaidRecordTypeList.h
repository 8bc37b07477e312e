/*
 * Pairs each Old Maid record category with its display name and finds a category by its
 * recordType.
 */
#pragma once

#include <string>

#include "data/IJsonBasedObject.h"
#include "data/JSonBasedList.h"

namespace morvane {

// Master record: a category of the Old Maid play records.
class MstOldMaidRecordType : public IJsonBasedObject {
public:
    bool ParseJSON(const JSONObject& json) override {
        recordType = json.GetInt("recordType", 0);
        recordName = json.GetString("recordName", "");
        return true;
    }

    int recordType = 0;
    std::string recordName;
};

class MstOldMaidRecordTypeList : public JSonBasedList<MstOldMaidRecordType> {
public:
    MstOldMaidRecordTypeList() : JSonBasedList("mstOldMaidRecordTypeList") {}
    // The first category of that type, or null when there is none. A row without the key was read
    // as type 0.
    const MstOldMaidRecordType* FindByType(int recordType) const {
        return FindFirst(&MstOldMaidRecordType::recordType, recordType);
    }
};

}  // namespace morvane
