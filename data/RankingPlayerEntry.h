#pragma once

#include <cstdint>
#include <string>

#include "data/IJsonBasedObject.h"

namespace morvane {

// An entry of a player ranking: the fields shared by the first hundred and the page around the player.
class RankingPlayerEntry : public IJsonBasedObject {
public:
    // Reads the entry and marks it as the logged-in player's own when the ids match.
    bool ParseJSON(const JSONObject& json) override;

    int ranking = 0;
    int userId = 0;
    std::string playerName;
    int userType = 0;
    int iconId = 0;
    int syogoId = 0;
    int syogoCnt = 0;
    int memberId = 0;
    int64_t point = 0;
    // Not sent: the entry is the logged-in player's.
    bool isSelf = false;
};

}  // namespace morvane
