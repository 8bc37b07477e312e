#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/IJsonBasedObject.h"

namespace morvane {

// The player's mahjong play record of one kind. The averages and rates are display texts as the server
// formats them.
class userGameRecord : public IJsonBasedObject {
public:
    // Games whose placings the record keeps, newest first as the keys number them.
    static constexpr int pastRankCnt = 10;

    class yaku {
    public:
        // A yaku id of the yaku table.
        int id = 0;
        // How often it was won.
        int cnt = 0;
    };

    bool ParseJSON(const JSONObject& json) override;
    // How often the yaku was won; 0 when the record has no yaku list or no entry for it.
    int GetYakuCnt(int id) const;

    // 1 all games, 2 single play, 3 online play.
    int recordType = 0;
    int playCnt = 0;
    std::string avePoint;
    // Average score in the two online point settings.
    std::string avePointHeart1;
    std::string avePointHeart2;
    std::string ave1st;
    std::string ave2nd;
    std::string ave3rd;
    std::string ave4th;
    std::string aveRank;
    std::string aveWinCnt;
    std::string aveReachWinCnt;
    std::string aveTsumoWinCnt;
    std::string aveRonWinCnt;
    std::string aveAgariDoraCnt;
    std::string aveAgariHanCnt;
    std::string aveAgariJunmeCnt;
    std::string aveHoujuCnt;
    std::string aveRearchCnt;
    std::string aveTobiCnt;
    std::string aveFuroCnt;
    std::string aveRyukokuCnt;
    int maxDoraCnt = 0;
    int yakumanCnt = 0;
    // Longest run of first places.
    int maxStraightRank1Cnt = 0;
    // Placings of the recent games ("pastPlayRank1" first); 0 = no game.
    std::vector<int> pastRankList;
    // None until a reply carries "yakuList".
    std::optional<std::vector<yaku>> yakuList;
};

}  // namespace morvane
