/*
 * Reads the rewards for completed bingo lines from JSON and finds one by its line count.
 */
#pragma once

#include <string>

#include "data/IJsonBasedObject.h"
#include "data/JSonBasedList.h"

namespace morvane {

// The reward of a number of completed bingo lines.
class BingoReward : public IJsonBasedObject {
public:
    // Absent keys become 0 or empty text, and the record is still accepted.
    bool ParseJSON(const JSONObject& json) override {
        bingoCnt = json.GetInt("bingoCnt", 0);
        rewardType = json.GetInt("rewardType", 0);
        rewardId = json.GetInt("rewardId", 0);
        rewardCnt = json.GetInt("rewardCnt", 0);
        rewardMessage = json.GetString("rewardMessage", "");
        return true;
    }

    // The line count that earns it.
    int bingoCnt = 0;
    int rewardType = 0;
    int rewardId = 0;
    int rewardCnt = 0;
    std::string rewardMessage;
};

class BingoRewardList : public JSonBasedList<BingoReward> {
public:
    BingoRewardList() : JSonBasedList("BingoRewardList") {}
    // Only an equal count matches: with rewards at 3 and 5 lines, asking for 4 finds none.
    const BingoReward* FindByCnt(int bingoCnt) const { return FindFirst(&BingoReward::bingoCnt, bingoCnt); }
};

}  // namespace morvane
