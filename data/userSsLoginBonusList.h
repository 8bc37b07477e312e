#pragma once

#include "data/JSonBasedList.h"
#include "data/LoginBonusDay.h"

namespace morvane {

// One day of the subscriber login bonus calendar.
class userSsLoginBonus : public LoginBonusDay {};

class userSsLoginBonusList : public JSonBasedList<userSsLoginBonus> {
public:
    userSsLoginBonusList() : JSonBasedList("userSsLoginBonusList") {}
};

}  // namespace morvane
