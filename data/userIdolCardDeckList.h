/*
 * Holds the player's decks and looks them up by id or by type, giving null when no deck matches.
 */
#pragma once

#include "data/JSonBasedList.h"
#include "data/userIdolCardDeck.h"

namespace morvane {

class userIdolCardDeckList : public JSonBasedList<userIdolCardDeck> {
public:
    userIdolCardDeckList() : JSonBasedList("userIdolCardDeckList") {}
    // The pointer leads into this list, so it must not be kept longer than the list itself.
    const userIdolCardDeck* FindById(int cardDeckId) const {
        return FindFirst(&userIdolCardDeck::cardDeckId, cardDeckId);
    }
    // The first deck of the type.
    const userIdolCardDeck* FindByDeckType(int deckType) const {
        return FindFirst(&userIdolCardDeck::deckType, deckType);
    }
};

}  // namespace morvane
