/*
 * Fills a card deck from a reply object and makes independent copies, taking the cards over one at
 * a time in slot order.
 */
#include "data/userIdolCardDeck.h"

#include "data/RecordFields.h"

namespace morvane {

bool userIdolCardDeck::ParseJSON(const JSONObject& json) {
    cardDeckId = json.GetInt("cardDeckId", 0);
    deckType = json.GetInt("deckType", 0);
    oshiCardSerialNo = json.GetLong("oshiCardSerialNo", 0);
    memberId = json.GetInt("memberId", 0);
    if (json.HasField("userIdolCardList")) {
        // Starts from a new empty list, so parsing the same deck again does not append to its old
        // slots.
        userIdolCardList.emplace();
        for (const auto& element : RecordFields::Elements(json.GetField("userIdolCardList"))) {
            userIdolCard card;
            // The server sends an empty slot as null.
            if (element && !element->IsNull()) card.ParseJSON(*element);
            // Pushed for a null element too, so positions stay true: [{"cardSerialNo":1},null]
            // gives two slots, the second a default card.
            userIdolCardList->push_back(std::move(card));
        }
    }
    return true;
}

void userIdolCardDeck::Copy(const userIdolCardDeck& other) {
    cardDeckId = other.cardDeckId;
    deckType = other.deckType;
    oshiCardSerialNo = other.oshiCardSerialNo;
    memberId = other.memberId;
    // Emplaced before the check, so copying a deck that has no list yields an empty list, not an
    // unset one.
    userIdolCardList.emplace();
    if (!other.userIdolCardList) return;
    userIdolCardList->reserve(other.userIdolCardList->size());
    for (const userIdolCard& card : *other.userIdolCardList) userIdolCardList->push_back(card);
}

}  // namespace morvane
