/*
 * Fills an Old Maid match result from server JSON: the shared part first, then the four places,
 * then the rank list.
 */
#include "babanuki/model/GameResult.h"

namespace morvane::babanuki {

bool GameResult::ParseJSON(const JSONObject& json) {
    GameResultBase::ParseJSON(json);
    static constexpr const char* kRankingKeys[4] = {"ranking1stIndex", "ranking2ndIndex", "ranking3rdIndex",
                                                    "ranking4thIndex"};
    for (size_t i = 0; i < 4; ++i) rankingIndex[i] = json.GetInt(kRankingKeys[i], 0);
    if (const JSONObject* list = json.GetField("playerRankList")) {
        for (int i = 0; i < list->Count(); ++i) {
            // A null element ends the list: with three entries and the second one null, only the
            // first is stored.
            const JSONObject* e = (*list)[i];
            if (!e) break;
            playerRankList.push_back(
                {e->GetInt("playerRank", 0), e->GetInt("exp", 0), e->GetInt("maxExp", 0)});
        }
    }
    return true;
}

}  // namespace morvane::babanuki
