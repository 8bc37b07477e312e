/*
 * Holds cards in list order and finds them by card id, serial number or member; the single lookups
 * give the first match or null.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "data/JSonBasedList.h"
#include "data/userIdolCard.h"

namespace morvane {

class userIdolCardList : public JSonBasedList<userIdolCard> {
public:
    userIdolCardList() : JSonBasedList("userIdolCardList") {}
    const userIdolCard* FindByCardId(int cardId) const { return FindFirst(&userIdolCard::cardId, cardId); }
    // In a deck's list, serial number 0 finds the first empty slot, since empty slots are cards
    // with that number.
    const userIdolCard* FindBySerialNo(int64_t serialNo) const {
        return FindFirst(&userIdolCard::cardSerialNo, serialNo);
    }
    // Every card of the member, in list order (empty when none).
    std::vector<const userIdolCard*> FindByMemberId(int memberId) const {
        return FindAll(&userIdolCard::memberId, memberId);
    }
};

}  // namespace morvane
