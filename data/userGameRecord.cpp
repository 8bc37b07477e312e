/*
 * Fills a play record from one JSON object and looks up yaku counts in it. A parse overwrites
 * every field except the yaku list, which stays when the key is absent.
 */
#include "data/userGameRecord.h"

#include <iterator>

#include "data/RecordFields.h"

namespace morvane {

bool userGameRecord::ParseJSON(const JSONObject& json) {
    recordType = json.GetInt("recordType", 0);
    playCnt = json.GetInt("playCnt", 0);
    // Paired with keys by index, so both tables must keep the same order; the static_assert
    // compares their lengths only.
    std::string* const texts[] = {
        &avePoint,       &avePointHeart1, &avePointHeart2,  &ave1st,         &ave2nd,
        &ave3rd,         &ave4th,         &aveRank,         &aveWinCnt,      &aveReachWinCnt,
        &aveTsumoWinCnt, &aveRonWinCnt,   &aveAgariDoraCnt, &aveAgariHanCnt, &aveAgariJunmeCnt,
        &aveHoujuCnt,    &aveRearchCnt,   &aveTobiCnt,      &aveFuroCnt,     &aveRyukokuCnt,
    };
    static constexpr const char* keys[] = {
        "avePoint",       "avePointHeart1", "avePointHeart2",  "ave1st",         "ave2nd",
        "ave3rd",         "ave4th",         "aveRank",         "aveWinCnt",      "aveReachWinCnt",
        "aveTsumoWinCnt", "aveRonWinCnt",   "aveAgariDoraCnt", "aveAgariHanCnt", "aveAgariJunmeCnt",
        "aveHoujuCnt",    "aveRearchCnt",   "aveTobiCnt",      "aveFuroCnt",     "aveRyukokuCnt",
    };
    static_assert(std::size(keys) == std::size(texts));
    for (size_t i = 0; i < std::size(keys); ++i) *texts[i] = json.GetString(keys[i], "");
    maxDoraCnt = json.GetInt("maxDoraCnt", 0);
    yakumanCnt = json.GetInt("yakumanCnt", 0);
    maxStraightRank1Cnt = json.GetInt("maxStraightRank1Cnt", 0);
    if (json.HasField("yakuList")) {
        // Starts a new empty list, so entries from an earlier parse do not mix with the new ones.
        yakuList.emplace();
        for (const auto& element : RecordFields::Elements(json.GetField("yakuList"))) {
            // A null element still adds an entry, with id 0 and count 0.
            yakuList->push_back(element ? yaku{element->GetInt("id", 0), element->GetInt("cnt", 0)} : yaku{});
        }
    }
    // Sizes the list to ten zeros first, because the read below writes through an iterator and
    // cannot grow it.
    pastRankList.assign(pastRankCnt, 0);
    RecordFields::ReadNumbered(json, "pastPlayRank{0}", pastRankCnt, pastRankList.begin());
    return true;
}

int userGameRecord::GetYakuCnt(int id) const {
    if (!yakuList) return 0;
    for (const yaku& entry : *yakuList) {
        // With duplicate ids the first entry counts; they are not summed.
        if (entry.id == id) return entry.cnt;
    }
    return 0;
}

}  // namespace morvane
