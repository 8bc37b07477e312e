/*
 * Reads one play record, taking the rates as ready texts and the recent placings from numbered
 * keys.
 */
#include "data/userOldMaidRecord.h"

#include "data/RecordFields.h"

namespace morvane {

bool userOldMaidRecord::ParseJSON(const JSONObject& json) {
    recordType = json.GetInt("recordType", 0);
    playCnt = json.GetInt("playCnt", 0);
    ave1st = json.GetString("ave1st", "");
    ave2nd = json.GetString("ave2nd", "");
    ave3rd = json.GetString("ave3rd", "");
    ave4th = json.GetString("ave4th", "");
    aveRank = json.GetString("aveRank", "");
    useHeartCnt = json.GetInt("useHeartCnt", 0);
    maxStraightRank1Cnt = json.GetInt("maxStraightRank1Cnt", 0);
    jokerCnt = json.GetInt("jokerCnt", 0);
    shuffleCnt = json.GetInt("shuffleCnt", 0);
    jokerGlassesCnt = json.GetInt("jokerGlassesCnt", 0);
    // Sized before the read, which writes through an iterator and cannot grow the vector.
    // "pastPlayRank1" lands in entry 0 and "pastPlayRank10" in entry 9.
    pastRankList.assign(pastRankCnt, 0);
    RecordFields::ReadNumbered(json, "pastPlayRank{0}", pastRankCnt, pastRankList.begin());
    return true;
}

}  // namespace morvane
