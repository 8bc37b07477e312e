/*
 * Holds the play records in a list searched by recordType, so looking up 3 gives the online play
 * record.
 */
#pragma once

#include "data/JSonBasedList.h"
#include "data/userGameRecord.h"

namespace morvane {

class userGameRecordList : public JSonBasedList<userGameRecord> {
public:
    userGameRecordList() : JSonBasedList("userGameRecordList") {}
    const userGameRecord* FindById(int recordType) const {
        return FindFirst(&userGameRecord::recordType, recordType);
    }
};

}  // namespace morvane
