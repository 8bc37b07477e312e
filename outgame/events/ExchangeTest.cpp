// The exchange tab against a scripted game server: opening on an exchange type, the goods and card
// tiles with what the player owns, the confirmations with the balance, the exchange and its rebuilt grid.
#include "outgame/events/Exchange.h"

#include <gtest/gtest.h>

#include "core/protocol/ClientTestWorld.h"
#include "outgame/entry/MenuScene.h"
#include "outgame/entry/TitleScene.h"
#include "outgame/events/ExchangeCardConfirm.h"
#include "outgame/events/ExchangeCardSelectItem.h"
#include "outgame/events/ExchangeConfirm.h"
#include "outgame/events/ExchangeSelect.h"
#include "outgame/events/ExchangeSelectItem.h"
#include "platform/ui/Text.h"
#include "ui/popup/DialogOK.h"
#include "ui/popup/MenuPopup.h"

namespace morvane {
namespace {

using nlohmann::json;

// The goods are chosen to match the balances and belongings of SetUp. In event 1 the first two
// goods are owned already and the third costs exactly the 12345 coins at hand. Events 4 and 5
// share type 3, so opening that type has to choose between them, and event 6 sells one held card
// and one that is not held. No event has type 7.
json Events() {
    return json::parse(R"([
      {"eventId": 1, "exchangeType": 1, "dispDt": "いつでも", "goodsList": [
        {"goodsId": 1, "rewardType": 6, "rewardId": 2, "rewardCnt": 1, "price": 1000, "newFlg": 1},
        {"goodsId": 2, "rewardType": 9, "rewardId": 3, "rewardCnt": 1, "price": 300},
        {"goodsId": 3, "rewardType": 2, "rewardId": 0, "rewardCnt": 0, "price": 12345}]},
      {"eventId": 4, "exchangeType": 3, "goodsList": [
        {"goodsId": 41, "rewardType": 8, "rewardId": 3, "rewardCnt": 1, "price": 50}]},
      {"eventId": 5, "exchangeType": 3, "goodsList": []},
      {"eventId": 6, "exchangeType": 5, "goodsList": [
        {"goodsId": 61, "rewardType": 5, "rewardId": 1001, "rewardCnt": 1, "price": 2000},
        {"goodsId": 62, "rewardType": 5, "rewardId": 1002, "rewardCnt": 1, "price": 2000}]}
    ])");
}

class ExchangeTest : public testing::ClientTestWorld {
protected:
    // The balances and lists are written after LogIn, and the server's answers are registered
    // before the menu loads, so the scene finds both in place. MenuPopup::Instance() is read last,
    // once the loaded scene has run two steps.
    void SetUp() override {
        ClientTestWorld::SetUp();
        LogIn();
        GameData& game = GameData::Instance();
        game.selectScene = TitleScene::HOME;
        game._userData->coin = 12345;
        game._userData->kiramekiPt = 50;
        // Icon 2 and stamp 3 are the player's; card 1001 is held.
        game._userInfo->userIconList = std::make_shared<userIconList>();
        userIcon icon;
        icon.iconId = 2;
        game._userInfo->userIconList->push_back(icon);
        game._userInfo->userStampList = std::make_shared<userStampList>();
        userStamp stamp;
        stamp.stampId = 3;
        game._userInfo->userStampList->push_back(stamp);
        // The answer is the same for each request, whatever was exchanged before. A reloaded list
        // therefore has the same goods and the same held card as the first one.
        server->On("getExchangeInfo", [](const json&) {
            return json{{"masterDataInfo", {{"mstExchangeList", Events()}}},
                        {"holdCardList", {{{"cardId", 1001}}}}};
        });
        server->On("exchange", [](const json&) { return json::object(); });
        harness->GetRuntime().RegisterScene("menu",
                                            [](platform::SceneObject& root) { MenuScene::Build(root); });
        harness->GetRuntime().LoadScene("menu");
        harness->Step(2);
        popups = MenuPopup::Instance();
    }

    // Goes by way of the home so that a test can enter the exchange tab more than once, then waits
    // until the event list has entries. Type 0 matches none of the events and serves to open the
    // tab without a goods popup.
    Exchange& Open(int type) {
        TitleScene& scene = *TitleScene::Instance();
        scene.ShowHome();
        harness->Step();
        scene.ShowExchange(type);
        Exchange& exchange = *scene.exchange;
        EXPECT_TRUE(harness->StepUntil([&] { return !exchange.exchangeItems.empty(); }, 30));
        return exchange;
    }
    // Looks only at the popup added last. The result is null when there is no popup and also when
    // the last one is of another type, so a null does not prove that the layer is empty.
    template <class T>
    T* Newest() {
        return popups->baseLayerItems.empty() ? nullptr
                                              : dynamic_cast<T*>(popups->baseLayerItems.back().Get());
    }
    // The goods popup of an event, once its tiles are built.
    ExchangeSelect& Goods(Exchange& exchange, int eventId) {
        exchange.OnSelectExchange(eventId);
        ExchangeSelect* select = Newest<ExchangeSelect>();
        EXPECT_NE(select, nullptr);
        // Card events fill exchangeCardItems and the others exchangeItems, so either list having
        // an entry means the tiles are there.
        EXPECT_TRUE(harness->StepUntil(
            [&] { return !select->exchangeItems.empty() || !select->exchangeCardItems.empty(); }, 30));
        return *select;
    }
    // Counts over the server's whole request list. A test that cares about later requests only has
    // to take a count first and compare with it.
    int Sent(const std::string& command) {
        int n = 0;
        for (const auto& request : server->Requests()) n += request.command == command;
        return n;
    }

    MenuPopup* popups = nullptr;
};

// Type 3 belongs to events 4 and 5, and the first in the list wins. The type must be back at 0
// after that, or the same popup would be due again on a later visit. The balance line shows the 50
// kiramekiPt of SetUp, not the coins.
TEST_F(ExchangeTest, AnExchangeTypeOpensItsFirstEventOnceAndIsForgotten) {
    Exchange& exchange = Open(3);
    EXPECT_EQ(exchange.exchangeItems.size(), 4u);
    ExchangeSelect* select = Newest<ExchangeSelect>();
    ASSERT_NE(select, nullptr);
    EXPECT_EQ(select->mst->eventId, 4);
    EXPECT_EQ(exchange.exchangeType, 0);
    ASSERT_TRUE(harness->StepUntil([&] { return !select->exchangeItems.empty(); }, 30));
    EXPECT_EQ(select->txtChangeUnitNum->GetText(), "所持トパーズ：50");
    select->Close();
    harness->Step();
    // A type without events opens nothing.
    Open(7);
    EXPECT_EQ(Newest<ExchangeSelect>(), nullptr);
}

// Icon 2 and stamp 3 are in the player's lists, which makes the first two tiles owned. The balance
// line separates thousands, while the tile writes its price plainly, so the same number reads
// "12,345" in one and "12345" in the other.
TEST_F(ExchangeTest, TheTilesShowWhatIsOwnedAndTheStampsAmountNever) {
    Exchange& exchange = Open(0);
    ExchangeSelect& select = Goods(exchange, 1);
    EXPECT_EQ(select.txtChangeUnitNum->GetText(), "所持コイン：12,345");
    ASSERT_EQ(select.exchangeItems.size(), 3u);
    ExchangeSelectItem& icon = *select.exchangeItems[0].Get();
    EXPECT_TRUE(icon.exchangeData.isGet);
    EXPECT_TRUE(icon.Replaced.node->ActiveSelf());
    EXPECT_FALSE(icon.Exchangeable.node->ActiveSelf());
    EXPECT_TRUE(icon.badge->ActiveSelf());
    EXPECT_TRUE(icon.AmountData.node->ActiveSelf());
    ExchangeSelectItem& stamp = *select.exchangeItems[1].Get();
    EXPECT_TRUE(stamp.exchangeData.isGet);
    // The stamp has a rewardCnt of 1 just as the icon has, so it is the kind of reward and not the
    // count that hides the amount.
    EXPECT_FALSE(stamp.AmountData.node->ActiveSelf());
    ExchangeSelectItem& coins = *select.exchangeItems[2].Get();
    EXPECT_FALSE(coins.exchangeData.isGet);
    EXPECT_EQ(coins.Exchangeable.price->GetText(), "12345");
    EXPECT_FALSE(coins.AmountData.node->ActiveSelf());  // an amount of 0
    // An owned goods ignores taps.
    icon.OnClickChange();
    // A confirmation would have become the newest popup, so the goods popup still being on top
    // shows that the tap opened nothing.
    EXPECT_EQ(Newest<ExchangeSelect>(), &select);
}

// The boundary case of the balance check: 12345 coins against a price of 12345 leave 0, which must
// lead to the confirmation and not to the shortage message.
TEST_F(ExchangeTest, ABalanceEqualToThePriceExchangesAndTheGridIsRebuilt) {
    Exchange& exchange = Open(0);
    ExchangeSelect& select = Goods(exchange, 1);
    select.exchangeItems[2]->OnClickChange();
    auto* confirm = Newest<ExchangeConfirm>();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->confirm.txtCoinBefore->GetText(), "12345");  // no separators here
    EXPECT_EQ(confirm->confirm.txtCoinAfter->GetText(), "0");
    EXPECT_EQ(confirm->confirm.txtAmount->GetText(), "x0");
    // Unlike the tile, which hides an amount of 0, the confirmation shows it as "x0".
    EXPECT_TRUE(confirm->confirm.goAmount->ActiveSelf());
    // Opening the tab has already asked for the list, so the reload is recognised by the count
    // rising above this value.
    const int lists = Sent("getExchangeInfo");
    // Two taps in a row, with no step between them, must still send a single exchange, as the
    // count below checks.
    confirm->OnClickChange();
    confirm->OnClickChange();
    ASSERT_TRUE(harness->StepUntil([&] { return Newest<DialogOK>() != nullptr; }, 30));
    EXPECT_EQ(Sent("exchange"), 1);
    EXPECT_EQ(Newest<DialogOK>()->text_body->GetText(), "<size=24>交換が完了しました。</size>");
    ASSERT_TRUE(harness->StepUntil([&] { return Sent("getExchangeInfo") > lists; }, 30));
    // The request is seen before its answer has been worked into tiles, hence the extra steps.
    // Three tiles again means the old ones were replaced; adding to them would give six.
    harness->Step(3);
    EXPECT_EQ(select.exchangeItems.size(), 3u);
}

// One point short: 49 kiramekiPt against the price of 50 of goods 41. The balance is lowered
// before the tab opens, and the message must name the currency of event 4 instead of coins.
TEST_F(ExchangeTest, AShortBalanceNamesTheEventsCurrencyAndSendsNothing) {
    GameData::Instance()._userData->kiramekiPt = 49;
    Exchange& exchange = Open(0);
    ExchangeSelect& select = Goods(exchange, 4);
    select.OnExchange(41);
    auto* confirm = Newest<ExchangeConfirm>();
    ASSERT_NE(confirm, nullptr);
    EXPECT_TRUE(confirm->goError->ActiveSelf());
    EXPECT_EQ(confirm->errorConfirm.txtMsg->GetText(), "所持トパーズが足りません。");
    confirm->OnClose();
    EXPECT_EQ(Sent("exchange"), 0);
}

// Card 1001 is in the server's holdCardList and 1002 is not. For the second card the balance goes
// from 12345 to 12345 - 2000 = 10345. Both balances have separators here, but the cost in the same
// popup has none.
TEST_F(ExchangeTest, AHeldCardIsExchangedAlreadyAndAnotherShowsSeparatedBalances) {
    Exchange& exchange = Open(0);
    ExchangeSelect& select = Goods(exchange, 6);
    ASSERT_EQ(select.exchangeCardItems.size(), 2u);
    EXPECT_TRUE(select.exchangeCardItems[0]->goExchanged->ActiveSelf());
    EXPECT_FALSE(select.exchangeCardItems[1]->goExchanged->ActiveSelf());
    EXPECT_EQ(select.exchangeCardItems[1]->txtCoin->GetText(), "2,000");
    select.exchangeCardItems[0]->OnClickChange();
    // The goods popup is still the newest, so the cast to the confirmation's type gives null.
    EXPECT_EQ(Newest<ExchangeCardConfirm>(), nullptr);
    select.exchangeCardItems[1]->OnClickChange();
    auto* confirm = Newest<ExchangeCardConfirm>();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->cardConfirm.txtCoinBefore->GetText(), "12,345");
    EXPECT_EQ(confirm->cardConfirm.txtCoinAfter->GetText(), "10,345");
    EXPECT_EQ(confirm->cardConfirm.txtCost->GetText(), "2000");
}

// Kinds 6 and 5 add where to find the new icon or card, and kind 1 stands for those that get the
// first sentence alone. The fixture is left out because the text depends on the kind only.
TEST(ExchangeSelect, TheCompletionTextFollowsTheRewardKind) {
    EXPECT_EQ(ExchangeSelect::CompleteMessage(6),
              "<size=24>交換が完了しました。</"
              "size>\n\n<size=20>交換したアイテムは、「プロフィール」の\n「アイコン変更」"
              "から確認できます。</size>");
    EXPECT_EQ(ExchangeSelect::CompleteMessage(5),
              "<size=24>交換が完了しました。</"
              "size>\n\n<size=20>交換したカードは、「コレクション画面」で確認できます。"
              "</size>");
    EXPECT_EQ(ExchangeSelect::CompleteMessage(1), "<size=24>交換が完了しました。</size>");
}

}  // namespace
}  // namespace morvane
