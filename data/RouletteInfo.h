#pragma once

#include <string>
#include <vector>

#include "core/JSONObject.h"
#include "data/IJsonBasedObject.h"

namespace morvane {

// The player's state in the roulette event: one wheel per bet.
class RouletteInfo : public IJsonBasedObject {
public:
    class BetReward : public IJsonBasedObject {
    public:
        class Reward : public IJsonBasedObject {
        public:
            bool ParseJSON(const JSONObject& json) override {
                rewardType = json.GetInt("rewardType", 0);
                rewardId = json.GetInt("rewardId", 0);
                rewardCnt = json.GetInt("rewardCnt", 0);
                prob = json.GetInt("prob", 0);
                discription = json.GetString("discription", "");
                return true;
            }

            // 0 is a miss.
            int rewardType = 0;
            int rewardId = 0;
            int rewardCnt = 0;
            // The reward's weight: its chance is prob over the sum of prob on the wheel.
            int prob = 0;
            std::string discription;
        };

        bool ParseJSON(const JSONObject& json) override;

        // The bet this wheel belongs to.
        int betCnt = 0;
        std::vector<Reward> rewardList;
    };

    bool ParseJSON(const JSONObject& json) override;

    std::string openDt;
    int noticeId = 0;
    int chipCnt = 0;
    std::vector<BetReward> betRewardList;
};

}  // namespace morvane
