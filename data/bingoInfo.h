#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/BingoCardList.h"
#include "data/BingoRewardList.h"
#include "data/IJsonBasedObject.h"

namespace morvane {

// The player's state in the bingo event. The three lists are none until a reply carries their keys.
class bingoInfo : public IJsonBasedObject {
public:
    bool ParseJSON(const JSONObject& json) override;

    std::string openDt;
    int noticeId = 0;
    // How many bingo numbers the player holds.
    int numberCnt = 0;
    // Completed lines of the card.
    int bingoCnt = 0;
    std::optional<BingoCardList> bingoCardList;
    // The numbers the player holds, in reply order.
    std::optional<std::vector<int>> numberList;
    std::optional<BingoRewardList> rewardList;
};

}  // namespace morvane
