/*
 * Fills one tile from its entry and keeps a copy of that entry to hand to the buy callback on a
 * tap. Text and badge are set at once, while the icon follows through the loader's callback.
 */
#include "outgame/events/ShopItem.h"

#include "core/ConstDefine.h"
#include "outgame/events/NodeHelpers.h"
#include "platform/text/Format.h"
#include "platform/ui/Image.h"
#include "ui/content/ImageLoder.h"

namespace morvane {

std::string ShopItem::IconName(const Shop::ShopItemData& entry) {
    // Goods id 123 gives 3, so a heart entry uses "icon_heart_03" and an entry for ticket 2 uses
    // "icon_gticket_2_03".
    const int n = entry.goodsId % 10;
    switch (entry.shopType) {
        case ConstDefine::SHOP_TYPE_HEART:
            return platform::Format("icon_heart_{0:D2}", n);
        case ConstDefine::SHOP_TYPE_COIN:
            return platform::Format("icon_coin_{0:D2}", n);
        case ConstDefine::SHOP_TYPE_EXPUPTICKET:
            return platform::Format("icon_gticket_{0}_{1:D2}", entry.ticketId, n);
        default:
            return {};
    }
}

// A price of 1200 becomes "￥1,200".
std::string ShopItem::PriceText(int price) {
    return "￥" + platform::Format("{0:N0}", price);
}

void ShopItem::SetItemData(const Shop::ShopItemData& entry, Shop::OnBuyDelegate onBuy,
                           const std::string& bonus) {
    // Hidden first, so the badge shows only when this call brings a bonus text.
    ShowNode(imgBonus, false);
    item = entry;
    onBuyItem = std::move(onBuy);
    const std::string icon = IconName(entry);
    if (ImageLoder* loader = ImageLoder::Instance(); loader && !icon.empty()) {
        loader->LoadLocalSprite("iconItem", icon,
                                platform::Guard(RefAs<ShopItem>(),
                                                [](ShopItem& self, std::shared_ptr<platform::Sprite> sprite) {
                                                    // A sprite that fails to load leaves the icon as it
                                                    // was; the image is activated only together with a
                                                    // sprite.
                                                    if (!sprite || !self.imgIcon) return;
                                                    self.imgIcon->SetSprite(std::move(sprite));
                                                    self.imgIcon->SetActive(true);
                                                }),
                                true);
    }
    SetLabel(txtTitle, entry.goodsName);
    SetLabel(txtPrice, PriceText(entry.price));
    if (!bonus.empty()) {
        SetLabel(txtBonus, bonus);
        ShowNode(imgBonus, true);
    }
}

void ShopItem::OnBuy() {
    if (onBuyItem) onBuyItem(item);
}

}  // namespace morvane
