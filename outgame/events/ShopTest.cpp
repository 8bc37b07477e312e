// The shop tab against a scripted game server and a scripted store: the age bracket question of the home
// market and its registration, the catalogue as the reply and the store make it, the possession caps of
// a tap, and the statutory notices fetched from a text host.
#include "outgame/events/Shop.h"

#include <gtest/gtest.h>

#include "core/protocol/ClientTestWorld.h"
#include "data/MasterData.h"
#include "outgame/entry/MenuScene.h"
#include "outgame/entry/TitleScene.h"
#include "outgame/events/AgeConfirmation.h"
#include "outgame/events/AgeConfirmationSelect.h"
#include "outgame/events/LawText.h"
#include "outgame/events/ShopBannerItem.h"
#include "outgame/events/ShopItem.h"
#include "outgame/events/ShopItemGroup.h"
#include "platform/services/ScriptedStore.h"
#include "platform/services/UrlOpener.h"
#include "platform/ui/Text.h"
#include "standin/ContentServer.h"
#include "ui/popup/DialogNetError.h"
#include "ui/popup/DialogOK.h"
#include "ui/popup/MenuPopup.h"
#include "ui/widgets/Indicator.h"

namespace morvane {
namespace {

using nlohmann::json;

// Heart goods with and without a picture for each market and one the store does not sell, coins, two
// tickets of one kind, an unavailable GBT banner and the affiliate link.
json Catalogue() {
    // In market 1, goods 12 becomes a banner through its jp picture. Goods 14 has only an fc
    // picture and stays a tile, and goods 13 is dropped because the store has no such product.
    // Goods 11 carries a price of 5, yet its tile shows the store's 120.
    return json::parse(R"({
      "affiliateBannerUrl": "http://127.0.0.1:9/affiliate.png", "affiliateUrl": "https://partner.invalid/",
      "mstShopHeartItemList": [
        {"goodsId": 11, "productId": "heart.1", "goodsName": "ハート1個", "price": 5, "distCnt": 1},
        {"goodsId": 12, "productId": "heart.10", "goodsName": "ハート10個", "distCnt": 10, "bonusPctg": 10,
         "jpImageUrl": "http://127.0.0.1:9/heart_jp.png"},
        {"goodsId": 13, "productId": "heart.none", "goodsName": "売っていない", "distCnt": 1},
        {"goodsId": 14, "productId": "heart.fc", "goodsName": "ハート海外", "distCnt": 9, "bonusPctg": 40,
         "fcImageUrl": "http://127.0.0.1:9/heart_fc.png"}],
      "mstShopCoinList": [{"goodsId": 21, "productId": "coin.1", "goodsName": "コイン", "distCnt": 10,
                           "bonusPctg": 99}],
      "mstShopCardExpUpTicketList": [
        {"goodsId": 31, "productId": "ticket.1", "goodsName": "チケット1枚", "cardExpUpTicketId": 2, "distCnt": 1},
        {"goodsId": 32, "productId": "ticket.5", "goodsName": "チケット5枚", "cardExpUpTicketId": 2, "distCnt": 5}],
      "mstShopGbtItemList": [{"goodsId": 41, "productId": "gbt.1", "goodsName": "GBT", "dispType": 2,
                              "msg": "販売期間外です", "jpImageUrl": "http://127.0.0.1:9/gbt.png"}]
    })");
}

class ShopTest : public testing::ClientTestWorld {
protected:
    void SetUp() override {
        ClientTestWorld::SetUp();
        LogIn();
        GameData::Instance().selectScene = TitleScene::HOME;
        // heart.none has no entry here, which is what keeps goods 13 out of the catalogue. The
        // price texts mix currencies and signs, since only their digits count.
        store.products = {{"heart.1", "￥120"}, {"heart.10", "￥1,220"}, {"heart.fc", "$9.99"},
                          {"coin.1", "120円"},  {"ticket.1", "￥100"},   {"ticket.5", "￥450"},
                          {"gbt.1", "￥300"}};
        // The reply is copied from the member when the request arrives, so a test can change
        // catalogue and see the change the next time the tab is opened.
        server->On("getMstShop", [this](const json&) { return catalogue; });
        // Echoes the bracket that was sent, so the ageType found in GameData afterwards shows both
        // what was requested and that the reply was applied.
        server->On("registerAge", [](const json& request) {
            return json{{"userData", {{"ageType", request.at("ageType")}}}};
        });
        harness->GetRuntime().RegisterScene("menu",
                                            [](platform::SceneObject& root) { MenuScene::Build(root); });
        harness->GetRuntime().LoadScene("menu");
        // The scene needs these steps before its singletons exist; popups and shop are read only
        // after them. Both pointers belong to the scene, not to the fixture.
        harness->Step(2);
        popups = MenuPopup::Instance();
        shop = TitleScene::Instance()->shop;
    }

    void Open() {
        TitleScene::Instance()->ShowShop();
        harness->Step();
    }
    // Opens the tab with a bracket registered and waits for the catalogue.
    void OpenCatalogue() {
        // With a bracket already set, the age question does not come up and the catalogue is
        // requested straight away.
        GameData::Instance()._userData->ageType = 1;
        Open();
        ASSERT_TRUE(harness->StepUntil([&] { return !shop->shopItemGroups.empty(); }, 30));
    }
    template <class T>
    T* Newest() {
        // Looks at the top layer first and at the base layer only when the top one is empty. Only
        // the last popup of that layer counts: if it is of another type the result is null, even
        // when a T lies beneath it.
        for (auto* stack : {&popups->topLayerItems, &popups->baseLayerItems}) {
            if (!stack->empty()) return dynamic_cast<T*>(stack->back().Get());
        }
        return nullptr;
    }
    int Sent(const std::string& command) {
        int n = 0;
        // The comparison adds 1 for each matching request and 0 for the others, counted since the
        // last ClearRequests.
        for (const auto& request : server->Requests()) n += request.command == command;
        return n;
    }
    // The catalogue's rows from the top: "banner <goods id>" or "group <shop type>: <goods ids>".
    std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        for (size_t i = 0; i < shop->content->ChildCount(); ++i) {
            platform::SceneObject* row = shop->content->Child(i);
            // Rows being removed can still be children of content for a while after a rebuild;
            // counting them would mix the old catalogue with the new one.
            if (row->IsDestroying()) continue;
            if (auto* banner = dynamic_cast<ShopBannerItem*>(row)) {
                rows.push_back("banner " + std::to_string(banner->item.goodsId));
            } else if (auto* group = dynamic_cast<ShopItemGroup*>(row)) {
                std::string text = "group " + std::to_string(group->shopType) + ":";
                for (const auto& tile : group->items) text += " " + std::to_string(tile->item.goodsId);
                rows.push_back(text);
            }
        }
        return rows;
    }
    // Both arguments are positions from 0, not shop types: Tile(2, 1) is the second tile of the
    // ticket group, whose type is 3. A position out of range throws.
    ShopItem& Tile(size_t group, size_t tile) {
        return *shop->shopItemGroups.at(group)->items.at(tile).Get();
    }

    platform::ScriptedStore store;
    // Must follow store, which it refers to; members are destroyed in reverse order, so the store
    // is taken out of use before it goes.
    platform::ScopedStore installed{store};
    json catalogue = Catalogue();
    MenuPopup* popups = nullptr;
    Shop* shop = nullptr;
};

TEST_F(ShopTest, OnlyTheHomeMarketWithoutABracketAsksForItBeforeTheCatalogue) {
    struct Case {
        int market;
        int ageType;
        bool asks;
    };
    // Market 1 asks only while ageType is 0. Market 2 goes straight to the catalogue even without
    // a bracket.
    const Case cases[] = {{1, 0, true}, {1, 3, false}, {2, 0, false}};
    for (const Case& c : cases) {
        store.countryType = c.market;
        GameData::Instance()._userData->ageType = c.ageType;
        server->ClearRequests();
        // Going home first makes the following Open enter the tab anew, so each case decides about
        // the question again.
        TitleScene::Instance()->ShowHome();
        harness->Step();
        Open();
        // When the question is expected this condition holds at once. The five steps after it
        // leave time for a getMstShop that must not be sent while the question is open.
        harness->StepUntil([&] { return c.asks || !shop->shopItemGroups.empty(); }, 30);
        harness->Step(5);
        EXPECT_EQ(Newest<AgeConfirmationSelect>() != nullptr, c.asks) << c.market << " " << c.ageType;
        EXPECT_EQ(Sent("getMstShop"), c.asks ? 0 : 1) << c.market << " " << c.ageType;
        EXPECT_EQ(shop->countryType, c.market);
        // Without this the question of one case would still be the newest popup in the next.
        popups->CloseAll();
        harness->Step();
    }
}

TEST_F(ShopTest, ABracketAnsweredNoCanBeChangedAndOnlyTheConfirmedOneIsRegistered) {
    Open();
    auto* question = Newest<AgeConfirmationSelect>();
    ASSERT_NE(question, nullptr);
    // A tap sends nothing yet: it opens the confirmation and hides the question, which stays alive
    // underneath.
    question->OnAgeClick(2);
    auto* confirmation = Newest<AgeConfirmation>();
    ASSERT_NE(confirmation, nullptr);
    EXPECT_EQ(confirmation->txtMsg->GetText(),
              "「16歳〜17歳」が選択されています。\n保護者の方は確認されてますか？");
    EXPECT_FALSE(question->ActiveSelf());
    confirmation->OnNo();
    harness->Step();
    EXPECT_TRUE(question->ActiveSelf());
    // Comparing pointers shows that the same question came back, not a second one stacked on the
    // first.
    EXPECT_EQ(Newest<AgeConfirmationSelect>(), question);

    question->OnAgeClick(1);
    Newest<AgeConfirmation>()->OnYes();
    ASSERT_TRUE(harness->StepUntil([&] { return !shop->shopItemGroups.empty(); }, 30));
    // Two brackets were tapped but only the one confirmed with yes was sent, and the catalogue
    // followed without reopening the tab.
    EXPECT_EQ(Sent("registerAge"), 1);
    for (const auto& request : server->Requests()) {
        if (request.command != "registerAge") continue;
        EXPECT_NE(request.text.find("\"ageType\":1"), std::string::npos);
    }
    // The value comes from the userData of the reply, not from the tap itself.
    EXPECT_EQ(GameData::Instance()._userData->ageType, 1);
    EXPECT_TRUE(popups->baseLayerItems.empty());
    EXPECT_EQ(TitleScene::Instance()->scene, TitleScene::SHOP);
}

TEST_F(ShopTest, DecliningOrAFailedRegistrationLeavesForHomeWithNoBracket) {
    // Closing the question sends nothing.
    Open();
    // Closing the question without an answer leads back to the home screen, so the shop cannot be
    // seen without a bracket.
    Newest<AgeConfirmationSelect>()->OnClose();
    harness->Step();
    EXPECT_EQ(TitleScene::Instance()->scene, TitleScene::HOME);
    EXPECT_TRUE(popups->baseLayerItems.empty());

    // A bracket outside 1-3 answers no at once: the question shows again.
    Open();
    auto* question = Newest<AgeConfirmationSelect>();
    ASSERT_NE(question, nullptr);
    question->OnAgeClick(4);
    harness->Step();
    // The question is the same object as before and is active again, ready for another tap; the
    // next part of the test relies on that.
    EXPECT_EQ(Newest<AgeConfirmationSelect>(), question);
    EXPECT_TRUE(question->ActiveSelf());

    // A refusal: the error dialog, then home; the question comes again next time.
    server->On("registerAge", [](const json&) {
        return json{
            {"resultType", 1}, {"resultCode", 100}, {"dialogMsg", "登録できません"}, {"nextSceneType", 1}};
    });
    question->OnAgeClick(3);
    Newest<AgeConfirmation>()->OnYes();
    DialogNetError* error = nullptr;
    ASSERT_TRUE(harness->StepUntil([&] { return (error = Newest<DialogNetError>()) != nullptr; }, 30));
    // The refusal alone does not change the screen. The tab stays open beneath the error dialog,
    // and closing that dialog leads home.
    EXPECT_EQ(TitleScene::Instance()->scene, TitleScene::SHOP);
    error->OnClose();
    harness->Step(2);
    EXPECT_EQ(TitleScene::Instance()->scene, TitleScene::HOME);
    EXPECT_EQ(GameData::Instance()._userData->ageType, 0);
    // Counts over the whole test: closing the question and the invalid bracket 4 sent nothing, so
    // the refused attempt is the only request. As it failed, the catalogue was never asked for.
    EXPECT_EQ(Sent("registerAge"), 1);
    EXPECT_EQ(Sent("getMstShop"), 0);
    Open();
    EXPECT_NE(Newest<AgeConfirmationSelect>(), nullptr);
}

TEST_F(ShopTest, TheCatalogueListsTheStoresGoodsBannersFirstAtTheStoresPrices) {
    OpenCatalogue();
    // The affiliate link, the GBT banner and the heart banner with a home-market picture; the heart
    // group without them and without what the store does not sell.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"banner 0", "banner 41", "banner 12", "group 1: 11 14",
                                                "group 2: 21", "group 3: 31 32"}));
    // Position 2 is the heart banner, after the affiliate and GBT ones. "￥1,220" loses its sign
    // and comma and becomes 1220.
    EXPECT_EQ(shop->lstBannerItems.at(2)->item.price, 1220);
    EXPECT_EQ(Tile(0, 0).txtPrice->GetText(), "￥120");
    EXPECT_EQ(Tile(0, 1).txtPrice->GetText(), "￥999");  // "$9.99": its digits, whatever the currency
    EXPECT_EQ(Tile(0, 1).txtBonus->GetText(), "40%お得");
    EXPECT_TRUE(Tile(0, 1).imgBonus->ActiveSelf());
    EXPECT_FALSE(Tile(0, 0).imgBonus->ActiveSelf());
    EXPECT_TRUE(Tile(1, 0).imgBonus->ActiveSelf());  // 99
    EXPECT_EQ(Tile(2, 0).txtTitle->GetText(), "チケット1枚");
    EXPECT_EQ(ShopItem::IconName(Tile(2, 1).item), "icon_gticket_2_02");
    // The tickets' held count: none held yet.
    EXPECT_EQ(shop->shopItemGroups.at(2)->haveData.count->GetText(), "0");
    EXPECT_TRUE(shop->shopItemGroups.at(2)->haveData.node->ActiveSelf());
    EXPECT_FALSE(shop->shopItemGroups.at(0)->haveData.node->ActiveSelf());

    // Another market: its own pictures; without the affiliate link, or a heart list, none of either.
    store.countryType = 2;
    // Together these changes take away four rows. The heart group and heart banner go with the
    // list, the affiliate banner goes with its link although its picture address remains, and the
    // GBT banner goes because it has no picture for market 2.
    catalogue.erase("mstShopHeartItemList");
    catalogue["affiliateUrl"] = nullptr;
    // Leaving the tab and opening it again fetches the catalogue anew, which is how the edited
    // reply and the new market take effect.
    TitleScene::Instance()->ShowHome();
    harness->Step();
    Open();
    ASSERT_TRUE(harness->StepUntil([&] { return !shop->shopItemGroups.empty(); }, 30));
    EXPECT_EQ(Rows(), (std::vector<std::string>{"group 2: 21", "group 3: 31 32"}));
}

TEST_F(ShopTest, PricesAreTheDigitsOfTheStoresText) {
    struct Case {
        const char* text;
        int price;
    };
    // A decimal point is dropped like any other sign, so "$1.99" gives 199 and not 1. Eleven nines
    // exceed the largest int, 2147483647, and give -1, the same as a text without digits.
    const Case cases[] = {{"￥1,220", 1220}, {"¥120", 120}, {"$1.99", 199},     {"1 200 €", 1200},
                          {"無料", -1},      {"", -1},      {"99999999999", -1}};
    for (const Case& c : cases) EXPECT_EQ(ShopItemGroup::GetPrice(c.text), c.price) << c.text;
    EXPECT_EQ(ShopItem::PriceText(1234567), "￥1,234,567");
}

TEST_F(ShopTest, ATapWithinThePossessionCapAsksTheStoreAndOneBeyondItTellsTheCap) {
    OpenCatalogue();
    userData& data = *GameData::Instance()._userData;
    auto held = std::make_shared<userCardExpUpTicketList>();
    // GameData now shares this list with the test, so the changes made to held in the loop are
    // what the shop sees.
    GameData::Instance()._userInfo->userCardExpUpTicketList = held;
    struct Case {
        int heartItems;
        int coins;
        int tickets;  // -1: never held
        Shop::ShopItemData entry;
        bool allowed;
    };
    const auto entry = [](int type, int distCnt, std::string product) {
        Shop::ShopItemData e;
        e.shopType = type;
        e.distCnt = distCnt;
        e.productId = std::move(product);
        // The same kind as the ticket added in the loop below. A different id would count as a
        // ticket never held.
        e.ticketId = 2;
        return e;
    };
    // Each cap is tested on both sides. Hearts: 9990 + 9 = 9999 passes, 9990 + 10 = 10000 does
    // not. Coins: 999999990 + 9 = 999999999 passes, one more does not. Tickets: 9994 + 5 = 9999
    // passes, 9994 + 6 does not. The row with 2147483647 coins would overflow an int when added up
    // and must still be refused.
    const Case cases[] = {
        {9990, 0, -1, entry(1, 10, "heart.10"), false},
        {9990, 0, -1, entry(1, 9, "heart.fc"), true},
        {0, 999999990, -1, entry(2, 9, "coin.1"), true},
        {0, 999999990, -1, entry(2, 10, "coin.1"), false},
        {0, 999999999, -1, entry(2, 2147483647, "coin.1"), false},
        {0, 0, -1, entry(3, 9999, "ticket.5"), true},  // a ticket never held is not capped
        {0, 0, 9994, entry(3, 5, "ticket.5"), true},
        {0, 0, 9994, entry(3, 6, "ticket.5"), false},
        {0, 0, -1, entry(4, 1, "gbt.1"), true},
    };
    for (const Case& c : cases) {
        data.heartItemCnt = c.heartItems;
        data.coin = c.coins;
        // Drops the ticket of the previous case, so that -1 really means there is no entry. A
        // count of 0 would instead add an entry holding none.
        held->clear();
        if (c.tickets >= 0) {
            userCardExpUpTicket ticket;
            ticket.cardExpUpTicketId = 2;
            ticket.ticketCnt = c.tickets;
            held->push_back(ticket);
        }
        // Emptied for each case, so that the size checked below counts this one tap.
        store.purchases.clear();
        shop->OnBuyItem(c.entry);
        auto* dialog = Newest<DialogOK>();
        // Exactly one of two things happens: the store is asked and no dialog opens, or a dialog
        // opens and the store hears nothing.
        EXPECT_EQ(store.purchases.size(), c.allowed ? 1u : 0u) << c.entry.productId << " " << c.entry.distCnt;
        EXPECT_EQ(dialog != nullptr, !c.allowed) << c.entry.productId << " " << c.entry.distCnt;
        if (dialog) {
            EXPECT_EQ(dialog->text_body->GetText(), Shop::errorMaxOverMsg);
            // Closes the dialog, which would otherwise be taken for the answer to the next case.
            dialog->OnOK();
        }
        harness->Step();
    }
    // The store refuses (as the desktop's does): the player hears that nothing was bought.
    shop->OnBuyItem(Tile(0, 0).item);
    store.Answer(false);
    ASSERT_NE(Newest<DialogOK>(), nullptr);
    EXPECT_EQ(Newest<DialogOK>()->text_body->GetText(), Shop::kPurchaseFailedMsg);
}

TEST_F(ShopTest, AnUnavailableBannerIsGreyedOutAndIgnoresTapsTheAffiliateOpensItsLink) {
    platform::RecordingUrlOpener opener;
    // Declared after opener so that it is undone first, while the recorder still exists.
    platform::ScopedUrlOpener installedOpener(opener);
    OpenCatalogue();
    ShopBannerItem& gbt = *shop->lstBannerItems.at(1).Get();
    // The goods are unavailable from the start, but the mask waits for the picture: it is off here
    // and goes on once SetImage delivers one.
    EXPECT_FALSE(gbt.grayedOutMask.node->ActiveSelf());
    gbt.SetImage(std::make_shared<platform::Texture>("gbt", 8, 4));
    EXPECT_TRUE(gbt.grayedOutMask.node->ActiveSelf());
    EXPECT_EQ(gbt.grayedOutMask.msg->GetText(), "販売期間外です");
    gbt.OnBuy();
    // The handler is called directly, so this shows that OnBuy itself refuses and does not rely on
    // the mask to stop the touch.
    EXPECT_TRUE(store.purchases.empty());
    shop->lstBannerItems.at(2)->OnBuy();
    EXPECT_EQ(store.purchases, (std::vector<std::string>{"heart.10"}));
    shop->lstBannerItems.at(0)->OnBuy();
    // The affiliate banner has no product: its tap opens the link, and no purchase is made.
    EXPECT_EQ(opener.opened, (std::vector<std::string>{"https://partner.invalid/"}));
}

class LawTextTest : public ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        // Holds ordinary spaces, an ideographic space and a line break, so one fetch shows which
        // of them get replaced.
        texts.Write("legal/mahjong_tokutei_new_android.txt", "販売 事業者:\u3000ZEP 運営\n価格 各画面");
        texts.Write("legal/row.txt", "master row");
        content = std::make_unique<standin::ContentServer>(texts.Path());
        ASSERT_TRUE(content->Start());
        // Base() is used only once the content server has started. The game server's address is
        // passed again, since the catalogue is still fetched from it while the notices come from
        // the content server.
        ConstDefine::Configure({.domain = "127.0.0.1:" + std::to_string(server->Port()),
                                .downloadTextUrl = content->Base() + "legal/"});
        OpenCatalogue();
    }
    void TearDown() override {
        // MasterData outlives the test, so rows added by one test would change the addresses used
        // by the next.
        MasterData::Instance().mstUrlList->clear();
        ShopTest::TearDown();
    }
    LawText* OpenNotice(bool tokutei) {
        // Opens the notice the way a tap on its button does. The result is null if something other
        // than a notice is the newest popup.
        tokutei ? shop->OnTokutei() : shop->OnSkin();
        return Newest<LawText>();
    }

    // Declared before content, so the folder is still there when the server that reads from it is
    // destroyed.
    standin::TestFolder texts;
    std::unique_ptr<standin::ContentServer> content;
};

TEST_F(LawTextTest, TheNoticeShowsTheTextWithItsAsciiSpacesUnbreakable) {
    LawText* notice = OpenNotice(true);
    ASSERT_NE(dynamic_cast<Tokuteishoutori*>(notice), nullptr);
    // The notice opens empty and its text arrives some steps later, so the test waits for it
    // instead of reading it at once.
    ASSERT_TRUE(harness->StepUntil([&] { return !notice->body->GetText().empty(); }, 30));
    // Only the ordinary spaces turn into U+00A0. The ideographic space and the line break stay, so
    // the text can still break at them.
    EXPECT_EQ(notice->body->GetText(), "販売\u00A0事業者:\u3000ZEP\u00A0運営\n価格\u00A0各画面");
    // The busy indicator must be off again once the text is shown, or it would stay over the
    // notice.
    EXPECT_FALSE(Indicator::Instance()->show);
    EXPECT_EQ(content->RequestCount("legal/mahjong_tokutei_new_android.txt"), 1);
    notice->OnClose();
    harness->Step();
    EXPECT_TRUE(popups->baseLayerItems.empty());
}

TEST_F(LawTextTest, AMasterRowTakesPrecedenceAndAFailedFetchClosesTheNoticeOnOk) {
    MstUrl row;
    // The content server has both texts, so seeing "master row" proves that the row's address was
    // used and not the default one.
    row.urlType = MstUrl::TERMS_TOKUTEISHOTORI;
    row.url = content->Base() + "legal/row.txt";
    MasterData::Instance().mstUrlList->push_back(row);
    LawText* notice = OpenNotice(true);
    ASSERT_TRUE(harness->StepUntil([&] { return !notice->body->GetText().empty(); }, 30));
    EXPECT_EQ(notice->body->GetText(), "master\u00A0row");
    notice->OnClose();
    harness->Step();

    // The funds-settlement text is missing from the host.
    LawText* missing = OpenNotice(false);
    ASSERT_NE(dynamic_cast<Shikin*>(missing), nullptr);
    DialogOK* error = nullptr;
    // The assignment inside the condition keeps the dialog it finds, so error is set as soon as
    // the wait ends.
    ASSERT_TRUE(harness->StepUntil([&] { return (error = Newest<DialogOK>()) != nullptr; }, 30));
    EXPECT_EQ(error->text_body->GetText(), ConstDefine::TXT_NetworkError);
    EXPECT_TRUE(missing->body->GetText().empty());
    error->OnOK();
    harness->Step(2);
    // One OK closes both the error and the empty notice behind it, so the player is not left with
    // a blank popup.
    EXPECT_TRUE(popups->baseLayerItems.empty());
}

TEST_F(LawTextTest, AnEmptyAddressOpensTheNoticeWithoutARequest) {
    // Configured anew without the text host that SetUp gave, and the row below sets no url either,
    // so there is no address to fetch the notice from.
    ConstDefine::Configure({.domain = "127.0.0.1:" + std::to_string(server->Port())});
    MstUrl row;
    row.urlType = MstUrl::TERMS_SHIKIN;
    MasterData::Instance().mstUrlList->push_back(row);
    LawText* notice = OpenNotice(false);
    ASSERT_NE(notice, nullptr);
    // Gives a request time to show up before the checks that there was none.
    harness->Step(5);
    EXPECT_FALSE(Indicator::Instance()->show);
    EXPECT_TRUE(content->Requests().empty());
    // The notice is still the newest popup, so it stayed open and no error dialog came up over it.
    EXPECT_EQ(Newest<LawText>(), notice);
}

}  // namespace
}  // namespace morvane
