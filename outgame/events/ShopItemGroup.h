#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "outgame/events/Shop.h"
#include "platform/runtime/Template.h"

namespace platform {
class Image;
struct Sprite;
class Text;
}  // namespace platform

namespace morvane {

class ShopItem;

// One group of the catalogue (heart items, coins or card experience tickets): its title and a grid of
// entry tiles, and for tickets the count the player holds.
class ShopItemGroup : public platform::SceneObject {
public:
    struct HaveData {
        platform::SceneObject* node = nullptr;
        platform::Text* count = nullptr;
    };

    using SceneObject::SceneObject;
    static platform::Template Layout();

    // The store's price text as a number: its digits alone, whatever the currency; -1 when it holds no
    // digit or more than a price can be.
    static int GetPrice(const std::string& price);
    // The store's price of the product, or -1 when the store does not offer it.
    static int StorePrice(const std::vector<platform::Store::Product>& products,
                          const std::string& productId);

    // Scene data.
    platform::SceneObject* grid = nullptr;
    platform::Image* imgTitle = nullptr;
    platform::Text* txtTitle = nullptr;
    // By group: 0 hearts, 1 coins, 2 tickets.
    std::array<std::shared_ptr<platform::Sprite>, 3> spTitles;
    std::array<std::string, 3> titleNames;
    platform::Template shopItem;
    // The bonus badges of 10, 40 and 99 per cent.
    std::array<std::string, 3> spBonus;
    HaveData haveData;

    int countryType = 0;
    int shopType = 0;
    Shop::OnBuyDelegate onBuyItem;
    std::vector<platform::Ref<ShopItem>> items;

    // Each fills the group from the goods the store offers; the heart and coin goods that have a
    // picture for the market are banners instead.
    void SetShopHeart(int market, const MstShopHeartItemList& list,
                      const std::vector<platform::Store::Product>& products, Shop::OnBuyDelegate onBuy);
    void SetShopCoin(int market, const MstShopCoinList& list,
                     const std::vector<platform::Store::Product>& products, Shop::OnBuyDelegate onBuy);
    void SetShopCardTicket(int market, const MstShopCardExpUpTicketList& list,
                           const std::vector<platform::Store::Product>& products, Shop::OnBuyDelegate onBuy);
    void SetShopItem(int market, int type, Shop::OnBuyDelegate onBuy);
    void SetItemData(const Shop::ShopItemData& entry);
    // The badge text of a bonus, empty for none.
    std::string SetBonusSprite(int bonusPctg) const;

private:
    template <class List>
    void SetGoods(int market, int type, const List& list,
                  const std::vector<platform::Store::Product>& products, Shop::OnBuyDelegate onBuy);
    // Lays the title, the held count and the grid out and sizes the group to them.
    void Arrange();
};

}  // namespace morvane
