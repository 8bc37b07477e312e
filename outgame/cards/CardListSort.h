#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "data/userIdolCardList.h"
#include "platform/render/Color.h"
#include "platform/runtime/Template.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/Text.h"
#include "ui/popup/AbstractPopup.h"

namespace morvane {

// One entry of the sort panel: a label on a background painted in the selected or the default colour.
class CardListSortItem : public platform::LayoutElement {
public:
    using OnSelect = std::function<void(int index)>;

    using LayoutElement::LayoutElement;

    platform::Image* imgBack = nullptr;
    platform::Text* txtLabel = nullptr;
    platform::Color defaultColor;
    platform::Color selectColor;
    int index = 0;
    OnSelect onSelect;

    void SetItemData(const std::string& label, bool selected, int indexInLabels, OnSelect select);
    void OnSort();
};

// The sort panel of a card list: one entry per order; choosing the current order changes nothing.
// It lives under the card list that opened it and is destroyed when it closes.
class CardListSort : public AbstractPopup {
public:
    // The chosen label and the sorted copy, or an empty label and null when nothing changed.
    using OnSort = std::function<void(const std::string& label, const std::vector<userIdolCard>* cards)>;

    using AbstractPopup::AbstractPopup;

    platform::SceneObject* node = nullptr;
    platform::Template itemTemplate;
    std::string condition;
    std::vector<userIdolCard> userIdolCardList;
    OnSort onSort;

    void ShowSort(const std::string& current, const std::vector<userIdolCard>& cards, bool enableRarity,
                  OnSort sorted);
    void ShowSort(const std::string& current, const morvane::userIdolCardList& cards, bool enableRarity,
                  OnSort sorted);
    void Sort(int index);
    void OnClose();
    void Close() override;
};

}  // namespace morvane
