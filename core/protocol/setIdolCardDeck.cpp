#include "core/protocol/setIdolCardDeck.h"

#include <iterator>
#include <memory>

namespace morvane::protocol {

namespace {

// The slots of a deck, in order: N, R, SR, UR, SEC.
constexpr const char* kSlotKeys[] = {"cardSerialNoN", "cardSerialNoR", "cardSerialNoSR", "cardSerialNoUR",
                                     "cardSerialNoSEC"};

}  // namespace

bool setIdolCardDeck::Create(int32_t setCardDeckId, const userIdolCardDeckList* decks) {
    if (!Protocol::Create() || !joRequest->AddField("setCardDeckId", setCardDeckId)) return false;
    if (!decks || decks->empty()) return true;
    auto list = std::make_unique<JSONObject>(JSONObject::Type::ARRAY);
    for (const userIdolCardDeck& deck : *decks) {
        const auto& cards = deck.userIdolCardList;
        if (!cards || cards->size() < std::size(kSlotKeys)) return false;
        auto jo = std::make_unique<JSONObject>(JSONObject::Type::OBJECT);
        jo->AddField("cardDeckId", deck.cardDeckId);
        jo->AddField("cardSerialNo", deck.oshiCardSerialNo);
        for (size_t slot = 0; slot < std::size(kSlotKeys); ++slot) {
            jo->AddField(kSlotKeys[slot], (*cards)[slot].cardSerialNo);
        }
        list->Add(std::move(jo));
    }
    return joRequest->AddField("userIdolCardDeckList", std::move(list));
}

}  // namespace morvane::protocol
