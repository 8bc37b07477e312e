#pragma once

#include <string>

#include "core/JSONObject.h"
#include "data/IJsonBasedObject.h"

namespace morvane {

// The player's state in the high & low event.
class highLowInfo : public IJsonBasedObject {
public:
    bool ParseJSON(const JSONObject& json) override {
        openDt = json.GetString("openDt", "");
        noticeId = json.GetInt("noticeId", 0);
        chipCnt = json.GetInt("chipCnt", 0);
        consecutiveWinCnt = json.GetInt("consecutiveWinCnt", 0);
        payBackCnt = json.GetInt("payBackCnt", 0);
        return true;
    }

    std::string openDt;
    int noticeId = 0;
    int chipCnt = 0;
    // Current winning streak.
    int consecutiveWinCnt = 0;
    // Winnings that can be taken.
    int payBackCnt = 0;
};

}  // namespace morvane
