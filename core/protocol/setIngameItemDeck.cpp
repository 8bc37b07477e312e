#include "core/protocol/setIngameItemDeck.h"

#include <memory>

#include "data/RecordFields.h"

namespace morvane::protocol {

namespace {

static_assert(userStampDeck::maxStampCnt >= setIngameItemDeck::deckIdCnt &&
              userCyalumeDeck::maxCyalumeCnt >= setIngameItemDeck::deckIdCnt);

// One array entry per deck: its id, then its slots under the numbered keys of the pattern.
template <class Deck, class Ids>
std::unique_ptr<JSONObject> DeckList(const std::vector<Deck>& decks, const char* idKey, int Deck::*id,
                                     Ids Deck::*ids, const char* slotPattern) {
    auto list = std::make_unique<JSONObject>(JSONObject::Type::ARRAY);
    for (const Deck& deck : decks) {
        auto jo = std::make_unique<JSONObject>(JSONObject::Type::OBJECT);
        jo->AddField(idKey, deck.*id);
        for (int slot = 0; slot < setIngameItemDeck::deckIdCnt; ++slot) {
            jo->AddField(RecordFields::FormatKey(slotPattern, slot + 1), (deck.*ids)[slot]);
        }
        list->Add(std::move(jo));
    }
    return list;
}

}  // namespace

bool setIngameItemDeck::Create(int32_t stampDeckId, const std::vector<userStampDeck>* stampDecks,
                               int32_t cyalumeDeckId, const std::vector<userCyalumeDeck>* cyallumeDecks) {
    if (!stampDecks || !cyallumeDecks) return false;
    return Protocol::Create() && joRequest->AddField("stampDeckId", stampDeckId) &&
           joRequest->AddField("userStampDeckList",
                               DeckList(*stampDecks, "deckId", &userStampDeck::deckId,
                                        &userStampDeck::stampIds, userStampDeck::stampIdKey)) &&
           joRequest->AddField("cyalumeDeckId", cyalumeDeckId) &&
           joRequest->AddField("userCyalumeDeckList",
                               DeckList(*cyallumeDecks, "cyalumeDeckId", &userCyalumeDeck::cyalumeDeckId,
                                        &userCyalumeDeck::cyalumeIds, userCyalumeDeck::cyalumeIdKey));
}

}  // namespace morvane::protocol
