/*
 * Keeps the rules for editing decks on a working copy: copying the server's list, finding a deck
 * in it, placing and removing cards, dropping duplicates and listing what differs from the server.
 * A slot counts as empty when its card serial is 0, and clearing one means assigning a default
 * card, so the other slots keep their positions. BackUp makes the copy, the edits change it in
 * place, and Changed compares it with the server's list by position, so both lists must keep the
 * same order.
 */
#include "outgame/cards/CardDecks.h"

#include "data/MasterData.h"

namespace morvane {
namespace {

// Uses the card's own master record when it is linked, else looks it up by card id. An unknown
// card or unloaded master data gives 0.
int RarityOf(const userIdolCard& card) {
    if (card.mstIdolCard) return card.mstIdolCard->rarityType;
    const MstIdolCardList* cards = MasterData::Instance().mstIdolCardList.get();
    const MstIdolCard* master = cards ? cards->FindByCardId(card.cardId) : nullptr;
    return master ? master->rarityType : 0;
}

}  // namespace

GameData::LocalChangedCardDeck CardDecks::BackUp(int32_t deckId, const userIdolCardDeckList* decks) {
    GameData::LocalChangedCardDeck copy;
    copy.deckId = deckId;
    copy.decks = std::make_shared<userIdolCardDeckList>();
    // A null list still yields an empty one, so copy.decks is never null in the result.
    if (!decks) return copy;
    copy.decks->reserve(decks->size());
    for (const userIdolCardDeck& deck : *decks) {
        userIdolCardDeck own;
        own.Copy(deck);
        copy.decks->push_back(std::move(own));
    }
    return copy;
}

// The pointer leads into the list itself: edits through it change the copy, and it dangles once
// the list is replaced or grows.
userIdolCardDeck* CardDecks::Find(GameData::LocalChangedCardDeck* copy, int32_t deckId) {
    if (!copy || !copy->decks) return nullptr;
    for (userIdolCardDeck& deck : *copy->decks) {
        if (deck.cardDeckId == deckId) return &deck;
    }
    return nullptr;
}

userIdolCardDeck* CardDecks::Chosen() {
    auto& copy = GameData::Instance().changedCardDeck;
    return copy ? Find(&*copy, copy->deckId) : nullptr;
}

bool CardDecks::HasCopy() {
    const auto& copy = GameData::Instance().changedCardDeck;
    return copy && copy->decks && !copy->decks->empty();
}

// Serial 0 matches an empty slot, so callers should ask for real serials.
bool CardDecks::Holds(const userIdolCardDeck& deck, int64_t cardSerialNo) {
    if (!deck.userIdolCardList) return false;
    for (const userIdolCard& slot : *deck.userIdolCardList) {
        if (slot.cardSerialNo == cardSerialNo) return true;
    }
    return false;
}

int CardDecks::FilledSlots(const userIdolCardDeck& deck) {
    int filled = 0;
    if (!deck.userIdolCardList) return 0;
    for (const userIdolCard& slot : *deck.userIdolCardList) filled += slot.cardSerialNo != 0;
    return filled;
}

// Empties the first matching slot and leaves the deck's favourite serial and member as they are.
bool CardDecks::Remove(userIdolCardDeck& deck, int64_t cardSerialNo) {
    if (!deck.userIdolCardList) return false;
    for (userIdolCard& slot : *deck.userIdolCardList) {
        if (slot.cardSerialNo == cardSerialNo) {
            slot = userIdolCard();
            return true;
        }
    }
    return false;
}

// A normal deck ignores changeIndex, since the card's rarity decides the slot. An extra deck
// tries, in order, the slot already holding the card, changeIndex, the first empty slot, and slot
// 0. With serials {5001, 0, 5004, 0, 0}, a new card goes to index 1 when changeIndex is -1, and to
// index 2 when it is 2.
bool CardDecks::Place(userIdolCardDeck& deck, const userIdolCard& card, int changeIndex) {
    if (!deck.userIdolCardList) return false;
    auto& slots = *deck.userIdolCardList;
    int index = -1;
    if (deck.deckType == kNormalDeck) {
        index = Tier(RarityOf(card));
    } else {
        for (size_t i = 0; i < slots.size() && index < 0; ++i) {
            if (slots[i].cardSerialNo == card.cardSerialNo) index = static_cast<int>(i);
        }
        if (index < 0 && changeIndex >= 0) index = changeIndex;
        for (size_t i = 0; i < slots.size() && index < 0; ++i) {
            if (slots[i].cardSerialNo == 0) index = static_cast<int>(i);
        }
        if (index < 0) index = 0;
    }
    // Catches a rarity without a slot as well as a changeIndex past the end; the deck is then
    // unchanged.
    if (index < 0 || static_cast<size_t>(index) >= slots.size()) return false;
    // Must run before the slot is overwritten, as it compares the old card. The new card inherits
    // the favourite's place. With no favourite, serial 0 equals that of an empty slot, so the
    // first card placed there becomes the favourite.
    if (slots[index].cardSerialNo == deck.oshiCardSerialNo) {
        deck.oshiCardSerialNo = card.cardSerialNo;
        deck.memberId = card.memberId;
    }
    slots[index] = card;
    return true;
}

bool CardDecks::DeleteDuplicate(userIdolCardDeckList& decks) {
    bool removed = false;
    for (userIdolCardDeck& deck : decks) {
        // FilledSlots also returns 0 for a missing list, so the dereference below has a list to
        // work on.
        if (deck.deckType != kExtraDeck || FilledSlots(deck) == 0) continue;
        auto& slots = *deck.userIdolCardList;
        for (size_t i = 0; i < slots.size(); ++i) {
            const int64_t serial = slots[i].cardSerialNo;
            if (serial == 0) continue;
            // Later slots of the same card are emptied; the first one stays.
            for (size_t j = i + 1; j < slots.size(); ++j) {
                // For {5001, 5004, 5001, 0, 0} the third slot is emptied and the first keeps its
                // card.
                if (slots[j].cardSerialNo != serial) continue;
                slots[j] = userIdolCard();
                removed = true;
            }
        }
    }
    return removed;
}

// Compares the favourite and the slot serials, nothing else of a card. The returned pointers lead
// into the copy and last only as long as its list is neither replaced nor resized.
std::vector<const userIdolCardDeck*> CardDecks::Changed(const userIdolCardDeckList& server,
                                                        const userIdolCardDeckList& copy) {
    std::vector<const userIdolCardDeck*> changed;
    for (size_t i = 0; i < server.size() && i < copy.size(); ++i) {
        const userIdolCardDeck& theirs = server[i];
        const userIdolCardDeck& ours = copy[i];
        bool differs = theirs.oshiCardSerialNo != ours.oshiCardSerialNo;
        const size_t slots = theirs.userIdolCardList ? theirs.userIdolCardList->size() : 0;
        const size_t own = ours.userIdolCardList ? ours.userIdolCardList->size() : 0;
        for (size_t j = 0; j < slots && !differs; ++j) {
            // The length test comes first, so a slot missing from the copy counts as a difference
            // and is never read.
            differs = j >= own ||
                      (*theirs.userIdolCardList)[j].cardSerialNo != (*ours.userIdolCardList)[j].cardSerialNo;
        }
        if (differs) changed.push_back(&ours);
    }
    return changed;
}

}  // namespace morvane
