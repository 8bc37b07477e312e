#pragma once

#include <memory>
#include <string>

#include "outgame/events/BannerItem.h"
#include "outgame/events/Shop.h"
#include "platform/runtime/Template.h"

namespace platform {
class Text;
}

namespace morvane {

// A picture banner of the catalogue. A GBT banner that is not on sale is greyed out under its message
// once its picture shows, and ignores taps.
class ShopBannerItem : public BannerItem {
public:
    struct GrayedOutMask {
        platform::SceneObject* node = nullptr;
        platform::Text* msg = nullptr;
    };

    using BannerItem::BannerItem;
    static platform::Template Layout();

    // Scene data.
    GrayedOutMask grayedOutMask;
    // The goods' name, shown until the picture arrives.
    platform::Text* txtName = nullptr;

    Shop::ShopItemData item;
    Shop::OnBuyDelegate onBuyItem;

    std::string BannerUrl() const override { return item.imageUrl; }
    void SetBannerItemData(const Shop::ShopItemData& entry, Shop::OnBuyDelegate onBuy);
    void SetImage(std::shared_ptr<platform::Texture> texture) override;
    void OnBuy();
};

}  // namespace morvane
