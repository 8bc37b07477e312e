/*
 * Fills a ranking entry from JSON and works out whether it belongs to the logged-in player.
 */
#include "data/RankingPlayerEntry.h"

#include "core/GameData.h"
#include "core/JSONObject.h"

namespace morvane {

bool RankingPlayerEntry::ParseJSON(const JSONObject& json) {
    ranking = json.GetInt("ranking", 0);
    userId = json.GetInt("userId", 0);
    playerName = json.GetString("playerName", "");
    userType = json.GetInt("userType", 0);
    iconId = json.GetInt("iconId", 0);
    syogoId = json.GetInt("syogoId", 0);
    syogoCnt = json.GetInt("syogoCnt", 0);
    memberId = json.GetInt("memberId", 0);
    point = json.GetLong("point", 0);
    // Needs userId read above, and compares it once: a later change of GameData's userId does not
    // update the flag.
    isSelf = userId == GameData::Instance().userId;
    return true;
}

}  // namespace morvane
