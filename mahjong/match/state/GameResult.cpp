/*
 * Turns the end-of-match JSON into four place-ordered seats with their points and a list of rank
 * progress entries, after the base class has read its share.
 */
#include "mahjong/match/state/GameResult.h"

#include <string>

#include "mahjong/rules/MJLogicSys.h"

namespace morvane::mahjong {

bool GameResult::ParseJSON(const JSONObject& json) {
    GameResultBase::ParseJSON(json);
    static const char* kPlaces[4] = {"1st", "2nd", "3rd", "4th"};
    for (int p = 0; p < 4; ++p) {
        const std::string place = kPlaces[p];
        int seat = json.GetInt("ranking" + place + "Index", 0);
        // The result names seats of the table only; any other number reads as the default seat.
        if (seat < 0 || seat > 3) seat = 0;
        seatIndexes[p] = seat;
        // The fallback indexes STATUS_SCORE, so the range check must come first: a place naming
        // seat 9 falls back to the score of seat 0.
        points[p] = json.GetInt("ranking" + place + "Tenbo", MJLogicSys::STATUS_SCORE[seat]);
    }
    if (const JSONObject* list = json.GetField("playerRankList"); list && list->IsArray()) {
        for (int i = 0; i < list->Count(); ++i) {
            const JSONObject* e = (*list)[i];
            if (!e) continue;
            playerRankList.push_back(
                {e->GetInt("playerRank", 0), e->GetInt("exp", 0), e->GetInt("maxExp", 0)});
        }
    }
    return true;
}

}  // namespace morvane::mahjong
