#pragma once

#include <cstdint>

#include "data/JSonBasedList.h"
#include "data/PresentBoxEntry.h"

namespace morvane {

// A present of the player's own present box.
class userPresentBox : public PresentBoxEntry {};

class userPresentBoxList : public JSonBasedList<userPresentBox> {
public:
    userPresentBoxList() : JSonBasedList("userPresentBoxList") {}
    const userPresentBox* FindById(int64_t presentSeq) const {
        return FindFirst<int64_t>(&userPresentBox::presentSeq, presentSeq);
    }
};

}  // namespace morvane
