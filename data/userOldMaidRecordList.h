/*
 * Holds the Old Maid records and finds one by its kind, so recordType serves as the id.
 */
#pragma once

#include "data/JSonBasedList.h"
#include "data/userOldMaidRecord.h"

namespace morvane {

class userOldMaidRecordList : public JSonBasedList<userOldMaidRecord> {
public:
    userOldMaidRecordList() : JSonBasedList("userOldMaidRecordList") {}
    const userOldMaidRecord* FindById(int recordType) const {
        return FindFirst(&userOldMaidRecord::recordType, recordType);
    }
};

}  // namespace morvane
