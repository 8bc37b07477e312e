/*
 * Builds one entry per sort order and answers the opener once. A tap runs from the item through
 * its callback to Sort, which sorts a copy of the cards; choosing the current order or closing
 * answers with an empty label and null instead.
 */
#include "outgame/cards/CardListSort.h"

#include "outgame/cards/CollectionNarrowDownSort.h"
#include "ui/audio/AudioManager.h"

namespace morvane {

void CardListSortItem::SetItemData(const std::string& label, bool selected, int indexInLabels,
                                   OnSelect select) {
    index = indexInLabels;
    onSelect = std::move(select);
    if (txtLabel) txtLabel->SetText(label);
    if (imgBack) imgBack->SetColor(selected ? selectColor : defaultColor);
}

void CardListSortItem::OnSort() {
    AudioManager::PlayButtonSE();
    if (onSelect) onSelect(index);
}

// Expects a freshly made panel, since entries are added to node without removing earlier ones.
void CardListSort::ShowSort(const std::string& current, const std::vector<userIdolCard>& cards,
                            bool enableRarity, OnSort sorted) {
    condition = current;
    userIdolCardList = cards;
    onSort = std::move(sorted);
    const auto& labels = CollectionNarrowDownSort::sortConditions;
    for (size_t i = 0; i < labels.size(); ++i) {
        const std::string label = labels[i];
        // Skipping does not renumber: without the rarity entry at 2, "Lv" is the third entry but
        // keeps index 3, which Sort and SortBy need.
        if (!enableRarity && label == labels[2]) continue;
        auto* item = node ? platform::Instantiate<CardListSortItem>(itemTemplate, node) : nullptr;
        if (!item) continue;
        item->SetItemData(
            label, label == condition, static_cast<int>(i),
            platform::Guard(RefAs<CardListSort>(), [](CardListSort& self, int index) { self.Sort(index); }));
    }
    SetActive(true);
}

void CardListSort::ShowSort(const std::string& current, const morvane::userIdolCardList& cards,
                            bool enableRarity, OnSort sorted) {
    ShowSort(current, std::vector<userIdolCard>(cards.begin(), cards.end()), enableRarity, std::move(sorted));
}

void CardListSort::Sort(int index) {
    if (index < 0 || index >= static_cast<int>(CollectionNarrowDownSort::sortConditions.size())) return;
    // Taking the callback out first means a second tap finds none and cannot answer twice.
    OnSort answer = std::move(onSort);
    onSort = nullptr;
    const std::string label = CollectionNarrowDownSort::sortConditions[static_cast<size_t>(index)];
    Close();
    if (label == condition) {
        if (answer) answer("", nullptr);
        return;
    }
    std::vector<userIdolCard> sorted = userIdolCardList;
    CollectionNarrowDownSort::SortBy(index, sorted);
    if (answer) answer(label, &sorted);
}

void CardListSort::OnClose() {
    AudioManager::PlayButtonSE();
    OnSort answer = std::move(onSort);
    onSort = nullptr;
    Close();
    // Answers even though nothing changed, because the list removes its dimming in this callback.
    if (answer) answer("", nullptr);
}

void CardListSort::Close() {
    // Not on the popup manager's stacks: it only goes away with its list.
    platform::Destroy(this);
}

}  // namespace morvane
