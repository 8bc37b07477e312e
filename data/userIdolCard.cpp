/*
 * Fills a card from JSON and attaches its own copy of the matching master record, so the master
 * table must be loaded before cards are parsed.
 */
#include "data/userIdolCard.h"

#include "data/MasterData.h"

namespace morvane {

bool userIdolCard::ParseJSON(const JSONObject& json) {
    cardSerialNo = json.GetLong("cardSerialNo", 0);
    cardId = json.GetInt("cardId", 0);
    memberId = json.GetInt("memberId", 0);
    level = json.GetInt("level", 0);
    exp = json.GetInt("exp", 0);
    isNew = json.GetBool("isNew", false);
    // A sent value of 150 becomes 1.5 here and stays 150 in suicidePctgNum.
    suicidePctg = json.GetFloat("suicidePctg", 0) / 100;
    suicidePctgNum = json.GetInt("suicidePctg", 0);
    gpSuicidePctg = json.GetFloat("gpSuicidePctg", 0) / 100;
    boostStatus = json.GetInt("boostStatus", 0);
    const MstIdolCard* master = MasterData::Instance().mstIdolCardList->FindByCardId(cardId);
    mstIdolCard = master ? std::make_shared<const MstIdolCard>(*master) : nullptr;
    return true;
}

}  // namespace morvane
