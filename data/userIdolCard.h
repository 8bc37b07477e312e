#pragma once

#include <cstdint>
#include <memory>

#include "data/IJsonBasedObject.h"
#include "data/MstIdolCardList.h"

namespace morvane {

// An idol card the player owns: the card of every card list, deck and card screen. Bonus percentages
// arrive as integers in hundredths of a percent.
class userIdolCard : public IJsonBasedObject {
public:
    bool ParseJSON(const JSONObject& json) override;
    // Every field of the other card; the master record is shared.
    void Copy(const userIdolCard& other) { *this = other; }

    // The owned copy's serial number; 0 = no card (an empty deck slot).
    int64_t cardSerialNo = 0;
    int cardId = 0;
    int memberId = 0;
    int level = 0;
    int exp = 0;
    bool isNew = false;
    // The bonus in percent, and the same bonus in hundredths of a percent for the deck bonus sums.
    float suicidePctg = 0;
    int suicidePctgNum = 0;
    float gpSuicidePctg = 0;
    // 0 outside the card's bonus period; 2 marks the super bonus when the master card allows one.
    int boostStatus = 0;
    // The master record of cardId at parse time, or null when the table lacks it. Held by value so
    // that it outlives a refill of the master table.
    std::shared_ptr<const MstIdolCard> mstIdolCard;
};

}  // namespace morvane
