#pragma once

#include <cstdint>
#include <vector>

#include "core/Protocol.h"
#include "data/userCyalumeDeckList.h"
#include "data/userStampDeckList.h"

namespace morvane::protocol {

// Saves the in-match item decks: the stamp decks and the glow-stick decks, each with the deck in use.
class setIngameItemDeck : public Protocol {
public:
    // The slots of a stamp deck and of a glow-stick deck.
    static constexpr int deckIdCnt = 5;

    setIngameItemDeck() : Protocol("setIngameItemDeck") {}
    // Both deck arrays must be given; empty ones are sent as [].
    bool Create(int32_t stampDeckId, const std::vector<userStampDeck>* stampDecks, int32_t cyalumeDeckId,
                const std::vector<userCyalumeDeck>* cyallumeDecks);

private:
    // The envelope alone would be a request without this command's keys.
    using Protocol::Create;
};

}  // namespace morvane::protocol
