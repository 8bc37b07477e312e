/*
 * Keeps three lists in step: the received reply, the current sorted or narrowed copy, and the
 * displayed list that grid cells index. Open fills them and hooks the grid's cell callback. A sort
 * or narrowing answer replaces the current list and goes through SelectCard, which rebuilds the
 * displayed list, the owned count and the scroll area. Deck edits leave the lists alone and only
 * repaint the marks on the cells shown.
 */
#include "outgame/cards/CardListBase.h"

#include "core/GameData.h"
#include "outgame/cards/CardDecks.h"
#include "outgame/cards/CardInformation.h"
#include "outgame/cards/CardItem.h"
#include "outgame/cards/CardListSort.h"
#include "outgame/cards/CollectionNarrowDown.h"
#include "outgame/cards/CollectionNarrowDownSort.h"
#include "ui/audio/AudioManager.h"
#include "ui/popup/MenuPopup.h"
#include "ui/widgets/UICustomGridLayoutGroup.h"

namespace morvane {

void CardListBase::CardCount::SetCount(int haveNow, int totalNow) {
    haveCount = haveNow;
    totalCount = totalNow;
    if (have) have->SetText(std::to_string(haveNow));
    if (total) total->SetText(std::to_string(totalNow));
}

void CardListBase::CardCount::Initialize() {
    haveCount = totalCount = 0;
    if (have) have->SetText("");
    if (total) total->SetText("");
}

// Resets the tiers but leaves narrowDownMembers, so a caller that wants no earlier member choice
// must clear it first. A null list is allowed and opens empty.
void CardListBase::Open(int have, int total, const std::shared_ptr<morvane::userIdolCardList>& cards,
                        bool ownedOnly) {
    if (dark) dark->SetActive(false);
    if (nothing) nothing->SetActive(false);
    cardCount.Initialize();
    userIdolCards.clear();
    selecIdolCards.clear();
    narrowDownRarities.clear();
    userIdolCardList = cards;
    cardCount.SetCount(have, total);
    if (cards) {
        for (const userIdolCard& card : *cards) {
            // Serial 0 marks a card that is not owned: of serials 11, 0 and 12, ownedOnly keeps 11
            // and 12.
            if (!ownedOnly || card.cardSerialNo != 0) userIdolCards.push_back(card);
        }
    }
    // Index 0 picks both the label and the order, so the two agree from the start.
    if (txtSortCategory) txtSortCategory->SetText(CollectionNarrowDownSort::sortConditions[0]);
    CollectionNarrowDownSort::SortBy(0, userIdolCards);
    selecIdolCards = userIdolCards;
    if (grid) {
        // Hooked before SelectCard resizes the grid, so the cells that brings up can be filled.
        // done runs for other cell types too, so the grid gets its answer either way.
        grid->onVisibleListItem(platform::Guard(
            RefAs<CardListBase>(), [](CardListBase& self, ListItemContent& cell, std::function<void()> done) {
                if (auto* item = dynamic_cast<CardItem*>(&cell)) self.OnVisibleListItem(*item);
                if (done) done();
            }));
    }
    SelectCard();
}

// Keeps the current order, skips entries with serial 0, and switches the empty-list note as a side
// effect. An override has to handle that note itself.
int CardListBase::Displayed(std::vector<userIdolCard>& shown) const {
    shown.clear();
    for (const userIdolCard& card : userIdolCards) {
        if (card.cardSerialNo != 0) shown.push_back(card);
    }
    if (nothing) nothing->SetActive(shown.empty());
    return static_cast<int>(shown.size());
}

void CardListBase::SelectCard() {
    const int have = Displayed(selecIdolCards);
    // Only the owned count moves; the total stays as Open set it. Four entries with one at serial
    // 0 and a total of 4 read 3 / 4.
    cardCount.SetCount(have, cardCount.totalCount);
    if (grid) grid->ReSizeScrollArea(static_cast<int>(selecIdolCards.size()));
    if (scroll) scroll->SetVerticalNormalizedPosition(1);
}

void CardListBase::OnVisibleListItem(CardItem& item) {
    // The displayed list is replaced before the grid is resized, so for a moment the two sizes can
    // differ; the index is checked against both.
    if (!grid || item.index() < 0 || item.index() >= grid->listItemCount() ||
        item.index() >= static_cast<int>(selecIdolCards.size()))
        return;
    const userIdolCard& card = selecIdolCards[static_cast<size_t>(item.index())];
    if (const MstIdolCard* master = MasterOf(card)) BindCell(item, *master, card);
}

void CardListBase::BindCell(CardItem& item, const MstIdolCard& master, const userIdolCard& card) {
    // A card not owned gets no user data and no tap handler, so it never reaches OnSelectCardItem.
    if (card.cardSerialNo == 0) {
        item.SetCardData(master, nullptr, false, nullptr);
        return;
    }
    const userIdolCardDeck* deck = CardDecks::Chosen();
    item.SetCardData(
        master, &card, deck && CardDecks::Holds(*deck, card.cardSerialNo),
        platform::Guard(RefAs<CardListBase>(), [](CardListBase& self, const userIdolCard& tapped) {
            self.OnSelectCardItem(tapped);
        }));
    const userData* data = GameData::Instance()._userData.get();
    // The lock mark compares card ids while the set mark compares serials, so every copy of the
    // home card is locked but only the placed copy shows as set.
    item.ActiveLockIcon(data && data->oshiIdolCardHome && data->oshiIdolCardHome->cardId == card.cardId);
}

void CardListBase::RefreshCells() {
    if (!grid) return;
    const userIdolCardDeck* deck = CardDecks::Chosen();
    const userData* data = GameData::Instance()._userData.get();
    const int homeCard = data && data->oshiIdolCardHome ? data->oshiIdolCardHome->cardId : -1;
    for (const auto& [index, cell] : grid->ShownCells()) {
        auto* item = dynamic_cast<CardItem*>(cell);
        // Cells without a user card have no serial or card id to compare, so their marks are left
        // alone.
        if (!item || !item->userIdolCard) continue;
        item->ActiveSetIcon(deck && CardDecks::Holds(*deck, item->userIdolCard->cardSerialNo));
        item->ActiveLockIcon(item->userIdolCard->cardId == homeCard);
    }
}

void CardListBase::OnShowSort() {
    AudioManager::PlayButtonSE();
    auto* panel = platform::Instantiate<CardListSort>(sortPanel, this);
    if (!panel) return;
    // Dimmed only once a panel exists, because the panel's answer is what lifts the dimming again.
    if (dark) dark->SetActive(true);
    // Sorts the current list rather than the reply, so an active narrowing survives a change of
    // order.
    panel->ShowSort(SortLabel(), userIdolCards, SortWithRarity(),
                    platform::Guard(RefAs<CardListBase>(), [](CardListBase& self, const std::string& label,
                                                              const std::vector<userIdolCard>* cards) {
                        if (self.dark) self.dark->SetActive(false);
                        if (label.empty()) return;
                        if (self.txtSortCategory) self.txtSortCategory->SetText(label);
                        if (!cards) return;
                        self.userIdolCards = *cards;
                        self.SelectCard();
                    }));
}

void CardListBase::OnNarrowDown() {
    AudioManager::PlayButtonSE();
    if (OpenNarrowDown() && dark) dark->SetActive(true);
}

void CardListBase::OpenDeckInformation(const userIdolCard& card, bool forcedUnremove, int changeIndex,
                                       std::function<void()> onEdited) {
    MenuPopup* popup = MenuPopup::Instance();
    auto* info = popup ? popup->AddChild<CardInformation>(cardInformation, false) : nullptr;
    if (!info) return;
    info->Show(card, false,
               platform::Guard(RefAs<CardListBase>(),
                               [card, changeIndex, onEdited](CardListBase& self, int64_t result) {
                                   // Must be tested first, since below it any nonzero result
                                   // counts as a placement and 0 as a removal.
                                   if (result == CardInformation::kClosed) return;
                                   // The deck is looked up when the answer arrives, not when the
                                   // popup opens, so the edit goes to the deck chosen at that
                                   // time.
                                   if (userIdolCardDeck* deck = CardDecks::Chosen()) {
                                       if (result != 0) {
                                           CardDecks::Place(*deck, card, changeIndex);
                                       } else {
                                           CardDecks::Remove(*deck, card.cardSerialNo);
                                       }
                                   }
                                   // Runs before the redraw, and also when no deck is chosen.
                                   if (onEdited) onEdited();
                                   self.RefreshCells();
                               }),
               forcedUnremove, nullptr);
}

void CardListBase::TakeNarrowed(const std::vector<userIdolCard>* cards) {
    if (dark) dark->SetActive(false);
    if (!cards) return;
    userIdolCards = *cards;
    SelectCard();
}

bool CardListBase::OpenTierAndMemberNarrowDown(bool archive) {
    auto* panel = platform::Instantiate<CollectionNarrowDown>(narrowDownPanel, this);
    if (!panel) return false;
    // Narrows from the full reply, so a wider choice brings back cards that an earlier one
    // dropped. The sort label goes along because the answer becomes the new current list.
    panel->ShowCollectionNarrowDown(
        SortLabel(), userIdolCardList.get(), archive, narrowDownRarities, narrowDownMembers,
        platform::Guard(RefAs<CardListBase>(),
                        [](CardListBase& self, const std::vector<userIdolCard>* cards,
                           const std::vector<int>* tiers, const std::vector<int>* members) {
                            // Null cards mean a cancel, which leaves the saved tiers and members
                            // as they were.
                            if (cards) {
                                self.narrowDownRarities = tiers ? *tiers : std::vector<int>();
                                self.narrowDownMembers = members ? *members : std::vector<int>();
                            }
                            self.TakeNarrowed(cards);
                        }));
    return true;
}

}  // namespace morvane
