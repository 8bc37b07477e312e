// One picture per screen and popup of the shop, rendered headless and compared with the pictures under
// testdata/ (ZEP52_UPDATE_SCREENSHOTS=1 writes them anew; look at each before checking in).
#include <gtest/gtest.h>

#include "core/GameData.h"
#include "core/JSONObject.h"
#include "core/TestSettings.h"
#include "core/protocol/ReplyFields.h"
#include "data/MstShopCardExpUpTicketList.h"
#include "data/MstShopCoinList.h"
#include "data/MstShopHeartItemList.h"
#include "outgame/entry/MenuScene.h"
#include "outgame/entry/TitleScene.h"
#include "outgame/events/AgeConfirmation.h"
#include "outgame/events/AgeConfirmationSelect.h"
#include "outgame/events/LawText.h"
#include "outgame/events/Shop.h"
#include "outgame/events/ShopBannerItem.h"
#include "platform/content/PackagedResources.h"
#include "platform/sdl/SdlPictures.h"
#include "platform/services/ScriptedStore.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "ui/content/ImageLoder.h"
#include "ui/content/LocalContent.h"
#include "ui/kit/ScreenshotFixture.h"
#include "ui/popup/MenuPopup.h"

namespace morvane {
namespace {

// The folder is created on the first call and lives until the process ends, so the tests of one
// run share it. SetUp calls this only to make sure that it exists.
const testing::ScratchDataFolder& DataFolder() {
    static testing::ScratchDataFolder folder;
    return folder;
}

// Each product id here has a price in the scripted store, so nothing is dropped from the pictures.
// The bonuses cover all three badges, and the 50,000 coin pack carries a home-market picture,
// which makes it a banner instead of a tile.
constexpr const char* kCatalogue = R"({
  "mstShopHeartItemList": [
    {"goodsId": 11, "productId": "heart.1", "goodsName": "ハートアイテム 1個", "distCnt": 1},
    {"goodsId": 12, "productId": "heart.11", "goodsName": "ハートアイテム 11個", "distCnt": 11, "bonusPctg": 10}],
  "mstShopCoinList": [
    {"goodsId": 21, "productId": "coin.1000", "goodsName": "コイン 1,000枚", "distCnt": 1000},
    {"goodsId": 22, "productId": "coin.5500", "goodsName": "コイン 5,500枚", "distCnt": 5500, "bonusPctg": 10},
    {"goodsId": 23, "productId": "coin.14000", "goodsName": "コイン 14,000枚", "distCnt": 14000, "bonusPctg": 40},
    {"goodsId": 24, "productId": "coin.50000", "goodsName": "コイン 50,000枚 お得パック", "distCnt": 50000,
     "jpImageUrl": "http://127.0.0.1:9/banner.png"}],
  "mstShopCardExpUpTicketList": [
    {"goodsId": 31, "productId": "ticket.1", "goodsName": "経験値チケット 1枚", "cardExpUpTicketId": 1, "distCnt": 1},
    {"goodsId": 32, "productId": "ticket.5", "goodsName": "経験値チケット 5枚", "cardExpUpTicketId": 1, "distCnt": 5,
     "bonusPctg": 99}]
})";

class ShopShot : public testing::ScreenshotFixture {
protected:
    void SetUp() override {
        // A skip returns from SetUp at once and the test body does not run, but TearDown still
        // does. TearDown must therefore cope with resources that were never installed.
        if (!HasFont()) GTEST_SKIP() << "no font";
        DataFolder();
        resources_ = std::make_unique<platform::PackagedResources>(ZEP52_RESOURCES_DIR);
        // LocalContent is handed a bare pointer, while resources_ keeps the ownership. This comes
        // before the scene is built, because layouts load their sprites through it.
        LocalContent::Install(resources_.get(), platform::DecodePicture);
        h.Scene().AddChild<ImageLoder>();
        GameData& game = GameData::Instance();
        // GameData is shared by the whole process, so it is emptied first and then given fixed
        // values. Otherwise the pictures would depend on which test ran before.
        game.Clear();
        game.deviceKey = "device-key";
        game.userId = 901;
        game.token = "token";
        game._userData->playerName = "プレイヤー";
        game._userData->coin = 3000;
        auto tickets = std::make_shared<userCardExpUpTicketList>();
        userCardExpUpTicket held;
        // The id matches cardExpUpTicketId 1 in the sample catalogue, so the ticket group shows 12
        // as the held count.
        held.cardExpUpTicketId = 1;
        held.ticketCnt = 12;
        tickets->push_back(held);
        game._userInfo->userCardExpUpTicketList = tickets;
        game.selectScene = TitleScene::HOME;
        // The catalogue gives no prices of its own; the tiles take theirs from these texts, so
        // "￥1,200" becomes 1200.
        store_.products = {{"heart.1", "￥120"},   {"heart.11", "￥1,200"},   {"coin.1000", "￥160"},
                           {"coin.5500", "￥800"}, {"coin.14000", "￥1,600"}, {"coin.50000", "￥4,900"},
                           {"ticket.1", "￥100"},  {"ticket.5", "￥450"}};
        MenuScene::Build(h.Scene());
        h.Step(60);
    }
    void TearDown() override {
        // Done here because resources_ is destroyed with the fixture, after TearDown, and
        // LocalContent must not keep pointing at it.
        LocalContent::Install(nullptr, nullptr);
        GameData::Instance().token.clear();
    }

    // The shop tab with the sample catalogue, its banner without its picture yet.
    Shop& ShopTab() {
        // The player has no age bracket, so opening the tab brings up the age question. It is
        // closed again, and the lists are then filled from kCatalogue directly instead of from a
        // server's reply.
        TitleScene::Instance()->ShowShop();
        h.Step(60);
        Popups().CloseAll();
        Shop& shop = *TitleScene::Instance()->shop;
        auto json = JSONObject::Create(kCatalogue);
        shop.mstShopHeartItemList =
            protocol::ReplyFields::List<MstShopHeartItemList>(*json, "mstShopHeartItemList");
        shop.mstShopCoinList = protocol::ReplyFields::List<MstShopCoinList>(*json, "mstShopCoinList");
        shop.mstShopCardExpUpTicketList =
            protocol::ReplyFields::List<MstShopCardExpUpTicketList>(*json, "mstShopCardExpUpTicketList");
        // Builds the rows from the three lists just set and the store's products, so it has to
        // come after them.
        shop.ShowShopGroup();
        h.Step(2);
        return shop;
    }
    MenuPopup& Popups() { return *MenuPopup::Instance(); }

private:
    std::unique_ptr<platform::PackagedResources> resources_;
    platform::ScriptedStore store_;
    // Declared after store_ so that it is destroyed first; the store is no longer installed by the
    // time it goes away.
    platform::ScopedStore installed_{store_};
};

TEST_F(ShopShot, Catalogue) {
    Shop& shop = ShopTab();
    // Three groups and one banner show that the 50,000 coin pack left the coin group. A wrong
    // count stops the test before a picture is compared.
    ASSERT_EQ(shop.shopItemGroups.size(), 3u);
    ASSERT_EQ(shop.lstBannerItems.size(), 1u);
    Expect(ZEP52_SCREENSHOT_DIR, "shop_catalogue");
    // Scrolled to its end: the tickets with the count held.
    auto* scroll = dynamic_cast<platform::ScrollRect*>(shop.content->Parent()->Parent());
    // The scroll area is reached through the parents of content, so a change to the list's nesting
    // shows up here and not as a wrong picture.
    ASSERT_NE(scroll, nullptr);
    scroll->SetNormalizedPosition({0, 0});
    h.Step(2);
    Expect(ZEP52_SCREENSHOT_DIR, "shop_catalogue_end");
}

TEST_F(ShopShot, AgeQuestionAndConfirmation) {
    // A player without a bracket meets the question first.
    TitleScene::Instance()->ShowShop();
    h.Step(60);
    // The newest popup is the last entry of its layer. The cast yields null if something other
    // than the question is on top.
    auto* question = dynamic_cast<AgeConfirmationSelect*>(Popups().baseLayerItems.back().Get());
    ASSERT_NE(question, nullptr);
    Expect(ZEP52_SCREENSHOT_DIR, "shop_age_select");
    // Bracket 2 is 16 to 17, whose confirmation also asks about a guardian, so this picture shows
    // the longer message.
    question->OnAgeClick(2);
    h.Step(2);
    Expect(ZEP52_SCREENSHOT_DIR, "shop_age_confirmation");
}

TEST_F(ShopShot, StatutoryNotice) {
    ShopTab();
    // The notice is built straight from its layout and given its text by hand, so the picture does
    // not depend on a text fetched from a host.
    auto* notice = Popups().AddChild<LawText>(Tokuteishoutori::Layout(), false);
    ASSERT_NE(notice, nullptr);
    // The spaces are already unbreakable ones, the form in which a fetched notice is shown, so
    // lines wrap here as they do there.
    notice->body->SetText(
        "特定商取引法に基づく表記\n\n販売事業者:\u00A0ローカルワールド運営事務局\n所在地:"
        "\u00A0請求があった場合には遅滞なく"
        "開示します\n\n販売価格:\u00A0各商品の購入画面に表示します\n代金の支払時期:"
        "\u00A0ご購入時にお支払いいただきます");
    Expect(ZEP52_SCREENSHOT_DIR, "shop_tokutei");
}

}  // namespace
}  // namespace morvane
