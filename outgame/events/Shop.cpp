/*
 * Showing the tab reads the market, asks for the age bracket where that applies, and requests the
 * catalogue. The reply is stored in the shared lists, and ShowShopGroup rebuilds the whole screen
 * from them and one reading of the store's products. A tap on a banner or a tile comes back to
 * OnBuyItem, which picks the check by the entry's shopType before Purchase passes the product id
 * to the store. Replies and taps are bound to the screen through platform::Guard.
 */
#include "outgame/events/Shop.h"

#include "core/Client.h"
#include "core/ConstDefine.h"
#include "core/GameData.h"
#include "core/Utility.h"
#include "core/protocol/getMstShop.h"
#include "data/MasterData.h"
#include "outgame/entry/TitleScene.h"
#include "outgame/events/AgeConfirmationSelect.h"
#include "outgame/events/LawText.h"
#include "outgame/events/ListRows.h"
#include "outgame/events/ShopBannerItem.h"
#include "outgame/events/ShopItemGroup.h"
#include "ui/audio/AudioManager.h"
#include "ui/kit/Theme.h"
#include "ui/popup/MenuPopup.h"
#include "ui/widgets/Indicator.h"

namespace morvane {
namespace {

constexpr float kBusyDelay = 1.0f;
constexpr const char* kMusic = "BGM_01";

// Takes down the indicator that GetMstShop puts up.
void HideBusy() {
    if (Indicator* indicator = Indicator::Instance()) indicator->Hide();
}

// The goods' picture for the market, or empty.
template <class Goods>
const std::string& MarketPicture(const Goods& goods, int market) {
    return market == platform::Store::kHomeMarket ? goods.jpImageUrl : goods.fcImageUrl;
}

// The banner entries of picture goods the store offers, in list order.
template <class List>
void AddBanners(std::vector<Shop::ShopItemData>& entries, const List* list, int shopType, int market,
                const std::vector<platform::Store::Product>& products) {
    // A list the reply left null adds no banners.
    if (!list) return;
    for (const auto& goods : *list) {
        const std::string& picture = MarketPicture(goods, market);
        const int price = ShopItemGroup::StorePrice(products, goods.productId);
        // StorePrice answers -1 both for a product the store does not list and for a price without
        // digits, so either drops the goods, while a price of 0 passes. Heart and coin goods
        // without a picture are left to ShopItemGroup::SetGoods, which makes the opposite test, so
        // the same goods never appear as both banner and tile.
        if (picture.empty() || price < 0) continue;
        Shop::ShopItemData entry;
        entry.goodsId = goods.goodsId;
        entry.productId = goods.productId;
        entry.goodsName = goods.goodsName;
        entry.price = price;
        entry.distCnt = goods.distCnt;
        entry.shopType = shopType;
        entry.imageUrl = picture;
        // Compiled only for goods types that have a dispType. The others keep the default of 1,
        // which ShopBannerItem treats as on sale.
        if constexpr (requires { goods.dispType; }) {
            entry.dispType = goods.dispType;
            entry.msg = goods.msg;
        }
        entries.push_back(std::move(entry));
    }
}

}  // namespace

// Showing always starts over: the old rows and the affiliate link go before the new request is
// made. Hiding only deactivates the screen and leaves its rows in place.
void Shop::Show(bool active) {
    if (active) {
        if (AudioManager* audio = AudioManager::Instance()) audio->PlayBGM(kMusic);
        countryType = platform::Store::Current().CountryType();
        affiliate = {};
        Clear();
        const userData* data = GameData::Instance()._userData.get();
        // In the home market, missing user data counts like an ageType of 0, so the question is
        // asked. Other markets go straight to the catalogue.
        if (countryType != platform::Store::kHomeMarket || (data && data->ageType != 0)) {
            GetMstShop();
        } else {
            ShowAgeConfirmationSelect();
        }
    }
    SetActive(active);
}

// Stops the picture download before destroying the banners it was started for. The stored goods
// lists stay, since ShowShopGroup calls this just before building from them.
void Shop::Clear() {
    StopDownload();
    lstBannerItems.clear();
    shopItemGroups.clear();
    if (!content) return;
    // Going from the last child to the first keeps the remaining indices valid even if a child
    // leaves the list as it is destroyed.
    for (size_t i = content->ChildCount(); i > 0; --i) platform::Destroy(content->Child(i - 1));
}

// The catalogue is requested only once the popup reports a registered answer; any other outcome
// leads back to the home screen.
void Shop::ShowAgeConfirmationSelect() {
    MenuPopup* popups = MenuPopup::Instance();
    auto* question = popups ? popups->AddChild<AgeConfirmationSelect>(ageConfirmationSelect, false) : nullptr;
    if (!question) return;
    question->ShowAgeConfirmationSelect(platform::Guard(
        RefAs<Shop>(), [asked = question->RefAs<AgeConfirmationSelect>()](Shop& self, bool registered) {
            if (registered) {
                self.GetMstShop();
                return;
            }
            // The popup may be gone or already closing when the answer arrives, so it is held as a
            // Ref and checked before Close.
            if (AgeConfirmationSelect* open = asked.Get(); open && !open->IsDestroying()) open->Close();
            if (TitleScene* scene = TitleScene::Instance()) scene->ShowHome();
        }));
}

void Shop::GetMstShop() {
    Client* client = Client::Instance();
    if (!client) return;
    const bool queued = client->GetMstShop(
        countryType, platform::Guard(RefAs<Shop>(), [](Shop& self, ClientBase::RESULTTYPE result,
                                                       const std::shared_ptr<Protocol>& protocol) {
            self.OnMstShop(result, protocol);
        }));
    // The indicator goes up only for a queued request, because it is the reply handler that takes
    // it down.
    if (!queued) return;
    if (Indicator* indicator = Indicator::Instance()) indicator->Show(kBusyDelay);
}

// The indicator is hidden before the result is looked at, so a failed request does not leave it
// up. On failure the stored lists and the affiliate link keep their values, and the error dialog
// needs a protocol object to describe.
void Shop::OnMstShop(ClientBase::RESULTTYPE result, const std::shared_ptr<Protocol>& protocol) {
    HideBusy();
    if (result != ClientBase::SUCCESS) {
        if (MenuPopup* popups = MenuPopup::Instance(); popups && protocol)
            popups->ShowAPIErrorDialog(result, *protocol, nullptr);
        return;
    }
    // The static cast does no type check; it relies on this handler being given only to
    // Client::GetMstShop.
    const auto& reply = static_cast<const protocol::getMstShop&>(*protocol);
    affiliate.SetAffiliate(reply.affiliateBannerUrl, reply.affiliateUrl);
    // Each list may be null, and the code that builds from it tests for that.
    mstShopHeartItemList = reply.mstShopHeartItemList;
    mstShopCoinList = reply.mstShopCoinList;
    mstShopCardExpUpTicketList = reply.mstShopCardExpUpTicketList;
    mstShopGbtItemList = reply.mstShopGbtItemList;
    ShowShopGroup();
}

void Shop::ShowShopGroup() {
    // A second reply (the tab shown again before the first came) replaces the catalogue.
    Clear();
    if (!content) return;
    // Read before anything is built, because banners and groups all take their prices from this
    // one copy.
    products_ = platform::Store::Current().Products();
    // Banners first, the affiliate link at the very top, then the three groups.
    SetBannerData();
    ShopHeart();
    ShopCoin();
    ShopCardExpTicket();
    // Comes last, after each group has set its own height in Arrange.
    StackRows(*content, Theme::kGap, Theme::kGap);
}

// Collects the entries first and instantiates them afterwards, so the order of the AddBanners
// calls is the order on screen.
void Shop::SetBannerData() {
    std::vector<ShopItemData> entries;
    // The link needs both a picture to show and an address to open.
    if (!affiliate.banner.empty() && !affiliate.url.empty()) {
        ShopItemData link;
        // This entry is never sold: OnBuyItem sends its shopType to BuyAffilate, which does not
        // read the product id.
        link.productId = "0";
        link.shopType = ConstDefine::SHOP_TYPE_AFFILIATE;
        link.imageUrl = affiliate.banner;
        entries.push_back(std::move(link));
    }
    AddBanners(entries, mstShopGbtItemList.get(), ConstDefine::SHOP_TYPE_GBT, countryType, products_);
    AddBanners(entries, mstShopHeartItemList.get(), ConstDefine::SHOP_TYPE_HEART, countryType, products_);
    AddBanners(entries, mstShopCoinList.get(), ConstDefine::SHOP_TYPE_COIN, countryType, products_);
    std::vector<platform::Ref<BannerItem>> banners;
    for (const ShopItemData& entry : entries) {
        auto* banner = platform::Instantiate<ShopBannerItem>(shopBannerItem, content);
        // A banner that cannot be created is skipped and the rest still appear.
        if (!banner) continue;
        banner->SetBannerItemData(
            entry,
            platform::Guard(RefAs<Shop>(), [](Shop& self, const ShopItemData& e) { self.OnBuyItem(e); }));
        lstBannerItems.push_back(banner->RefAs<ShopBannerItem>());
        banners.push_back(banner->RefAs<BannerItem>());
    }
    // Started once all banners exist, with the same banners in the same order as lstBannerItems.
    StartDownload(std::move(banners));
}

// Answers null when the template gives no group, and the callers then leave that group out.
ShopItemGroup* Shop::AddGroup() {
    auto* group = platform::Instantiate<ShopItemGroup>(shopItemGroup, content);
    if (group) shopItemGroups.push_back(group->RefAs<ShopItemGroup>());
    return group;
}

// A null list gives no group at all, whereas an empty one still gives a group with its title and
// no tiles.
void Shop::ShopHeart() {
    if (!mstShopHeartItemList) return;
    if (ShopItemGroup* group = AddGroup()) {
        group->SetShopHeart(
            countryType, *mstShopHeartItemList, products_,
            platform::Guard(RefAs<Shop>(), [](Shop& self, const ShopItemData& e) { self.OnBuyItem(e); }));
    }
}

void Shop::ShopCoin() {
    if (!mstShopCoinList) return;
    if (ShopItemGroup* group = AddGroup()) {
        group->SetShopCoin(
            countryType, *mstShopCoinList, products_,
            platform::Guard(RefAs<Shop>(), [](Shop& self, const ShopItemData& e) { self.OnBuyItem(e); }));
    }
}

void Shop::ShopCardExpTicket() {
    if (!mstShopCardExpUpTicketList) return;
    if (ShopItemGroup* group = AddGroup()) {
        group->SetShopCardTicket(
            countryType, *mstShopCardExpUpTicketList, products_,
            platform::Guard(RefAs<Shop>(), [](Shop& self, const ShopItemData& e) { self.OnBuyItem(e); }));
    }
}

// The common end of banner and tile taps. The sound plays before the kind is looked at, so an
// entry of an unknown kind still clicks but does nothing more.
void Shop::OnBuyItem(const ShopItemData& entry) {
    AudioManager::PlayButtonSE();
    switch (entry.shopType) {
        case ConstDefine::SHOP_TYPE_HEART:
            BuyHeart(entry);
            break;
        case ConstDefine::SHOP_TYPE_COIN:
            BuyCoin(entry);
            break;
        case ConstDefine::SHOP_TYPE_EXPUPTICKET:
            BuyTicket(entry);
            break;
        case ConstDefine::SHOP_TYPE_GBT:
            BuyGbtItem(entry);
            break;
        case ConstDefine::SHOP_TYPE_AFFILIATE:
            BuyAffilate();
            break;
        default:
            break;
    }
}

bool Shop::IsCountOver(int64_t count, int64_t max) {
    // A count equal to the cap is still allowed. True means the purchase may go on, although the
    // name reads the other way.
    if (count <= max) return true;
    if (MenuPopup* popups = MenuPopup::Instance()) popups->ShowDialogOK("", errorMaxOverMsg, nullptr, false);
    return false;
}

// Checks the count as it would be after the purchase: with 9,990 held, 9 more make 9,999 and pass,
// while 10 more make 10,000 and are refused. The sum is taken in 64 bits so that it cannot wrap,
// and without user data nothing is bought.
void Shop::BuyHeart(const ShopItemData& entry) {
    const userData* data = GameData::Instance()._userData.get();
    if (data && IsCountOver(int64_t{data->heartItemCnt} + entry.distCnt, kHeartItemMax)) Purchase(entry);
}

void Shop::BuyCoin(const ShopItemData& entry) {
    const userData* data = GameData::Instance()._userData.get();
    if (data && IsCountOver(int64_t{data->coin} + entry.distCnt, kCoinMax)) Purchase(entry);
}

void Shop::BuyTicket(const ShopItemData& entry) {
    const userInfo* info = GameData::Instance()._userInfo.get();
    // The count is looked up by the entry's own ticketId, which SetGoods copies from the goods.
    const userCardExpUpTicket* held = info && info->userCardExpUpTicketList
                                          ? info->userCardExpUpTicketList->FindById(entry.ticketId)
                                          : nullptr;
    // A ticket never held has no count to cap.
    if (!held || IsCountOver(int64_t{held->ticketCnt} + entry.distCnt, kTicketMax)) Purchase(entry);
}

// No held count is compared for these goods.
void Shop::BuyGbtItem(const ShopItemData& entry) {
    Purchase(entry);
}

void Shop::BuyAffilate() {
    if (!affiliate.url.empty()) Utility::OpenWeb(affiliate.url);
}

// Only a failed purchase is answered here; on success the callback changes neither the screen nor
// the held counts.
void Shop::Purchase(const ShopItemData& entry) {
    platform::Store::Current().Purchase(entry.productId, platform::Guard(RefAs<Shop>(), [](Shop&, bool ok) {
                                            MenuPopup* popups = MenuPopup::Instance();
                                            if (!ok && popups)
                                                popups->ShowDialogOK("", kPurchaseFailedMsg, nullptr, false);
                                        }));
}

void Shop::OnTokutei() {
    AudioManager::PlayButtonSE();
    ShowLawText(tokuteishoutori, MstUrl::TERMS_TOKUTEISHOTORI);
}

void Shop::OnSkin() {
    AudioManager::PlayButtonSE();
    ShowLawText(shikin, MstUrl::TERMS_SHIKIN);
}

void Shop::ShowLawText(const platform::Template& popup, int urlType) {
    MenuPopup* popups = MenuPopup::Instance();
    auto* notice = popups ? popups->AddChild<LawText>(popup, false) : nullptr;
    if (!notice) return;
    // Without a loaded list, a default-constructed MstUrlList supplies the address, so the popup
    // is filled either way.
    const MstUrlList* urls = MasterData::Instance().mstUrlList.get();
    notice->ShowLawText(urls ? urls->GetUrl(static_cast<MstUrl::URLTYPE>(urlType))
                             : MstUrlList().GetUrl(static_cast<MstUrl::URLTYPE>(urlType)));
}

}  // namespace morvane
