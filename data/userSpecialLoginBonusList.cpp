/*
 * Reads the days of a special login bonus, keeping a missing "bonusList" distinct from an empty
 * one.
 */
#include "data/userSpecialLoginBonusList.h"

#include "data/RecordFields.h"

namespace morvane {

bool userSpecialLoginBonus::ParseJSON(const JSONObject& json) {
    if (!json.HasField("bonusList")) return true;
    bonusList = RecordFields::Records<Bonus>(json.GetField("bonusList"));
    return true;
}

}  // namespace morvane
