// The grand prix popup against a scripted game server: the details and class texts, the charm's time
// and dialog, the deck kind switch and the deck choice sent when the popup closes.
#include "outgame/events/GrandPrix.h"

#include <gtest/gtest.h>

#include "core/protocol/ClientTestWorld.h"
#include "outgame/cards/CardDeckGP.h"
#include "outgame/entry/MenuScene.h"
#include "platform/ui/Text.h"
#include "ui/popup/DialogOKCancel.h"
#include "ui/popup/MenuPopup.h"

namespace morvane {
namespace {

// Minutes come from whole division and there is no unit above them: 3600 seconds read as 60
// minutes, not one hour, and 3599 are cut down to 59. The cases 60 and 59 pin the switch from
// minutes to seconds.
TEST(GrandPrixText, TheCharmTimeIsInSecondsUnderAMinuteElseWholeMinutes) {
    const std::pair<int, const char*> cases[] = {
        {3599, "残り 59分"}, {3600, "残り 60分"}, {60, "残り 1分"}, {59, "残り 59秒"}, {1, "残り 1秒"}};
    for (auto [seconds, text] : cases) EXPECT_EQ(GrandPrix::RemainText(seconds), text) << seconds;
}

// Each test starts logged in, with three decks, deck 1 chosen and a MenuPopup in the scene. The
// scripted changeGpIdolCardDeckId notes the deck ids it receives, so a test can check that a deck
// was sent as well as that none was.
class GrandPrixTest : public testing::ClientTestWorld {
protected:
    void SetUp() override {
        ClientTestWorld::SetUp();
        harness->GetClock().SetFramesPerSecond(60);
        LogIn();
        MenuScene::RegisterTemplates(harness->GetRuntime().Templates());
        popups = harness->Scene().AddChild<MenuPopup>("MenuPopup");
        // Decks 1 (with a card), 2 (empty), 101 (extra, with a card).
        auto decks = std::make_shared<userIdolCardDeckList>();
        // Deck id, deck type and card serial. The deck without a card still gets one list entry,
        // whose serial is 0, so the list's length alone doesn't tell that it is empty.
        const std::tuple<int, int, int64_t> rows[] = {{1, 1, 55}, {2, 1, 0}, {101, 2, 66}};
        for (auto [id, type, serial] : rows) {
            userIdolCardDeck deck;
            deck.cardDeckId = id;
            deck.deckType = type;
            userIdolCard card;
            card.cardSerialNo = serial;
            // The list is optional and has to exist before a card can be added.
            deck.userIdolCardList.emplace();
            deck.userIdolCardList->push_back(card);
            decks->push_back(deck);
        }
        GameData::Instance()._userInfo->userIdolCardDeckList = decks;
        GameData::Instance()._userData->gpCardDeckId = 1;
        server->On("changeGpIdolCardDeckId", [this](const nlohmann::json& request) {
            // The fallback 0 is no deck of this fixture, so a request without the field shows up
            // as a wrong entry.
            sentDecks.push_back(request.value("setCardDeckId", 0));
            return nlohmann::json::object();
        });
    }
    // Makes a new record on each call, so one popup's changes don't reach the next. The defaults
    // are class 2, a gauge at 30 of 120, charms ready to use and a full day left, well clear of
    // the last hour's warning.
    std::shared_ptr<gpInfo> Record() {
        auto record = std::make_shared<gpInfo>();
        record->openDt = "12/1〜12/31";
        record->cheeringMsg = "がんばって！";
        record->classType = 2;
        record->classPt = 30;
        record->nextClassPt = 120;
        record->totalGpPoint = 1500;
        record->canUseGpDecItem = true;
        record->gpDecItemCnt = 2;
        record->endGpEventRemainSec = 86400;
        record->gpTokkoCardName = "夏の衣装";
        return record;
    }
    GrandPrix* Open(std::shared_ptr<gpInfo> record) {
        auto* popup = dynamic_cast<GrandPrix*>(popups->ShowGrandPrix(record));
        // ASSERT macros can't be used in a function that returns a value, so a failed cast is
        // noted here and the caller stops on the null pointer.
        EXPECT_NE(popup, nullptr);
        harness->Step();
        return popup;
    }

    MenuPopup* popups = nullptr;
    std::vector<int> sentDecks;
};

TEST_F(GrandPrixTest, TheDetailsShowTheRankingOrADashAndTheClassGaugeAboveTheFirstClass) {
    auto record = Record();
    record->ownRanking = 12;
    GrandPrix* popup = Open(record);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(
        popup->txtDetails->GetText(),
        "イベント期間：<color=#FF3683>12/1〜12/31</color>\n現在のランキング：<color=#FF3683>12位</color>　"
        "累計グランプリPt：<color=#FF3683>1500</color>");
    EXPECT_EQ(popup->txtTitle->GetText(), "がんばって！");
    EXPECT_TRUE(popup->goExp->ActiveSelf());
    EXPECT_EQ(popup->txtExp->GetText(), "30 / 120");
    // 30 / 120 = 0.25.
    EXPECT_FLOAT_EQ(popup->imgExpGauge->FillAmount(), 0.25f);
    EXPECT_TRUE(popup->btnUseItem->Interactable());
    popup->OnClose();
    harness->Step();

    record = Record();
    record->ownRanking = 0;
    record->classType = 1;
    record->openDt = "<b>12/1</b>";  // the server's text is never markup
    popup = Open(record);
    ASSERT_NE(popup, nullptr);
    EXPECT_NE(popup->txtDetails->ShownText().find("ー位"), std::string::npos);
    EXPECT_NE(popup->txtDetails->ShownText().find("<b>12/1</b>"), std::string::npos);
    EXPECT_FALSE(popup->goExp->ActiveSelf());
    popup->OnClose();
    harness->Step();

    record = Record();
    // The record still has two charms and canUseGpDecItem set, so it is the class that disables
    // the button.
    record->classType = 5;
    popup = Open(record);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->btnUseItem->Interactable());
}

TEST_F(GrandPrixTest, TheCharmCountsDownAndItsDialogWarnsInTheEventsLastHour) {
    GameData::Instance()._userData->remainSecGpItem = 62;
    auto record = Record();
    // Two seconds above the hour: three seconds later 3599 are left, which is under 3600 and
    // brings the warning.
    record->endGpEventRemainSec = 3602;
    GrandPrix* popup = Open(record);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->txtImteUseTime->GetText(), "残り 1分");
    EXPECT_FALSE(popup->btnUseItem->ActiveSelf());  // a charm is running
    harness->Advance(3.0f);
    EXPECT_EQ(popup->txtImteUseTime->GetText(), "残り 59秒");
    EXPECT_EQ(popup->endTime, 3599);
    // 59 seconds were left, so a full minute overshoots the end: the time has to stop at 0 rather
    // than reach -1.
    harness->Advance(60.0f);
    EXPECT_EQ(GameData::Instance()._userData->remainSecGpItem, 0);
    EXPECT_TRUE(popup->btnUseItem->ActiveSelf());

    popup->OnUseItem();
    auto* ask = dynamic_cast<DialogOKCancel*>(popups->baseLayerItems.back().Get());
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(ask->text_body->GetText().rfind("イベントの終了まで60分を切っています。", 0), 0u);
}

TEST_F(GrandPrixTest, SwitchingDeckKindsRestoresEachSidesChoiceAndOnlyAChangedDeckWithCardsIsSent) {
    userData& data = *GameData::Instance()._userData;
    GrandPrix* popup = Open(Record());
    ASSERT_NE(popup, nullptr);
    // One panel per kind, the current deck's shown, each naming the event's special card.
    ASSERT_TRUE(popup->deckNormal && popup->deckSec);
    EXPECT_TRUE(popup->deckNormal->ActiveSelf());
    EXPECT_FALSE(popup->deckSec->ActiveSelf());
    EXPECT_EQ(popup->deckSec->txtComment->GetText(), "▲▲ GP特攻カードは「夏の衣装」▲▲");
    // Counts the decks of this kind, 1 and 2; deck 101 belongs to the other panel.
    EXPECT_EQ(popup->deckNormal->deckNum.txtMax->GetText(), "2");
    popup->OnChangeDeckType(false);
    EXPECT_EQ(data.gpCardDeckId, 101);
    EXPECT_FALSE(popup->deckNormal->ActiveSelf());
    EXPECT_TRUE(popup->deckSec->ActiveSelf());
    // The position within the kind, not the deck id 101.
    EXPECT_EQ(popup->deckSec->deckNum.txtNow->GetText(), "1");
    popup->OnChangeDeckType(true);
    EXPECT_EQ(data.gpCardDeckId, 1);
    popup->deckNormal->OnChangeDeck(true);
    EXPECT_EQ(data.gpCardDeckId, 2);
    // There and back again: deck 2 has to return, not the first deck of its kind.
    popup->OnChangeDeckType(false);
    popup->OnChangeDeckType(true);
    EXPECT_EQ(data.gpCardDeckId, 2);

    // Deck 2 has no card: nothing is sent.
    popup->OnClose();
    // Leaves a request time to arrive, so that an empty list means none was sent.
    harness->Step(30);
    EXPECT_TRUE(sentDecks.empty());

    // Back to a deck with a card, so that the missing request below is due to the unchanged choice
    // and not to an empty deck.
    data.gpCardDeckId = 1;
    popup = Open(Record());
    ASSERT_NE(popup, nullptr);
    popup->OnClose();  // unchanged
    harness->Step(30);
    EXPECT_TRUE(sentDecks.empty());

    popup = Open(Record());
    ASSERT_NE(popup, nullptr);
    popup->OnChangeDeckType(false);
    popup->OnClose();
    ASSERT_TRUE(harness->StepUntil([&] { return !sentDecks.empty(); }, 10));
    EXPECT_EQ(sentDecks, std::vector<int>{101});
}

}  // namespace
}  // namespace morvane
