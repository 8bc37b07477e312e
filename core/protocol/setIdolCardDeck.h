#pragma once

#include <cstdint>

#include "core/Protocol.h"
#include "data/userIdolCardDeckList.h"

namespace morvane::protocol {

// Saves the locally changed card decks and the deck to use from now on.
class setIdolCardDeck : public Protocol {
public:
    setIdolCardDeck() : Protocol("setIdolCardDeck") {}
    // Null or empty decks send the deck id alone; a deck with fewer than five slots cannot be sent.
    bool Create(int32_t setCardDeckId, const userIdolCardDeckList* decks);

private:
    // The envelope alone would be a request without this command's keys.
    using Protocol::Create;
};

}  // namespace morvane::protocol
