/*
 * Fills a picture banner from its entry, replaces the name with the picture once that arrives, and
 * passes taps on only while the entry is on sale.
 */
#include "outgame/events/ShopBannerItem.h"

#include "outgame/events/NodeHelpers.h"

namespace morvane {

void ShopBannerItem::SetBannerItemData(const Shop::ShopItemData& entry, Shop::OnBuyDelegate onBuy) {
    ShowNode(grayedOutMask.node, false);
    SetLabel(grayedOutMask.msg, "");
    item = entry;
    onBuyItem = std::move(onBuy);
    SetLabel(grayedOutMask.msg, entry.msg);
    SetLabel(txtName, entry.goodsName);
}

void ShopBannerItem::SetImage(std::shared_ptr<platform::Texture> texture) {
    // Without a texture the name stays visible and the mask stays hidden.
    if (!texture) return;
    BannerItem::SetImage(std::move(texture));
    ShowNode(txtName, false);
    if (item.dispType != 1) ShowNode(grayedOutMask.node, true);
}

void ShopBannerItem::OnBuy() {
    if (item.dispType == 1 && onBuyItem) onBuyItem(item);
}

}  // namespace morvane
