#pragma once

#include <string>
#include <vector>

#include "data/IJsonBasedObject.h"
#include "data/JSonBasedList.h"

namespace morvane {

// One idol card of the master table.
class MstIdolCard : public IJsonBasedObject {
public:
    bool ParseJSON(const JSONObject& json) override {
        cardId = json.GetInt("cardId", 0);
        cardName = json.GetString("cardName", "");
        memberId = json.GetInt("memberId", 0);
        costumeId = json.GetInt("costumeId", 0);
        rarityType = json.GetInt("rarityType", 0);
        levelUpType = json.GetInt("levelUpType", 0);
        beforeEvolveCardId = json.GetInt("beforeEvolveCardId", 0);
        maxLevel = json.GetInt("maxLevel", 0);
        superBoostPctg = json.GetInt("superBoostPctg", 0);
        baseSuicidePctg = json.GetInt("baseSuicidePctg", 0);
        superBoostPeriod = json.GetString("superBoostPeriod", "");
        sucidePeriod = json.GetString("sucidePeriod", "");
        takingWay = json.GetString("takingWay", "");
        seasonId = json.GetInt("seasonId", 0);
        isBirthdayCard = json.GetBool("isBirthdayCard", false);
        isSuperBoostCard = json.GetBool("isSuperBoostCard", false);
        return true;
    }

    int cardId = 0;
    std::string cardName;
    int memberId = 0;
    // Costume shared with the icons of that costume.
    int costumeId = 0;
    int rarityType = 0;
    // Key of the level curve in MstIdolCardLevelUp.
    int levelUpType = 0;
    // The card this one evolved from; 0 for none.
    int beforeEvolveCardId = 0;
    int maxLevel = 0;
    int superBoostPctg = 0;
    int baseSuicidePctg = 0;
    std::string superBoostPeriod;
    std::string sucidePeriod;
    std::string takingWay;
    int seasonId = 0;
    bool isBirthdayCard = false;
    bool isSuperBoostCard = false;
};

class MstIdolCardList : public JSonBasedList<MstIdolCard> {
public:
    MstIdolCardList() : JSonBasedList("mstIdolCardList") {}
    // The first card with the id, or null.
    const MstIdolCard* FindByCardId(int cardId) const { return FindFirst(&MstIdolCard::cardId, cardId); }
    // Every card of the member, in table order (empty when none).
    std::vector<const MstIdolCard*> FindByMemberId(int memberId) const {
        return FindAll(&MstIdolCard::memberId, memberId);
    }
};

}  // namespace morvane
