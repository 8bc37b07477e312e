/*
 * Reads a stamp deck's id and its five numbered slots, "stampId1" going to entry 0.
 */
#include "data/userStampDeckList.h"

#include "data/RecordFields.h"

namespace morvane {

bool userStampDeck::ParseJSON(const JSONObject& json) {
    deckId = json.GetInt("deckId", 0);
    RecordFields::ReadNumbered(json, stampIdKey, maxStampCnt, stampIds.begin());
    return true;
}

}  // namespace morvane
