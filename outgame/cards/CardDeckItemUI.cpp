/*
 * Fills a deck slot with a card and passes taps on. Both setters go through Bind and then draw the
 * picture; they differ in whether a tap does something. A tap on a filled slot arrives in
 * OnSelectCard, one on an empty slot in OnClicked, and both report through onClick, which is null
 * for the grand-prix panel.
 */
#include "outgame/cards/CardDeckItemUI.h"

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "ui/audio/AudioManager.h"
#include "ui/kit/Kit.h"
#include "ui/widgets/Common_Card.h"

namespace morvane {

// The slot keeps its own copies, so the caller's record and card may change or go away afterwards.
void CardDeckItemUI::Bind(const MstIdolCard* record, const userIdolCard& card) {
    if (record) {
        mstCard = *record;
    } else {
        mstCard.reset();
    }
    userCard = card;
}

void CardDeckItemUI::SetCardDataUI(const MstIdolCard* record, const userIdolCard& card,
                                   OnClickDelegate click) {
    Bind(record, card);
    onClick = std::move(click);
    // With a record the picture takes the taps, so this image stands back.
    if (img) img->raycastTarget = !record;
    SetCardImg(Type_UI);
}

void CardDeckItemUI::SetCardDataGP(const MstIdolCard* record, const userIdolCard& card) {
    Bind(record, card);
    onClick = nullptr;
    if (img) img->raycastTarget = false;
    SetCardImg(Type_GP);
}

void CardDeckItemUI::OnSelectCard(const MstIdolCard* card) {
    if (!card || !userCard || card->cardId != userCard->cardId || !onClick) return;
    AudioManager::PlayButtonSE();
    // Points into the slot's own copy, which the next Bind overwrites.
    onClick(&*userCard);
}

void CardDeckItemUI::OnLoadCardImage() {
    // An empty place has a card with serial number 0 or less; its picture stays hidden.
    if ((!userCard || userCard->cardSerialNo <= 0) && common_card) common_card->SetActive(false);
}

void CardDeckItemUI::OnClicked() {
    if (!onClick) return;
    AudioManager::PlayButtonSE();
    onClick(nullptr);
}

platform::Template CardDeckItemUI::Layout(bool gp) {
    return platform::Template([gp](platform::SceneObject& parent) -> platform::SceneObject* {
        auto* slot = BuildSlot<CardDeckItemUI>(parent, "CardDeckItemUI");
        // Over the picture's area, taking taps only while the slot is empty.
        auto* touch = Kit::Node<platform::Button>(*slot, "img", Kit::Inset(0, 120, 0, 0));
        // Fully transparent, yet it still takes taps while raycastTarget is set.
        touch->SetColor({1, 1, 1, 0});
        slot->img = touch;
        Kit::OnClick(*touch, *slot, &CardDeckItemUI::OnClicked);
        if (gp) {
            auto* band =
                Kit::Node<platform::Image>(*slot, "GPBand", Kit::Anchored({0.5f, 0}, {0, 126}, {170, 48}));
            band->SetColor({0.22f, 0.17f, 0.22f, 0.8f});
            band->raycastTarget = false;
            slot->txtGP = Kit::Label(*band, "txtGP", "", Kit::Fill(), {Theme::kFontSmall, Theme::kGold});
        }
        return slot;
    });
}

}  // namespace morvane
