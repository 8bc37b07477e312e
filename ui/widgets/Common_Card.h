#pragma once

#include "platform/runtime/Template.h"
#include "platform/ui/Image.h"
#include "ui/widgets/Common_Card_Base.h"
#include "ui/widgets/UIEventLongTap.h"

namespace morvane {

// The card picture as an interface image, tapped and long-tapped through its trigger.
class Common_Card : public Common_Card_Base {
public:
    using Common_Card_Base::Common_Card_Base;

    platform::Image* imgCard = nullptr;
    platform::Image* imgRaycastTarget = nullptr;
    // The long-tap trigger over the picture, when the template has one.
    UIEventLongTap* trigger = nullptr;

    void LoadDefaultImage();
    // Shows another picture (of the record when given, else of the id) without changing the bound card,
    // the callbacks or running onLoad.
    void ChangeCardImage(int cardId, const MstIdolCard* card, bool cache);
    void OnCardTap();
    void OnCardLongTap();
    void EnableTap(bool enable);
    void SetRaycastTarget(bool target);

    // A card of the size on a slot frame, built from the screen kit.
    static platform::Template Standard(CARDSIZE size);

protected:
    void OnCreate() override;
    void OnLoadSprite(std::shared_ptr<platform::Sprite> sprite) override;
};

}  // namespace morvane
