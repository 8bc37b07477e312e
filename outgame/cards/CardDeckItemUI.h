#pragma once

#include <functional>

#include "platform/runtime/Template.h"
#include "ui/widgets/CardDeckItemBase.h"

namespace morvane {

// A deck slot of the deck editor, its proposals and the grand-prix panel. A filled slot answers a tap on
// its picture, an empty one a tap on its own image; both report to onClick (the slot's card, or null).
class CardDeckItemUI : public CardDeckItemBase {
public:
    using OnClickDelegate = std::function<void(const userIdolCard* card)>;

    using CardDeckItemBase::CardDeckItemBase;

    // The slot's own touch image, taking taps while the slot is empty.
    platform::Image* img = nullptr;
    OnClickDelegate onClick;

    // record: the card's master record, none for an empty slot; card: the slot's card.
    void SetCardDataUI(const MstIdolCard* record, const userIdolCard& card, OnClickDelegate click);
    void SetCardDataGP(const MstIdolCard* record, const userIdolCard& card);
    void OnClicked();

    // With gp, the slot shows the card's grand-prix bonus over the picture's foot.
    static platform::Template Layout(bool gp = false);

protected:
    void OnSelectCard(const MstIdolCard* card) override;
    void OnLoadCardImage() override;

private:
    void Bind(const MstIdolCard* record, const userIdolCard& card);
};

}  // namespace morvane
