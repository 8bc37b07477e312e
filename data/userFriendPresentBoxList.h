/*
 * Holds presents sent by friends in a list searched by presentSeq; the entries add nothing to
 * their base class.
 */
#pragma once

#include <cstdint>

#include "data/JSonBasedList.h"
#include "data/PresentBoxEntry.h"

namespace morvane {

// A present sent by a friend.
class userFriendPresentBox : public PresentBoxEntry {};

class userFriendPresentBoxList : public JSonBasedList<userFriendPresentBox> {
public:
    userFriendPresentBoxList() : JSonBasedList("userFriendPresentBoxList") {}
    // The key is 64 bits wide, and its type is named because presentSeq is inherited.
    const userFriendPresentBox* FindById(int64_t presentSeq) const {
        return FindFirst<int64_t>(&userFriendPresentBox::presentSeq, presentSeq);
    }
};

}  // namespace morvane
