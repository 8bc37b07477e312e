#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ClientBase.h"
#include "outgame/events/BannerList.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Template.h"
#include "platform/services/Store.h"

namespace morvane {

class MstShopCardExpUpTicketList;
class MstShopCoinList;
class MstShopGbtItemList;
class MstShopHeartItemList;
class ShopBannerItem;
class ShopItemGroup;

// The shop tab of the "menu" scene: the catalogue of the server's goods that the platform's store
// offers, at the store's prices. Picture banners come first (the affiliate link, the GBT goods, then the
// heart-item and coin goods that have a picture for the player's market), then the groups of heart
// items, coins and card experience tickets. In the home market the age bracket question comes before
// the first catalogue. A tap checks the possession caps before the store is asked to sell.
class Shop : public BannerList {
public:
    // One catalogue entry, banner or tile.
    struct ShopItemData {
        int goodsId = 0;
        std::string productId;
        std::string goodsName;
        // The store's price as a number.
        int price = 0;
        int distCnt = 0;
        int bonusPctg = 0;
        int ticketId = 0;
        std::string imageUrl;
        // 1: on sale; anything else greys the banner out under msg.
        int dispType = 1;
        std::string msg;
        int shopType = 0;
    };
    using OnBuyDelegate = std::function<void(const ShopItemData&)>;

    struct Affiliate {
        std::string banner;
        std::string url;
        void SetAffiliate(std::string bannerUrl, std::string linkUrl) {
            banner = std::move(bannerUrl);
            url = std::move(linkUrl);
        }
    };

    static constexpr int kHeartItemMax = 9999;
    static constexpr int kCoinMax = 999999999;
    static constexpr int kTicketMax = 9999;
    static constexpr const char* errorMaxOverMsg = "所持上限を超えるため\n購入できません。";
    static constexpr const char* kPurchaseFailedMsg = "購入を完了できませんでした。";

    using BannerList::BannerList;
    // The screen as the "menu" scene holds it, hidden.
    static Shop* Build(platform::SceneObject& parent);

    // Scene data.
    platform::SceneObject* content = nullptr;
    platform::Template shopBannerItem;
    platform::Template shopItemGroup;
    platform::Template tokuteishoutori;
    platform::Template shikin;
    platform::Template ageConfirmationSelect;

    std::vector<platform::Ref<ShopBannerItem>> lstBannerItems;
    std::vector<platform::Ref<ShopItemGroup>> shopItemGroups;
    // The last reply's goods.
    std::shared_ptr<MstShopHeartItemList> mstShopHeartItemList;
    std::shared_ptr<MstShopCoinList> mstShopCoinList;
    std::shared_ptr<MstShopCardExpUpTicketList> mstShopCardExpUpTicketList;
    std::shared_ptr<MstShopGbtItemList> mstShopGbtItemList;
    int countryType = platform::Store::kHomeMarket;
    Affiliate affiliate;

    void Show(bool active);
    void ShowAgeConfirmationSelect();
    void GetMstShop();
    void ShowShopGroup();
    void SetBannerData();
    void ShopHeart();
    void ShopCoin();
    void ShopCardExpTicket();

    void OnBuyItem(const ShopItemData& entry);
    // True when the count stays within the cap; otherwise tells the cap and answers false.
    bool IsCountOver(int64_t count, int64_t max);
    void OnTokutei();
    void OnSkin();

private:
    void OnMstShop(ClientBase::RESULTTYPE result, const std::shared_ptr<Protocol>& protocol);
    void BuyHeart(const ShopItemData& entry);
    void BuyCoin(const ShopItemData& entry);
    void BuyTicket(const ShopItemData& entry);
    void BuyGbtItem(const ShopItemData& entry);
    void BuyAffilate();
    // Asks the store to sell an allowed entry.
    void Purchase(const ShopItemData& entry);
    void ShowLawText(const platform::Template& popup, int urlType);
    ShopItemGroup* AddGroup();
    void Clear();
    // The store's products as last read.
    std::vector<platform::Store::Product> products_;
};

}  // namespace morvane
