#pragma once

#include "data/JSonBasedList.h"
#include "data/MstDebugTsumikomiList.h"

namespace morvane {

// A preset stacked deck for Old Maid tests; the fields of a stacked wall. No reply fills this list.
class MstDebugOldMaidTsumikomi : public MstDebugTsumikomi {};

class MstDebugOldMaidTsumikomiList : public JSonBasedList<MstDebugOldMaidTsumikomi> {
public:
    MstDebugOldMaidTsumikomiList() : JSonBasedList("mstDebugOldMaidTsumikomiList") {}
    const MstDebugOldMaidTsumikomi* FindById(int tsumikomiId) const {
        return FindFirst<int>(&MstDebugOldMaidTsumikomi::tsumikomiId, tsumikomiId);
    }
};

}  // namespace morvane
