/*
 * Shows the base class's loaded sprite in an interface image and passes the trigger's taps and
 * long taps to the owner's callbacks with the bound record. Picture changes made here go through
 * Relay(false), so they never run onLoad.
 */
#include "ui/widgets/Common_Card.h"

#include "ui/kit/Kit.h"

namespace morvane {

void Common_Card::OnCreate() {
    // Without a trigger the card is display only.
    if (!trigger) return;
    trigger->onClick.AddListener(
        platform::Guard(RefAs<Common_Card>(), [](Common_Card& self) { self.OnCardTap(); }));
    trigger->onLongtap.AddListener(
        platform::Guard(RefAs<Common_Card>(), [](Common_Card& self) { self.OnCardLongTap(); }));
}

void Common_Card::OnLoadSprite(std::shared_ptr<platform::Sprite> sprite) {
    if (!imgCard) return;
    // The null test has to come before the sprite is moved away in the next line. A null sprite
    // hides the image.
    imgCard->SetActive(sprite != nullptr);
    imgCard->SetSprite(std::move(sprite));
}

void Common_Card::LoadDefaultImage() {
    Common_Card_Base::LoadDefaultImage(cardSize, Relay(false));
}

void Common_Card::ChangeCardImage(int cardId, const MstIdolCard* card, bool cache) {
    if (card) {
        LoadCardImage(card, cardSize, Relay(false), cache);
    } else {
        LoadCardImage(cardId, cardSize, Relay(false), cache);
    }
}

void Common_Card::OnCardTap() {
    if (onTap) onTap(mst());
}

void Common_Card::OnCardLongTap() {
    if (onLongTap) onLongTap(mst());
}

// Switches the trigger itself, whereas SetRaycastTarget only decides whether the frame image
// catches raycasts.
void Common_Card::EnableTap(bool enable) {
    if (trigger) trigger->enabled = enable;
}

void Common_Card::SetRaycastTarget(bool target) {
    if (imgRaycastTarget) imgRaycastTarget->raycastTarget = target;
}

platform::Template Common_Card::Standard(CARDSIZE size) {
    // The size is captured by value because the builder runs later, at each instantiation.
    return platform::Template([size](platform::SceneObject& parent) -> platform::SceneObject* {
        auto* card = Kit::Root<Common_Card>(parent, "Common_Card");
        card->cardSize = size;
        card->trigger = Kit::Root<UIEventLongTap>(*card, "Trigger");
        card->imgRaycastTarget = Kit::Panel(*card->trigger, "Frame", Kit::Fill(), ThemePicture::Slot);
        card->imgCard = Kit::Picture(*card->trigger, "imgCard", nullptr, Kit::Inset(6, 6, 6, 6));
        // Hidden until OnLoadSprite receives a sprite, so the bare slot frame shows while loading.
        card->imgCard->SetActive(false);
        return card;
    });
}

}  // namespace morvane
