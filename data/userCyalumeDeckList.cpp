/*
 * Reads a deck's id and its numbered slot keys: cyalumeId1 fills entry 0, cyalumeId5 entry 4.
 */
#include "data/userCyalumeDeckList.h"

#include "data/RecordFields.h"

namespace morvane {

bool userCyalumeDeck::ParseJSON(const JSONObject& json) {
    cyalumeDeckId = json.GetInt("cyalumeDeckId", 0);
    RecordFields::ReadNumbered(json, cyalumeIdKey, maxCyalumeCnt, cyalumeIds.begin());
    return true;
}

}  // namespace morvane
