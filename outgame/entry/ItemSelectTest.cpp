/*
 * Checks the heart arithmetic of the bet popups, the play and cancel flow, the golden-bet-time
 * steps and the deck bonus total. BetTest opens bare popups, without the real layouts, inside a
 * menu popup and catches what they report in finished. Player and master data live in singletons
 * shared by the tests, so SetUp resets what the popups read before each one.
 */
#include "outgame/entry/ItemSelect.h"

#include <gtest/gtest.h>

#include "core/GameData.h"
#include "core/TestSettings.h"
#include "data/MasterData.h"
#include "outgame/entry/ItemSelectGBT.h"
#include "outgame/entry/ItemSelectItem.h"
#include "platform/testing/UiHarness.h"
#include "platform/ui/Image.h"
#include "ui/popup/MenuPopup.h"

namespace morvane {
namespace {

// The folder is created on the first call and then lives until the program ends, so the tests
// share one. Callers that ignore the result want just that first creation.
const testing::ScratchDataFolder& DataFolder() {
    static testing::ScratchDataFolder folder;
    return folder;
}

// A ticket with five badges, so the bet levels 0 to 4 show.
platform::Template TicketTemplate() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        auto* item = parent.AddChild<ItemSelectItem>("Ticket");
        for (int i = 0; i < 5; ++i) item->bonus.push_back(item->AddChild<platform::SceneObject>("Bonus"));
        return item;
    });
}

// The real popups with bare scene objects in place of their layout. A field that a popup uses
// without a null check has to be filled in here.
template <class T>
platform::Template BetTemplate() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        auto* popup = parent.AddChild<T>("Bet");
        popup->itemTemplate = TicketTemplate();
        popup->coinUpParent = popup->template AddChild<platform::SceneObject>("Coin");
        popup->cardExpUpParent = popup->template AddChild<platform::SceneObject>("Exp");
        // The golden-bet-time popups derive from ItemSelectBase and not from ItemSelect, so this
        // block is dropped when the template is built for them.
        if constexpr (std::is_base_of_v<ItemSelect, T>) {
            for (size_t i = 0; i < ItemSelect::kCaps.size(); ++i) {
                platform::SceneObject* node = popup->template AddChild<platform::SceneObject>("Layout");
                popup->betHearts[i].node = node;
                // One image per heart of the cap, so the lit images can be counted against the
                // bet.
                for (int h = 0; h < ItemSelect::kCaps[i]; ++h)
                    popup->betHearts[i].imgs.push_back(node->AddChild<platform::Image>("Heart"));
            }
            popup->confirmTemplate =
                platform::Template([](platform::SceneObject& p) -> platform::SceneObject* {
                    return p.AddChild<ItemSelectConfirm>("Confirm");
                });
        }
        return popup;
    });
}

class BetTest : public ::testing::Test {
protected:
    void SetUp() override {
        DataFolder();
        GameData::Instance().Clear();
        auto& coins = *MasterData::Instance().mstCoinUpTicketList;
        coins.clear();
        MstCoinUpTicket coin;
        coin.coinUpTicketId = 11;
        coins.push_back(coin);
        // The same ticket is pushed twice and the second copy is renumbered, giving ids 11 and 12
        // in that order.
        coins.push_back(coin);
        coins.back().coinUpTicketId = 12;
        popups = harness.AddCanvas()->AddChild<MenuPopup>("MenuPopup");
        harness.Step();
    }
    // The list belongs to a singleton, so tickets left in it would show up in tests outside this
    // fixture.
    void TearDown() override { MasterData::Instance().mstCoinUpTicketList->clear(); }

    // Sets the player's hearts and items before Show, because the popup builds its heart account
    // from them as it opens. The starting bet is therefore already made when this returns.
    template <class T>
    T* Open(int hearts, int items, int base, int cap) {
        userData& data = *GameData::Instance()._userData;
        data.heart = hearts;
        data.heartItemCnt = items;
        T* popup = popups->AddChild<T>(BetTemplate<T>(), false);
        // The callback's own hearts is the bet reported by the popup and hides the parameter of
        // Open, which is what the player owns.
        popup->Show(base, cap, [this](bool play, int coin, int exp, int hearts, bool gbt) {
            finished = {play, coin, exp, hearts, gbt};
        });
        return popup;
    }

    // The -1 defaults differ from 0, which is what the popup reports when no ticket is chosen.
    struct Finished {
        bool play = false;
        int coin = -1, exp = -1, hearts = -1;
        bool gbt = false;
    };
    // Empty until a popup reports back, so a test can also check that nothing was reported.
    std::optional<Finished> finished;
    platform::testing::UiHarness harness;
    MenuPopup* popups = nullptr;
};

// One row of the table: the hearts and items owned, the base and cap, the taps, then the state
// expected after them.
struct BetCase {
    const char* what;
    int hearts, items, base, cap;
    std::vector<int> taps;  // bet-button steps
    int bet, heartsLeft, itemsLeft;
    bool itemBroken;
    int badge;  // the badge the tickets show, -1 none
};

TEST_F(BetTest, MahjongBetArithmetic) {
    // The rows treat a heart item as five hearts: 2 + 5 - 3 leaves 4 in the third. The badge fits
    // bet / base - 2, so 6 on base 1 gives 4, 6 on base 3 gives 0, and 5 on base 3 gives -1, no
    // badge. The base is bet on opening, so a bet of 6 on base 1 needs five taps, and the other
    // two are refused.
    const BetCase cases[] = {
        {"the base heart breaks the item open", 0, 1, 1, 3, {}, 1, 4, 0, true, -1},
        {"too few hearts for the 3-heart base bets nothing", 2, 1, 3, 6, {}, 0, 2, 1, false, -1},
        {"a step of 3 breaks the item open", 2, 1, 3, 6, {3}, 3, 4, 0, true, -1},
        {"the bet stops at the cap", 9, 0, 1, 6, {1, 1, 1, 1, 1, 1, 1}, 6, 3, 0, false, 4},
        {"a bet of 2 on base 1 shows badge 0", 9, 0, 1, 6, {1}, 2, 7, 0, false, 0},
        {"bets of 3 to 5 on base 3 show no badge", 9, 0, 3, 6, {1, 1}, 5, 4, 0, false, -1},
        {"a bet of 6 on base 3 is level 2", 9, 0, 3, 6, {3}, 6, 3, 0, false, 0},
        // A step past the cap is refused whole: 5 + 3 would pass 6.
        {"no overshoot past the cap", 9, 0, 1, 6, {1, 1, 1, 1, 3}, 5, 4, 0, false, 3},
        {"no step beyond the hearts", 1, 0, 1, 3, {1}, 1, 0, 0, false, -1},
    };
    for (const BetCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto* popup = Open<ItemSelectMahjong>(c.hearts, c.items, c.base, c.cap);
        for (int step : c.taps) popup->OnHeartBet(step);
        EXPECT_EQ(popup->useHeartCnt, c.bet);
        EXPECT_EQ(popup->heartData->heartCnt, c.heartsLeft);
        EXPECT_EQ(popup->heartData->itemCnt, c.itemsLeft);
        EXPECT_EQ(popup->heartData->useHeartItem, c.itemBroken);
        ASSERT_EQ(popup->coinUpTicketItems.size(), 2u);
        EXPECT_EQ(popup->coinUpTicketItems[0]->shownBonus, c.badge);
        // The lit hearts never pass the layout's images.
        ASSERT_NE(popup->betHeart, nullptr);
        int lit = 0;
        for (auto* img : popup->betHeart->imgs) lit += img->ActiveSelf() ? 1 : 0;
        EXPECT_EQ(lit, c.bet);
        // Closed and stepped so that the next case opens its popup without this one in the stack.
        popups->Close(popup);
        harness.Step();
    }
}

TEST_F(BetTest, PlayWithoutABetAsksForOneAndABrokenItemAsksFirst) {
    // 2 hearts are too few for base 3, so nothing is bet; play then leaves a message in the top
    // layer and reports nothing.
    auto* none = Open<ItemSelectMahjong>(2, 1, 3, 6);
    none->OnPlay();
    EXPECT_FALSE(finished);
    ASSERT_FALSE(popups->topLayerItems.empty());  // "BETをしてください。"
    popups->CloseAll();
    harness.Step();

    // With no hearts, the base bet has to open the item. Play therefore puts the confirmation on
    // the base layer, and the result comes only after OnUse.
    auto* bet = Open<ItemSelectMahjong>(0, 1, 1, 3);
    bet->OnPlay();
    EXPECT_FALSE(finished);
    auto* confirm = dynamic_cast<ItemSelectConfirm*>(popups->baseLayerItems.back().Get());
    ASSERT_NE(confirm, nullptr);
    confirm->OnUse();
    ASSERT_TRUE(finished);
    EXPECT_TRUE(finished->play);
    EXPECT_EQ(finished->hearts, 1);
    EXPECT_FALSE(finished->gbt);
}

TEST_F(BetTest, TicketsToggleAndCancelReportsNothingChosen) {
    auto* bet = Open<ItemSelectMahjong>(5, 0, 1, 3);
    bet->OnSelectCoinTicket(*bet->coinUpTicketItems[1]);
    EXPECT_EQ(bet->coinUpTicketId, 12);
    EXPECT_TRUE(bet->coinUpTicketItems[1]->isOn);
    EXPECT_FALSE(bet->coinUpTicketItems[0]->isOn);
    // A second tap on the chosen ticket clears the choice, and id 0 stands for none.
    bet->OnSelectCoinTicket(*bet->coinUpTicketItems[1]);
    EXPECT_EQ(bet->coinUpTicketId, 0);
    bet->OnSelectCoinTicket(*bet->coinUpTicketItems[0]);
    bet->OnPlay();
    ASSERT_TRUE(finished);
    EXPECT_EQ(finished->coin, 11);
    // Emptied because the same popup is used again: the cancel below must report by itself, with
    // coin 0 although ticket 11 is still chosen.
    finished.reset();
    bet->OnCancel();
    ASSERT_TRUE(finished);
    EXPECT_FALSE(finished->play);
    EXPECT_EQ(finished->coin, 0);
}

TEST_F(BetTest, OldMaidBetsOneHeartAtATime) {
    // The opening bet takes one heart and two taps reach the cap of 3. The badge is then 3 / 1 - 2
    // = 1.
    auto* bet = Open<ItemSelectBabanuki>(3, 1, 1, 3);
    EXPECT_EQ(bet->useHeartCnt, 1);
    EXPECT_EQ(bet->heartData->heartCnt, 2);
    bet->OnHeartBet();
    bet->OnHeartBet();
    bet->OnHeartBet();  // past the cap: ignored
    EXPECT_EQ(bet->useHeartCnt, 3);
    EXPECT_EQ(bet->heartData->heartCnt, 0);
    EXPECT_EQ(bet->coinUpTicketItems[0]->shownBonus, 1);
}

TEST_F(BetTest, GoldenBetTimeTurnsGoldOnTheTenthStep) {
    // The cap of 6 passed here has no effect, since this form uses ten times the base. Opening
    // makes the first step, nine of the twelve taps reach 10, and the last three are refused.
    auto* bet = Open<ItemSelectGBTMahjong>(20, 0, 1, 6);
    EXPECT_EQ(bet->heartData->maxCnt, 10);
    EXPECT_EQ(bet->betCount, 1);
    for (int i = 0; i < 12; ++i) bet->OnBet();
    EXPECT_EQ(bet->useHeartCnt, 10);
    EXPECT_EQ(bet->betCount, 10);
    bet->OnPlay();
    ASSERT_TRUE(finished);
    EXPECT_TRUE(finished->gbt);
    EXPECT_EQ(finished->hearts, 10);

    // 2 hearts are below the 3-heart base, so opening bets nothing and the step count stays at 0.
    auto* waits = Open<ItemSelectGBTMahjong>(2, 1, 3, 6);
    EXPECT_EQ(waits->useHeartCnt, 0);
    EXPECT_EQ(waits->betCount, 0);
}

// The player's total bonus: the deck's cards under the icon's factor, rounded to tenths of a percent.
TEST(TotalPctg, DeckSumTimesIconFactor) {
    DataFolder();
    // A local object and not the singleton, so the player, the deck list and the deck can be
    // missing at first and be added one by one. The first two checks expect 0 for such gaps and
    // not a failure.
    GameData game;
    MasterData& master = MasterData::Instance();
    EXPECT_EQ(ItemSelectBase::TotalPctg(game, master), 0);  // no icon, no deck

    game._userData = std::make_unique<userData>();
    game._userInfo = std::make_shared<userInfo>();
    userData& data = *game._userData;
    data.iconId = 5;
    data.cardDeckId = 1;
    data.oshiCard = std::make_shared<userIdolCard>();
    data.oshiCard->memberId = 7;
    EXPECT_EQ(ItemSelectBase::TotalPctg(game, master), 0);  // no deck

    game._userInfo->userIdolCardDeckList = std::make_shared<userIdolCardDeckList>();
    userIdolCardDeck deck;
    deck.cardDeckId = 1;
    deck.deckType = 1;
    deck.userIdolCardList.emplace();
    // Member 7 has 150 + 250 = 400 and member 8 has 900. The two members keep the sum of the
    // favourite's cards apart from the sum of the whole deck, 1300.
    for (auto [member, pctg] : {std::pair{7, 150}, {7, 250}, {8, 900}}) {
        userIdolCard card;
        card.memberId = member;
        card.suicidePctgNum = pctg;
        deck.userIdolCardList->push_back(card);
    }
    game._userInfo->userIdolCardDeckList->push_back(deck);
    // Only the favourite member's cards count in a normal deck: 400 x 10000 = 40 (tenths).
    EXPECT_EQ(ItemSelectBase::TotalPctg(game, master), 40);

    auto& extra = game._userInfo->userIdolCardDeckList->front();
    extra.deckType = 2;
    // Just the first card is marked, yet the expected value raises the sum of the whole deck.
    extra.userIdolCardList->front().boostStatus = 1;
    data.favoriteBoost = 150;
    // Every card of an extra deck, raised by the boost: 1300 x 150 / 100 = 1950 -> 195.
    EXPECT_EQ(ItemSelectBase::TotalPctg(game, master), 195);
}

}  // namespace
}  // namespace morvane
