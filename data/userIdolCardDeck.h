#pragma once

#include <cstdint>
#include <optional>

#include "data/IJsonBasedObject.h"
#include "data/userIdolCardList.h"

namespace morvane {

// A card deck: its favourite card and its slots in order.
class userIdolCardDeck : public IJsonBasedObject {
public:
    bool ParseJSON(const JSONObject& json) override;
    // An independent copy: the deck editor changes copies and never the decks of the reply.
    void Copy(const userIdolCardDeck& other);

    int cardDeckId = 0;
    // 1 normal deck, 2 extra deck.
    int deckType = 0;
    int64_t oshiCardSerialNo = 0;
    // Member of the favourite card.
    int memberId = 0;
    // One card per slot, an empty slot as a card with serial number 0; none until a reply carries the
    // key. Filled card by card: it keeps no JSON value and is never saved.
    std::optional<morvane::userIdolCardList> userIdolCardList;
};

}  // namespace morvane
