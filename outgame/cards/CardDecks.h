#pragma once

#include <cstdint>
#include <vector>

#include "core/GameData.h"
#include "data/userIdolCardDeckList.h"

namespace morvane {

// The rules of the locally edited card decks (GameData::changedCardDeck) shared by the collection
// screen, its card lists and the card information popup: where a card goes in a deck, which decks
// differ from the server's, and the clean-up of an extra deck that holds a card twice. Decks without a
// slot list count as empty; a slot index outside the list is never written.
class CardDecks {
public:
    static constexpr int kNormalDeck = 1;
    static constexpr int kExtraDeck = 2;
    static constexpr int kTiers = 5;

    // The rarity tier of a rarity type 1 to 10 (N/N+ 0 ... SEC/SEC+ 4); -1 outside.
    static int Tier(int rarityType) {
        return rarityType >= 1 && rarityType <= 10 ? (rarityType - 1) / 2 : -1;
    }

    // A working copy over the server's decks: the chosen deck and an independent copy of each deck.
    static GameData::LocalChangedCardDeck BackUp(int32_t deckId, const userIdolCardDeckList* decks);
    // The working copy's deck of that id, or null (also without a working copy).
    static userIdolCardDeck* Find(GameData::LocalChangedCardDeck* copy, int32_t deckId);
    // The chosen deck of the working copy of GameData, or null.
    static userIdolCardDeck* Chosen();
    // True while GameData holds a working copy with at least one deck.
    static bool HasCopy();

    static bool Holds(const userIdolCardDeck& deck, int64_t cardSerialNo);
    static int FilledSlots(const userIdolCardDeck& deck);
    // Empties the first slot holding the serial number; false when none does.
    static bool Remove(userIdolCardDeck& deck, int64_t cardSerialNo);
    // Puts the card into its slot: a normal deck's slot of its tier; in another deck the slot already
    // holding it, else changeIndex when it is 0 or more, else the first empty slot, else slot 0. A card
    // put where the favourite card was (an empty slot of a deck without favourite included) becomes the
    // favourite. False when the slot does not exist.
    static bool Place(userIdolCardDeck& deck, const userIdolCard& card, int changeIndex);
    // Empties the later copies of a card in every extra deck; true when anything was removed.
    static bool DeleteDuplicate(userIdolCardDeckList& decks);
    // The decks of the copy (by index) whose favourite card or slots differ from the server's deck at
    // the same index, in order. A copy deck missing or shorter than the server's counts as different.
    static std::vector<const userIdolCardDeck*> Changed(const userIdolCardDeckList& server,
                                                        const userIdolCardDeckList& copy);
};

}  // namespace morvane
