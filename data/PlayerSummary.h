#pragma once

#include <string>

#include "core/JSONObject.h"

namespace morvane {

// The ten fields with which every friend, request, suggestion, search hit and inviter describes
// another player.
class PlayerSummary {
public:
    // The player's public user id, shown, searched and compared as text.
    std::string userId;
    std::string playerName;
    int playerRank = 0;
    // A userData::USER_TYPE value.
    int userType = 0;
    // The player's favourite member and card, icon and title.
    int memberId = 0;
    int cardId = 0;
    int iconId = 0;
    int syogoId = 0;
    // Achievement count shown with the title.
    int syogoCnt = 0;
    // When the player last played, as display text.
    std::string lastPlayMsg;

protected:
    void ReadSummary(const JSONObject& json) {
        userId = json.GetString("userId", "");
        playerName = json.GetString("playerName", "");
        playerRank = json.GetInt("playerRank", 0);
        userType = json.GetInt("userType", 0);
        memberId = json.GetInt("memberId", 0);
        cardId = json.GetInt("cardId", 0);
        iconId = json.GetInt("iconId", 0);
        syogoId = json.GetInt("syogoId", 0);
        syogoCnt = json.GetInt("syogoCnt", 0);
        lastPlayMsg = json.GetString("lastPlayMsg", "");
    }
};

}  // namespace morvane
