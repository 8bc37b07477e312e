/*
 * Shows one of the server's card decks with its grand-prix bonuses and lets the player step
 * through the decks of one type. Initialize sets the banner and hides the panel, SetData picks the
 * deck and shows it, and each step goes through OnChangeDeck. Both paths set deckNum first and
 * then call Rebuild, which looks the deck up by deckNum.deckId and makes the slots anew.
 */
#include "outgame/cards/CardDeckGP.h"

#include "core/GameData.h"
#include "data/MasterData.h"
#include "outgame/cards/CardDeckItemUI.h"
#include "outgame/cards/CardsLayout.h"
#include "platform/text/Format.h"
#include "platform/ui/Text.h"
#include "ui/audio/AudioManager.h"

namespace morvane {
namespace {

const userIdolCardDeckList* ServerDecks() {
    const userInfo* info = GameData::Instance()._userInfo.get();
    return info ? info->userIdolCardDeckList.get() : nullptr;
}

}  // namespace

void CardDeckGP::ClearSlots() {
    for (platform::SceneObject* node : goDeckItemUINode) {
        if (!node) continue;
        for (size_t i = 0; i < node->ChildCount(); ++i) platform::Destroy(node->Child(i));
    }
    // The pointers name the slots just destroyed and must not outlive them.
    deckCards.clear();
}

void CardDeckGP::Initialize(const std::string& cardName) {
    ClearSlots();
    if (txtOshiMemberName) txtOshiMemberName->SetText("");
    if (txtTotalGP) txtTotalGP->SetText("");
    if (txtComment) txtComment->SetText("▲▲ GP特攻カードは「" + cardName + "」▲▲");
    Hide();
}

void CardDeckGP::SetData(bool normal) {
    isNormal = normal;
    deckNum.isNormal = normal;
    deckNum.Hide();
    userData* data = GameData::Instance()._userData.get();
    if (!data) return;
    // An unset choice becomes deck 1 and is written back, so the user data and the panel agree
    // from the start.
    if (data->gpCardDeckId <= 0) data->gpCardDeckId = 1;
    deckNum.SetDeckNum(data->gpCardDeckId, CountDecks(normal ? 1 : 2));
    Rebuild();
    SetActive(true);
}

void CardDeckGP::Hide() {
    SetActive(false);
}

const userIdolCardDeck* CardDeckGP::SelectDeck() const {
    const userIdolCardDeckList* decks = ServerDecks();
    return decks ? decks->FindById(deckNum.deckId) : nullptr;
}

void CardDeckGP::Rebuild() {
    ClearSlots();
    const userIdolCardDeck* deck = SelectDeck();
    oshiData = deck ? DeckUI::OshiData{deck->oshiCardSerialNo, deck->memberId} : DeckUI::OshiData{};
    const GameData& game = GameData::Instance();
    const userData* data = game._userData.get();
    const MasterData& master = MasterData::Instance();
    // The name is that of the user's current favourite, not of the deck's own one kept in
    // oshiData.
    if (txtOshiMemberName) {
        const int memberId = data && data->oshiCard ? data->oshiCard->memberId : 0;
        const MstIdolMember* member =
            master.mstIdolMemberList ? master.mstIdolMemberList->FindById(memberId) : nullptr;
        txtOshiMemberName->SetText(member ? member->memberName : "");
    }
    const int homeCard = data && data->oshiIdolCardHome ? data->oshiIdolCardHome->cardId : 0;
    float total = 0;
    if (deck && deck->userIdolCardList) {
        for (size_t i = 0; i < deck->userIdolCardList->size() && i < goDeckItemUINode.size(); ++i) {
            const userIdolCard& card = (*deck->userIdolCardList)[i];
            const MstIdolCard* record =
                master.mstIdolCardList ? master.mstIdolCardList->FindByCardId(card.cardId) : nullptr;
            // A card without a master record gets no slot and adds nothing to the sum.
            if (!record) continue;
            auto* slot = platform::Instantiate<CardDeckItemUI>(deckItemTemplate, goDeckItemUINode[i]);
            if (!slot) continue;
            slot->SetCardDataGP(record, card);
            slot->ActiveLockIcon(record->cardId == homeCard);
            deckCards.push_back(slot);
            total += card.gpSuicidePctg;
        }
    }
    // 1.25 and 2.00 add up to 3.25 and show as 3.3; a missing or empty deck shows 0.0.
    if (txtTotalGP) txtTotalGP->SetText(platform::Format("{0:F1}", total));
}

void CardDeckGP::OnChangeDeck(bool next) {
    AudioManager::PlayButtonSE();
    // Stepping wraps round: from deck 3 of 3, next gives 1. Without decks of this type the id
    // stays as it is.
    const int id = deckNum.Next(next);
    if (userData* data = GameData::Instance()._userData.get()) data->gpCardDeckId = id;
    deckNum.SetDeckNum(id, deckNum.max);
    Rebuild();
}

std::pair<bool, int> CardDeckGP::IsChanged(int deckId) const {
    if (deckId == deckNum.deckId) return {false, 0};
    const userIdolCardDeck* deck = SelectDeck();
    if (!deck || !deck->userIdolCardList) return {false, 0};
    // A serial number of 0 marks an empty place, so a deck of nothing but such places does not
    // count as a change.
    for (const userIdolCard& card : *deck->userIdolCardList) {
        if (card.cardSerialNo != 0) return {true, deckNum.deckId};
    }
    return {false, 0};
}

}  // namespace morvane
