#pragma once

#include <string>

#include "core/JSONObject.h"
#include "data/IJsonBasedObject.h"

namespace morvane {

// The player's state in the grand prix event.
class gpInfo : public IJsonBasedObject {
public:
    bool ParseJSON(const JSONObject& json) override {
        title = json.GetString("title", "");
        openDt = json.GetString("openDt", "");
        ownRanking = json.GetInt("ownRanking", 0);
        totalGpPoint = json.GetInt("totalGpPoint", 0);
        noticeId = json.GetInt("noticeId", 0);
        gpTokkoCardName = json.GetString("gpTokkoCardName", "");
        classType = json.GetInt("classType", 0);
        cheeringMsg = json.GetString("cheeringMsg", "");
        gpDecItemCnt = json.GetInt("gpDecItemCnt", 0);
        canUseGpDecItem = json.GetBool("canUseGpDecItem", false);
        classPt = json.GetInt("classPt", 0);
        nextClassPt = json.GetInt("nextClassPt", 0);
        endGpEventRemainSec = json.GetInt("endGpEventRemainSec", 0);
        return true;
    }

    std::string title;
    // The event period as display text.
    std::string openDt;
    int ownRanking = 0;
    int totalGpPoint = 0;
    // The event notice that describes the event.
    int noticeId = 0;
    // Name of the card that gives the event's bonus.
    std::string gpTokkoCardName;
    int classType = 0;
    std::string cheeringMsg;
    // Owned items that stop point loss.
    int gpDecItemCnt = 0;
    bool canUseGpDecItem = false;
    int classPt = 0;
    int nextClassPt = 0;
    int endGpEventRemainSec = 0;
};

}  // namespace morvane
