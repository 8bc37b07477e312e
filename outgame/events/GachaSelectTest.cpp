// The gacha tab against a scripted game server: the lines as a reply makes them, the 50-pieces notice,
// the draw confirmation in coins and tickets, the draw itself, and the information popup's texts.
#include "outgame/events/GachaSelect.h"

#include <gtest/gtest.h>

#include "core/protocol/ClientTestWorld.h"
#include "data/MasterData.h"
#include "outgame/entry/MenuScene.h"
#include "outgame/entry/TitleScene.h"
#include "outgame/events/GachaConfirm.h"
#include "outgame/events/GachaInformation.h"
#include "outgame/events/GachaInformationCardItem.h"
#include "outgame/events/GachaItem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/popup/DialogOK.h"
#include "ui/popup/MenuPopup.h"

namespace morvane {
namespace {

using nlohmann::json;

// Three lines out of display order: a ticket line, the favourite member's line with no draws left and
// a line without options.
json Groups() {
    return json::parse(R"([
      {"gachaGroupId": 7, "gachaType": 3, "isSecConfirm": true, "dispIndex": 2, "dispDt": "推し",
       "gachaDetail": {"gachaTitle": "推しメン"},
       "mstGachaList": [{"gachaId": 71, "cost": 10, "lotCnt": 1}, {"gachaId": 72, "cost": 2500, "lotCnt": 10}]},
      {"gachaGroupId": 5, "gachaType": 1, "isSecConfirm": true, "isUseGachaTicket": true, "dispIndex": 1,
       "dispDt": "いつでも", "gachaDetail": {"gachaTitle": "いつもの"},
       "mstGachaList": [{"gachaId": 51, "cost": 300, "lotCnt": 1}, {"gachaId": 52, "cost": 3000, "lotCnt": 10}]},
      {"gachaGroupId": 9, "gachaType": 2, "dispIndex": 3, "gachaDetail": {}, "mstGachaList": []}
    ])");
}

// Each test starts logged in, in a freshly loaded "menu" scene with one ticket, 3000 coins and no
// draws left for the favourite member. Tests change the user data or the server's answers and then
// call Open to see the effect.
class GachaSelectTest : public testing::ClientTestWorld {
protected:
    void SetUp() override {
        ClientTestWorld::SetUp();
        LogIn();
        GameData& game = GameData::Instance();
        game.enableDownloadBundle = true;
        // Starting from HOME also makes a later change to GACHA a usable signal that a draw has
        // been handled.
        game.selectScene = TitleScene::HOME;
        game._userData->memberId = 2;
        game._userData->coin = 3000;
        MstIdolMember member;
        // The id matches the user's memberId above, which is how the favourite member's line finds
        // the name to show.
        member.memberId = 2;
        member.memberName = "夕凪 しずく";
        MasterData::Instance().mstIdolMemberList->clear();
        MasterData::Instance().mstIdolMemberList->push_back(member);
        // Has to be in place before the scene loads, so that a request made by the tab finds an
        // answer.
        Answer(1, 0);
        server->On("gacha", [](const json&) {
            return json{{"prizeType", 1},
                        {"winPrizeList", json::array({{{"prizeId", 1}, {"expectationType", 1}}})}};
        });
        harness->GetRuntime().RegisterScene("menu",
                                            [](platform::SceneObject& root) { MenuScene::Build(root); });
        harness->GetRuntime().RegisterScene("gacha", [this](platform::SceneObject&) { ++gachaScenes; });
        harness->GetRuntime().LoadScene("menu");
        harness->Step(2);
        popups = MenuPopup::Instance();
    }
    void TearDown() override {
        // The master data is a singleton that outlives the test, so the member added in SetUp is
        // removed here.
        MasterData::Instance().mstIdolMemberList->clear();
        ClientTestWorld::TearDown();
    }

    void Answer(int tickets, int remainCnt) {
        // The member id is echoed from the request, so a line showing member 2 proves that the
        // client asked for 2. Calling Answer again replaces the earlier reply from the next
        // request on.
        server->On("getGachaInfo", [tickets, remainCnt](const json& request) {
            return json{{"cardGachaTicketCnt", tickets},
                        {"memberId", request.at("memberId")},
                        {"remainCnt", remainCnt},
                        {"masterDataInfo", {{"mstGachaGroupList", Groups()}}}};
        });
    }
    // Opens the tab (again) and waits for its lines.
    GachaSelect& Open() {
        // Going home first makes ShowGacha a real change of tab, which asks the server again. The
        // screen is the scene's one instance, so a reference from an earlier Open remains valid
        // and shows the new lines.
        TitleScene& scene = *TitleScene::Instance();
        scene.ShowHome();
        harness->Step();
        scene.ShowGacha();
        GachaSelect& gacha = *scene.gacha;
        EXPECT_TRUE(harness->StepUntil([&] { return !gacha.gachaItemList.empty(); }, 30));
        harness->Step();
        return gacha;
    }
    GachaItem& Line(GachaSelect& gacha, size_t i) { return *gacha.gachaItemList.at(i).Get(); }
    template <class T>
    T* Newest() {
        // Looks at the last popup alone. The result is null both when there is none and when the
        // last one is of another type, so a null check also catches a wrong popup.
        return popups->baseLayerItems.empty() ? nullptr
                                              : dynamic_cast<T*>(popups->baseLayerItems.back().Get());
    }
    int Sent(const std::string& command) {
        int n = 0;
        // The comparison yields 0 or 1, so the sum is the number of requests with this command
        // since the list was last cleared.
        for (const auto& request : server->Requests()) n += request.command == command;
        return n;
    }

    MenuPopup* popups = nullptr;
    int gachaScenes = 0;
};

TEST_F(GachaSelectTest, TheLinesFollowTheDisplayIndexAndShowTheirOptions) {
    GachaSelect& gacha = Open();
    ASSERT_EQ(gacha.gachaItemList.size(), 3u);
    // The member id asked for is the favourite member's.
    EXPECT_NE(server->Requests().back().text.find("\"memberId\":2"), std::string::npos);
    GachaItem& ticket = Line(gacha, 0);
    EXPECT_EQ(ticket.gachaSummary->groupId, 5);
    EXPECT_TRUE(ticket.Single_Ticket.btn->ActiveSelf());
    EXPECT_FALSE(ticket.Single_Coin.btn->ActiveSelf());
    // A single draw by ticket costs one ticket, whatever the coin price of 300 says. The ten-draw
    // of the same line keeps its coin price of 3000.
    EXPECT_EQ(ticket.Single_Ticket.txtCost->GetText(), "1");
    EXPECT_EQ(ticket.Single_Ticket.txtStock->GetText(), "1");
    EXPECT_EQ(ticket.Multi.txtCost->GetText(), "3000");
    EXPECT_TRUE(ticket.Multi.btn->Interactable());
    EXPECT_FALSE(ticket.Multi.sec->ActiveSelf());  // no diamond pieces

    GachaItem& oshi = Line(gacha, 1);
    EXPECT_EQ(oshi.gachaSummary->memberId, 2);
    EXPECT_TRUE(oshi.Ichioshi.parent->ActiveSelf());
    EXPECT_EQ(oshi.Ichioshi.name->GetText(), "夕凪 しずく");
    EXPECT_EQ(oshi.Ichioshi.count->GetText(), "0");
    // No draws remain in the reply, so the button is disabled although 3000 coins would cover the
    // cost of 2500.
    EXPECT_FALSE(oshi.Multi.btn->Interactable());
    EXPECT_FALSE(oshi.Single_Coin.btn->ActiveSelf());  // never a single draw on this line
    EXPECT_FALSE(oshi.Single_Ticket.btn->ActiveSelf());

    GachaItem& empty = Line(gacha, 2);
    EXPECT_EQ(empty.gachaSummary->memberId, 0);
    EXPECT_EQ(empty.Multi.txtCost->GetText(), GachaItem::kNoCost);
    EXPECT_EQ(empty.Single_Coin.txtCost->GetText(), GachaItem::kNoCost);
    EXPECT_FALSE(empty.Multi.btn->Interactable());
    EXPECT_FALSE(empty.Single_Coin.btn->ActiveSelf());

    Answer(0, 2);
    Open();
    EXPECT_TRUE(Line(gacha, 0).Single_Coin.btn->ActiveSelf());
    EXPECT_EQ(Line(gacha, 0).Single_Coin.txtCost->GetText(), "300");
    EXPECT_TRUE(Line(gacha, 1).Multi.btn->Interactable());
}

TEST_F(GachaSelectTest, FiftyPiecesMarkTheSecLinesAndTellItOnceUntilTheCountFalls) {
    userData& data = *GameData::Instance()._userData;
    struct Step {
        int pieces;
        bool notice;
        bool sec;
    };
    // The order of the steps is the test. Reaching 50 tells it, 60 stays silent because it has
    // been told, 49 drops below the limit and clears that, so the next 50 tells it again.
    const Step steps[] = {{50, true, true}, {60, false, true}, {49, false, false}, {50, true, true}};
    for (const Step& step : steps) {
        data.diamondPieceCnt = step.pieces;
        // Taken before the tab opens, so a popup added by this step is told apart from one that
        // was there already.
        const size_t before = popups->baseLayerItems.size();
        GachaSelect& gacha = Open();
        auto* notice = Newest<DialogOK>();
        EXPECT_EQ(popups->baseLayerItems.size() > before, step.notice) << step.pieces;
        if (step.notice && notice) notice->OnOK();
        EXPECT_EQ(Line(gacha, 0).Multi.sec->ActiveSelf(), step.sec) << step.pieces;
        // The favourite member's line with no draws left hides its mark all the same.
        EXPECT_FALSE(Line(gacha, 1).Multi.sec->ActiveSelf());
        // Gives the dismissed notice a frame to go before the next step counts the popups.
        harness->Step();
    }
}

TEST_F(GachaSelectTest, TheConfirmationShowsTheCostAndOneOkSendsOneDraw) {
    struct Case {
        int tickets;
        int coins;
        int gachaId;
        bool error;
        const char* before;
        const char* after;
        const char* descA;
    };
    // The amount after the draw is the amount held less the cost: 1 - 1 = 0 tickets, 3000 - 3000 =
    // 0 coins, 300 - 300 = 0 coins. With 299 coins the error face shows, and 300 is the smallest
    // amount that passes. Amounts in the counts are grouped as 3,000, while the description writes
    // 3000.
    const Case cases[] = {
        {1, 0, 51, false, "1", "0", "カードガチャ券1枚で"},  // a ticket pays, coins are not looked at
        {1, 3000, 52, false, "3,000", "0", "3000コインで"},  // the ten-draw still costs coins
        {0, 299, 51, true, "", "", ""},                      // one coin short
        {0, 300, 51, false, "300", "0", "300コインで"},
    };
    for (const Case& c : cases) {
        Answer(c.tickets, 0);
        GameData::Instance()._userData->coin = c.coins;
        GachaSelect& gacha = Open();
        gacha.OnGacha(5, c.gachaId, 0);
        auto* confirm = Newest<GachaConfirm>();
        ASSERT_NE(confirm, nullptr) << c.gachaId;
        EXPECT_EQ(confirm->obj_error->ActiveSelf(), c.error);
        if (c.error) {
            EXPECT_EQ(confirm->text_error->GetText(), "コインが足りません。");
            confirm->OnClose();
        } else {
            EXPECT_EQ(confirm->text_num_before->GetText(), c.before);
            EXPECT_EQ(confirm->text_num_after->GetText(), c.after);
            EXPECT_EQ(confirm->text_desc_a->GetText(), c.descA);
            confirm->OnCancel();
        }
        harness->Step();
    }
    // Opening the confirmation, cancelling it or closing the error has sent nothing so far, which
    // also makes the count of one below exact.
    EXPECT_EQ(Sent("gacha"), 0);

    Answer(0, 0);
    GameData::Instance()._userData->coin = 3000;
    GachaSelect& gacha = Open();
    gacha.OnGacha(5, 52, 0);
    auto* confirm = Newest<GachaConfirm>();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->text_desc_b->GetText(), "10連ガチャを回しますか？");
    confirm->OnOK();
    // A second press before the popup has gone must not draw twice, since each draw costs coins.
    confirm->OnOK();
    ASSERT_TRUE(harness->StepUntil([&] { return gachaScenes > 0; }, 30));
    EXPECT_EQ(Sent("gacha"), 1);
    // The "gacha" scene returns to "menu", and this value makes it open on the gacha tab again.
    EXPECT_EQ(GameData::Instance().selectScene, TitleScene::GACHA);
    EXPECT_NE(server->Requests().back().text.find("\"gachaId\":52"), std::string::npos);
}

TEST_F(GachaSelectTest, ADrawOfNoKnownPrizeTypeStaysOnTheScreen) {
    // Replaces the answer from SetUp with a prize type the client doesn't know.
    server->On("gacha", [](const json&) { return json{{"prizeType", 7}}; });
    GachaSelect& gacha = Open();
    // Sends directly, without the confirmation, as only the handling of the reply matters here.
    gacha.OnSendGacha(51, 0);
    ASSERT_TRUE(
        harness->StepUntil([&] { return GameData::Instance().selectScene == TitleScene::GACHA; }, 30));
    // A few more frames after the signal, so that a scene load wrongly started would have shown up
    // in the counter.
    harness->Step(3);
    EXPECT_EQ(gachaScenes, 0);
}

TEST_F(GachaSelectTest, WithoutDownloadsTheMessageShowsAndNothingIsAsked) {
    GameData::Instance().enableDownloadBundle = false;
    // Loading the menu may have sent requests already, so the count starts from here. Open can't
    // be used, because it waits for lines that don't come in this state.
    server->ClearRequests();
    TitleScene::Instance()->ShowGacha();
    harness->Step(3);
    EXPECT_TRUE(TitleScene::Instance()->gacha->goMessage->ActiveSelf());
    EXPECT_EQ(Sent("getGachaInfo"), 0);
}

TEST(GachaInformation, IndentsEveryLineButTheUniformRateNote) {
    const std::string note = GachaInformation::kUniformNote;
    // The text splits into four lines. The empty one is indented too, and the note keeps its place
    // at the margin because it matches as a whole line.
    EXPECT_EQ(GachaInformation::AddIndentExceptTargetLine("a\n\n" + note + "\nb", 2),
              "  a\n  \n" + note + "\n  b");
    // Empty text counts as one empty line and so comes back as the bare indent.
    EXPECT_EQ(GachaInformation::AddIndentExceptTargetLine("", 2), "  ");
}

TEST(GachaInformationCardItem, TheBonusTextsFollowTheGachaType) {
    // Rates are stored in hundredths of a percent, and trailing zeros are dropped: 1250 / 100 =
    // 12.5, 300 / 100 = 3, 5 / 100 = 0.05.
    EXPECT_EQ(GachaInformationCardItem::Rate(1250), "12.5");
    EXPECT_EQ(GachaInformationCardItem::Rate(300), "3");
    EXPECT_EQ(GachaInformationCardItem::Rate(5), "0.05");
    MstIdolCard card;
    card.baseSuicidePctg = 450;
    card.superBoostPctg = 1000;
    card.sucidePeriod = "1/1～1/7";
    // The period holds markup on purpose. Its opening brackets have to come out wrapped in
    // noparse, so the tags are shown as text while the colour tag put around the line still works.
    card.superBoostPeriod = "<b>1/1</b>";
    card.isSuperBoostCard = true;
    struct Case {
        int type;
        const char* special;
        const char* info;
    };
    // Type 1 shows both bonuses, 1000 as 10 and 450 as 4.5 percent. Type 2 shows the normal one
    // alone, even though the card is marked for the stronger one, and type 5 gives empty texts.
    const Case cases[] = {
        {1, "<color=#FF3683FF>超特攻：10%</color>  特攻：4.5％",
         "<color=#FF3683FF>超特攻期間 ： <noparse><</noparse>b>1/1<noparse><</noparse>/b></color>\n特攻期間 "
         "： "
         "1/1～1/7"},
        {2, "特攻：4.5％", "特攻期間 ： 1/1～1/7"},
        {5, "", ""},
    };
    for (const Case& c : cases) {
        const auto texts = GachaInformationCardItem::TextsOf(card, c.type);
        EXPECT_EQ(texts.special, c.special) << c.type;
        EXPECT_EQ(texts.info, c.info) << c.type;
    }
}

}  // namespace
}  // namespace morvane
