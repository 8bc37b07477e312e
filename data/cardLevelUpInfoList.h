#pragma once

#include "data/JSonBasedList.h"
#include "data/cardLevelUpInfo.h"

namespace morvane {

class cardLevelUpInfoList : public JSonBasedList<cardLevelUpInfo> {
public:
    cardLevelUpInfoList() : JSonBasedList("cardLevelUpInfoList") {}
    // The first result of the card.
    const cardLevelUpInfo* FindById(int cardId) const { return FindFirst(&cardLevelUpInfo::cardId, cardId); }
    // The first result, among those that evolved, whose evolved card is cardId.
    const cardLevelUpInfo* FindByEvolveId(int cardId) const {
        for (const cardLevelUpInfo& info : *this) {
            if (info.evolveCardInfo && info.evolveCardInfo->cardId == cardId) return &info;
        }
        return nullptr;
    }
};

}  // namespace morvane
