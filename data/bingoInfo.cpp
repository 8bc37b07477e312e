/*
 * Fills the bingo state from one reply. Plain fields fall back to 0 or empty text when their key
 * is absent, while each of the three lists is replaced only if its key is present and otherwise
 * keeps its earlier content.
 */
#include "data/bingoInfo.h"

#include "data/RecordFields.h"

namespace morvane {

bool bingoInfo::ParseJSON(const JSONObject& json) {
    openDt = json.GetString("openDt", "");
    noticeId = json.GetInt("noticeId", 0);
    numberCnt = json.GetInt("numberCnt", 0);
    bingoCnt = json.GetInt("bingoCnt", 0);
    if (json.HasField("bingoCardList")) {
        bingoCardList.emplace();
        bingoCardList->ParseJSON(json.GetField("bingoCardList"));
    }
    if (json.HasField("numberList")) {
        numberList.emplace();
        for (const auto& element : RecordFields::Elements(json.GetField("numberList"))) {
            // A null element still adds a 0, so positions match the reply.
            numberList->push_back(element ? element->GetInt("number", 0) : 0);
        }
    }
    if (json.HasField("rewardList")) {
        rewardList.emplace();
        rewardList->ParseJSON(json.GetField("rewardList"));
    }
    return true;
}

}  // namespace morvane
