/*
 * Shows a card as a single sprite and gives all sprites below the card one sorting order. Standard
 * builds the card with its picture hidden; OnLoadSprite shows it when a picture comes and hides it
 * on null.
 */
#include "ui/widgets/Sprite_Card.h"

#include <utility>

namespace morvane {
namespace {

void Order(platform::SceneObject& node, int order) {
    if (auto* sprite = dynamic_cast<platform::SpriteRenderer*>(&node)) sprite->sortingOrder = order;
    for (size_t i = 0; i < node.ChildCount(); ++i) Order(*node.Child(i), order);
}

}  // namespace

void Sprite_Card::OnLoadSprite(std::shared_ptr<platform::Sprite> sprite) {
    if (!imgCard) return;
    // Tested before the move below, which leaves the parameter null.
    imgCard->SetActive(sprite != nullptr);
    imgCard->sprite = std::move(sprite);
}

void Sprite_Card::SerSortingOrder(int order) {
    if (!sortingGroup) return;
    sortingGroup->sortingOrder = order;
    Order(*this, order);
}

platform::Template Sprite_Card::Standard(CARDSIZE size, int sortingOrder) {
    return platform::Template([size, sortingOrder](platform::SceneObject& parent) -> platform::SceneObject* {
        auto* card = parent.AddChild<Sprite_Card>("Sprite_Card");
        card->cardSize = size;
        card->imgCard = card->AddChild<platform::SpriteRenderer>("imgCard");
        card->imgCard->SetActive(false);
        // SerSortingOrder returns early without a group, and its walk reaches only children that
        // exist, so both are made first.
        card->sortingGroup = SortingGroup{};
        card->SerSortingOrder(sortingOrder);
        return card;
    });
}

}  // namespace morvane
