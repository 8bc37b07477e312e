/*
 * Reads the jigsaw state and merges two reply keys, "rewardList" and the single "reward", into one
 * reward list. The list is rebuilt on each parse, while pieces stay as they were if their key is
 * absent.
 */
#include "data/jigsawPuzzleInfo.h"

#include "data/RecordFields.h"

namespace morvane {

bool jigsawPuzzleInfo::ParseJSON(const JSONObject& json) {
    openDt = json.GetString("openDt", "");
    noticeId = json.GetInt("noticeId", 0);
    holdCnt = json.GetInt("holdCnt", 0);
    maxCnt = json.GetInt("maxCnt", 0);
    sheetCnt = json.GetInt("sheetCnt", 0);
    maxSheetCnt = json.GetInt("maxSheetCnt", 0);
    memberId = json.GetInt("memberId", 0);
    cardId = json.GetInt("cardId", 0);
    if (json.HasField("pieceList")) {
        pieceList.emplace();
        pieceList->ParseJSON(json.GetField("pieceList"));
    }
    completeType = json.GetInt("completeType", 0);
    rewardList = RecordFields::Records<Reward>(json.GetField("rewardList"));
    if (const JSONObject* complete = RecordFields::Value(json, "reward")) {
        Reward reward;
        reward.ParseJSON(*complete);
        // Whatever the server says, the completion reward is earned by the whole sheet.
        reward.pieceCnt = maxCnt;
        // Appended last, with maxCnt already read above: on a 9-piece sheet its pieceCnt is 9.
        rewardList.push_back(std::move(reward));
    }
    return true;
}

}  // namespace morvane
