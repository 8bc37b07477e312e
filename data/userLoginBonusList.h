#pragma once

#include "data/JSonBasedList.h"
#include "data/LoginBonusDay.h"

namespace morvane {

// One day of the login bonus calendar.
class userLoginBonus : public LoginBonusDay {};

class userLoginBonusList : public JSonBasedList<userLoginBonus> {
public:
    userLoginBonusList() : JSonBasedList("userLoginBonusList") {}
};

}  // namespace morvane
