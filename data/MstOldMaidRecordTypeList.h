#pragma once

#include "data/MstGameRecordTypeList.h"

namespace morvane {

// Master record: a category of the Old Maid play records (the fields of the mahjong ones).
class MstOldMaidRecordType : public MstGameRecordType {};

class MstOldMaidRecordTypeList : public JSonBasedList<MstOldMaidRecordType> {
public:
    MstOldMaidRecordTypeList() : JSonBasedList("mstOldMaidRecordTypeList") {}
    const MstOldMaidRecordType* FindByType(int recordType) const {
        return FindFirst(&MstOldMaidRecordType::recordType, recordType);
    }
};

}  // namespace morvane
