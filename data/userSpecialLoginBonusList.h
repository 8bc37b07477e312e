#pragma once

#include <optional>
#include <vector>

#include "data/IJsonBasedObject.h"
#include "data/JSonBasedList.h"
#include "data/LoginBonusDay.h"

namespace morvane {

// One special login bonus with its calendar days.
class userSpecialLoginBonus : public IJsonBasedObject {
public:
    class Bonus : public LoginBonusDay {};

    // None without "bonusList".
    bool ParseJSON(const JSONObject& json) override;

    std::optional<std::vector<Bonus>> bonusList;
};

class userSpecialLoginBonusList : public JSonBasedList<userSpecialLoginBonus> {
public:
    userSpecialLoginBonusList() : JSonBasedList("userSpecialLoginBonusList") {}
};

}  // namespace morvane
