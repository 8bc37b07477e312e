#pragma once

#include <string>
#include <vector>

#include "data/IJsonBasedObject.h"

namespace morvane {

// The player's Old Maid play record of one kind; the rates are display texts.
class userOldMaidRecord : public IJsonBasedObject {
public:
    static constexpr int pastRankCnt = 10;

    bool ParseJSON(const JSONObject& json) override;

    // 1 all games, 2 single play, 3 online play.
    int recordType = 0;
    int playCnt = 0;
    std::string ave1st;
    std::string ave2nd;
    std::string ave3rd;
    std::string ave4th;
    std::string aveRank;
    int useHeartCnt = 0;
    int maxStraightRank1Cnt = 0;
    // Times the joker was drawn.
    int jokerCnt = 0;
    // Shuffle and joker-glasses items used.
    int shuffleCnt = 0;
    int jokerGlassesCnt = 0;
    // Placings of the recent games ("pastPlayRank1" first); 0 = no game.
    std::vector<int> pastRankList;
};

}  // namespace morvane
