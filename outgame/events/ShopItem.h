#pragma once

#include <string>

#include "outgame/events/Shop.h"
#include "platform/runtime/Template.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace morvane {

// One entry tile of a catalogue group: its icon, name, price and bonus badge; a tap asks to buy it.
class ShopItem : public platform::SceneObject {
public:
    using SceneObject::SceneObject;
    static platform::Template Layout();

    // The packaged icon of an entry ("iconItem" folder), by kind and the goods id's last digit; empty
    // for a kind without icons.
    static std::string IconName(const Shop::ShopItemData& entry);
    // "￥" and the price with thousands separators.
    static std::string PriceText(int price);

    // Scene data.
    platform::Image* imgIcon = nullptr;
    platform::Text* txtTitle = nullptr;
    platform::Text* txtPrice = nullptr;
    platform::SceneObject* imgBonus = nullptr;
    platform::Text* txtBonus = nullptr;

    Shop::ShopItemData item;
    Shop::OnBuyDelegate onBuyItem;

    // bonus: the badge text, empty for none.
    void SetItemData(const Shop::ShopItemData& entry, Shop::OnBuyDelegate onBuy, const std::string& bonus);
    void OnBuy();
};

}  // namespace morvane
