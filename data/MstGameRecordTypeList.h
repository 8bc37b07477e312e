/*
 * Maps the record types of the play statistics to their names, read from a JSON array.
 */
#pragma once

#include <string>

#include "data/IJsonBasedObject.h"
#include "data/JSonBasedList.h"

namespace morvane {

// Master record: a category of the mahjong play records.
class MstGameRecordType : public IJsonBasedObject {
public:
    bool ParseJSON(const JSONObject& json) override {
        recordType = json.GetInt("recordType", 0);
        recordName = json.GetString("recordName", "");
        return true;
    }

    int recordType = 0;
    std::string recordName;
};

class MstGameRecordTypeList : public JSonBasedList<MstGameRecordType> {
public:
    MstGameRecordTypeList() : JSonBasedList("mstGameRecordTypeList") {}
    // The type serves as the row's id; the first match wins and an unknown type gives null, so a
    // name needs a check first.
    const MstGameRecordType* FindByType(int recordType) const {
        return FindFirst(&MstGameRecordType::recordType, recordType);
    }
};

}  // namespace morvane
