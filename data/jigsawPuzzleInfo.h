#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/IJsonBasedObject.h"
#include "data/JSonBasedList.h"

namespace morvane {

// The player's state in the jigsaw event: the current sheet, its collected pieces and its rewards.
class jigsawPuzzleInfo : public IJsonBasedObject {
public:
    class Piece : public IJsonBasedObject {
    public:
        bool ParseJSON(const JSONObject& json) override {
            number = json.GetInt("number", 0);
            isNew = json.GetBool("isNew", false);
            return true;
        }

        // Position on the sheet, counted from 1.
        int number = 0;
        // Collected by the last action.
        bool isNew = false;
    };

    class PieceList : public JSonBasedList<Piece> {
    public:
        PieceList() : JSonBasedList("PieceList") {}
    };

    class Reward : public IJsonBasedObject {
    public:
        bool ParseJSON(const JSONObject& json) override {
            rewardType = json.GetInt("rewardType", 0);
            rewardId = json.GetInt("rewardId", 0);
            rewardCnt = json.GetInt("rewardCnt", 0);
            rewardMessage = json.GetString("rewardMessage", "");
            pieceCnt = json.GetInt("pieceCnt", 0);
            return true;
        }

        int rewardType = 0;
        int rewardId = 0;
        int rewardCnt = 0;
        std::string rewardMessage;
        // Collected pieces that earn it.
        int pieceCnt = 0;
    };

    bool ParseJSON(const JSONObject& json) override;

    std::string openDt;
    int noticeId = 0;
    // Pieces collected on the current sheet, of maxCnt.
    int holdCnt = 0;
    int maxCnt = 0;
    int sheetCnt = 0;
    int maxSheetCnt = 0;
    // The member whose picture is being completed, and the card it shows.
    int memberId = 0;
    int cardId = 0;
    // None until a reply carries "pieceList".
    std::optional<PieceList> pieceList;
    int completeType = 0;
    // The interim rewards, then the reward for completing the sheet.
    std::vector<Reward> rewardList;
};

}  // namespace morvane
