/*
 * Builds one titled group of tiles from a goods list, leaving out goods that the store does not
 * price or that are shown as banners. The three public setters pass through SetGoods, which sets
 * the title and callback, adds a tile per remaining entry and then sizes the group. The ticket
 * group also shows how many tickets are held, which changes its height and needs a second layout.
 * The price lookup here also serves the banners in Shop.
 */
#include "outgame/events/ShopItemGroup.h"

#include <limits>

#include "core/ConstDefine.h"
#include "core/GameData.h"
#include "data/MstShopCardExpUpTicketList.h"
#include "data/MstShopCoinList.h"
#include "data/MstShopHeartItemList.h"
#include "outgame/events/ListRows.h"
#include "outgame/events/NodeHelpers.h"
#include "outgame/events/ShopItem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/kit/Theme.h"

namespace morvane {
namespace {

// The bonus percentages that have a badge, in badge order.
constexpr int kBonusPctgs[] = {10, 40, 99};
constexpr float kTitleHeight = 110;
constexpr float kHaveHeight = 70;
constexpr float kTileHeight = 300;
constexpr int kColumns = 3;

}  // namespace

// Joins the digits and skips everything else, so "￥1,200" gives 1200. Text without digits, or a
// number beyond int, gives -1.
int ShopItemGroup::GetPrice(const std::string& price) {
    int64_t value = 0;
    bool digits = false;
    for (const char c : price) {
        if (c < '0' || c > '9') continue;
        digits = true;
        value = value * 10 + (c - '0');
        // Testing after each digit also keeps the 64-bit value from overflowing, since it never
        // grows past ten times the int limit plus 9.
        if (value > std::numeric_limits<int>::max()) return -1;
    }
    return digits ? static_cast<int>(value) : -1;
}

int ShopItemGroup::StorePrice(const std::vector<platform::Store::Product>& products,
                              const std::string& productId) {
    for (const platform::Store::Product& product : products) {
        // The first product with the id decides, even when its price cannot be read.
        if (product.productId == productId) return GetPrice(product.price);
    }
    return -1;
}

// The position in kBonusPctgs is the index into spBonus, so 40 gives spBonus[1]. A percentage
// outside the table gives an empty name, and the tile then shows no badge.
std::string ShopItemGroup::SetBonusSprite(int bonusPctg) const {
    for (size_t i = 0; i < std::size(kBonusPctgs); ++i) {
        if (kBonusPctgs[i] == bonusPctg) return spBonus[i];
    }
    return {};
}

void ShopItemGroup::SetShopItem(int market, int type, Shop::OnBuyDelegate onBuy) {
    // Must be stored before any tile is made, because SetItemData copies it into each one.
    onBuyItem = std::move(onBuy);
    countryType = market;
    shopType = type;
    ShowNode(haveData.node, false);
    SetLabel(haveData.count, "");
    // The title index is the type's distance from SHOP_TYPE_HEART. A type below it turns into a
    // huge unsigned value, so the single comparison rejects both ends. titleNames uses the same
    // index and must be at least as long as spTitles.
    const size_t title = static_cast<size_t>(type - ConstDefine::SHOP_TYPE_HEART);
    if (title < spTitles.size()) {
        if (imgTitle && spTitles[title]) imgTitle->SetSprite(spTitles[title]);
        SetLabel(txtTitle, titleNames[title]);
    }
}

template <class List>
void ShopItemGroup::SetGoods(int market, int type, const List& list,
                             const std::vector<platform::Store::Product>& products,
                             Shop::OnBuyDelegate onBuy) {
    SetShopItem(market, type, std::move(onBuy));
    for (const auto& goods : list) {
        // Goods types without picture fields skip this test and always become tiles.
        if constexpr (requires { goods.jpImageUrl; }) {
            // Goods with a picture for the market are banners instead.
            const std::string& picture =
                market == platform::Store::kHomeMarket ? goods.jpImageUrl : goods.fcImageUrl;
            if (!picture.empty()) continue;
        }
        const int price = StorePrice(products, goods.productId);
        if (price < 0) continue;
        Shop::ShopItemData entry;
        entry.goodsId = goods.goodsId;
        entry.productId = goods.productId;
        entry.goodsName = goods.goodsName;
        entry.price = price;
        entry.shopType = type;
        entry.distCnt = goods.distCnt;
        entry.bonusPctg = goods.bonusPctg;
        // Other goods keep a ticketId of 0.
        if constexpr (requires { goods.cardExpUpTicketId; }) entry.ticketId = goods.cardExpUpTicketId;
        SetItemData(entry);
    }
    Arrange();
}

void ShopItemGroup::SetShopHeart(int market, const MstShopHeartItemList& list,
                                 const std::vector<platform::Store::Product>& products,
                                 Shop::OnBuyDelegate onBuy) {
    SetGoods(market, ConstDefine::SHOP_TYPE_HEART, list, products, std::move(onBuy));
}

void ShopItemGroup::SetShopCoin(int market, const MstShopCoinList& list,
                                const std::vector<platform::Store::Product>& products,
                                Shop::OnBuyDelegate onBuy) {
    SetGoods(market, ConstDefine::SHOP_TYPE_COIN, list, products, std::move(onBuy));
}

void ShopItemGroup::SetShopCardTicket(int market, const MstShopCardExpUpTicketList& list,
                                      const std::vector<platform::Store::Product>& products,
                                      Shop::OnBuyDelegate onBuy) {
    SetGoods(market, ConstDefine::SHOP_TYPE_EXPUPTICKET, list, products, std::move(onBuy));
    // The count held of the group's ticket (the first goods names it).
    int held = 0;
    const userInfo* info = GameData::Instance()._userInfo.get();
    // With an empty list, no ticket id or no user data, the count is shown as 0.
    if (!list.empty() && list.front().cardExpUpTicketId > 0 && info && info->userCardExpUpTicketList) {
        if (const auto* ticket = info->userCardExpUpTicketList->FindById(list.front().cardExpUpTicketId))
            held = ticket->ticketCnt;
    }
    SetLabel(haveData.count, std::to_string(held));
    ShowNode(haveData.node, true);
    // SetGoods has already arranged the group with the held count hidden. Arrange reads whether
    // that node is active, so it has to run again to make room for it.
    Arrange();
}

void ShopItemGroup::SetItemData(const Shop::ShopItemData& entry) {
    auto* tile = grid ? platform::Instantiate<ShopItem>(shopItem, grid) : nullptr;
    if (!tile) return;
    tile->SetItemData(entry, onBuyItem, SetBonusSprite(entry.bonusPctg));
    // Only tiles that were really created are counted, and Arrange derives the rows from this
    // count.
    items.push_back(tile->RefAs<ShopItem>());
}

// Works out the heights from the tile count: 7 tiles give (7 + 2) / 3 = 3 rows, so the grid is 900
// high plus two gaps. It starts 110 below the top, or 180 with the held count showing.
void ShopItemGroup::Arrange() {
    if (!grid) return;
    const bool have = haveData.node && haveData.node->ActiveSelf();
    const float top = kTitleHeight + (have ? kHaveHeight : 0);
    const int rows = (static_cast<int>(items.size()) + kColumns - 1) / kColumns;
    // There is one gap fewer than there are rows; the test keeps an empty grid at height 0 instead
    // of minus one gap.
    const float gridHeight = rows * kTileHeight + (rows > 0 ? (rows - 1) * Theme::kGap : 0);
    grid->Rect() = {{0, 1}, {1, 1}, {0.5f, 1}, {0, -top}, {-2 * Theme::kGap, gridHeight}};
    grid->MarkRectChanged();
    // The group's own height follows its content, and Shop stacks the groups after this is set.
    Rect().sizeDelta.y = top + gridHeight + Theme::kGap;
    MarkRectChanged();
}

}  // namespace morvane
