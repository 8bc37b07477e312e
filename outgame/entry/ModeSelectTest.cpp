// Mode select against the stand-in game server: the bet cap, the rejoin of a running match, the deck
// warnings and the golden-bet-time countdown.
#include "outgame/entry/ModeSelect.h"

#include <gtest/gtest.h>

#include <optional>

#include "core/Main.h"
#include "core/protocol/ClientTestWorld.h"
#include "outgame/entry/MenuScene.h"
#include "outgame/entry/TitleScene.h"
#include "platform/ui/Text.h"
#include "ui/popup/DialogWarningFavoriteDeck.h"
#include "ui/popup/MenuPopup.h"
#include "ui/widgets/ModeSelectAdArea.h"

namespace morvane {
namespace {

// Stands in for the match client and counts rejoins; the other calls do nothing, so no test starts
// a real match.
struct RecordingLayer : Main::MatchLayer {
    void InitSinglePlay(Protocol&) override {}
    void StartOchimodori() override { ++rejoins; }
    void StartMatching(int32_t, Main::OnCancelMatching) override {}
    void Disconnect() override {}
    int rejoins = 0;
};

// What the callback delivered. The defaulted comparison lets EXPECT_EQ check all three values at
// once, also against the optional in the fixture.
struct Finished {
    ModeSelect::RET ret;
    int cap;
    int matchingType;
    bool operator==(const Finished&) const = default;
};

class ModeSelectTest : public testing::ClientTestWorld {
protected:
    // The base class goes first because the harness and the login used below come from it. The
    // menu scene must be registered before it is loaded, and MenuPopup::Instance is read after two
    // steps, once the scene is up.
    void SetUp() override {
        ClientTestWorld::SetUp();
        harness->GetClock().SetFramesPerSecond(60);
        // Type 1 alone gets a layer here; the rejoin test relies on type 2 having none.
        Main::RegisterMatchLayer(1, &layer);
        LogIn();
        GameData::Instance().selectScene = TitleScene::HOME;
        // A deck of the player's own (type 1) is always usable.
        GameData& game = GameData::Instance();
        game._userData->cardDeckId = 1;
        game._userInfo->userIdolCardDeckList = std::make_shared<userIdolCardDeckList>();
        userIdolCardDeck deck;
        deck.cardDeckId = 1;
        deck.deckType = 1;
        game._userInfo->userIdolCardDeckList->push_back(deck);
        harness->GetRuntime().RegisterScene("menu",
                                            [](platform::SceneObject& root) { MenuScene::Build(root); });
        harness->GetRuntime().LoadScene("menu");
        harness->Step(2);
        popups = MenuPopup::Instance();
    }
    void TearDown() override {
        // The layer is a member of the fixture, so the registration must not outlive it.
        Main::RegisterMatchLayer(1, nullptr);
        // GameData is a singleton, so the address and key of a rejoined match would otherwise
        // carry over into the next test.
        GameData::Instance().ClearMultiGameInfo();
        ClientTestWorld::TearDown();
    }

    void Answer(nlohmann::json reply) {
        // emplace adds the description just when the test has not given one of its own.
        reply.emplace("description", "オンライン対戦開催中");
        // The handler runs when the request arrives, after Answer has returned, so it keeps a copy
        // of the reply.
        server->On("getMultiOpenInfo", [reply](const nlohmann::json&) { return reply; });
    }
    // Opens mode select and steps until it shows (or closed again).
    ModeSelect* Open() {
        mode = popups->AddChild<ModeSelectMahjong>(ModeSelectMahjong::Layout(), false);
        // A result left from an earlier call would end the wait below at once.
        finished.reset();
        mode->Show([this](ModeSelect::RET ret, int cap, int type) { finished = Finished{ret, cap, type}; });
        // The counter adds up over several Open calls, so the wait compares with its value at the
        // start and not with zero.
        const int rejoins = layer.rejoins;
        // Until it shows, ends, rejoins or opens a dialog over itself.
        harness->StepUntil([&] {
            // A dialog raised during the checks lies on top of the stack while the popup itself is
            // still hidden.
            const bool covered =
                !popups->baseLayerItems.empty() && popups->baseLayerItems.back().Get() != mode;
            return mode->ActiveSelf() || finished || layer.rejoins != rejoins || covered;
        });
        return mode;
    }

    RecordingLayer layer;
    MenuPopup* popups = nullptr;
    ModeSelect* mode = nullptr;
    // Empty until the callback has run, which tells no answer apart from a cancel with zeros.
    std::optional<Finished> finished;
};

// Closed play keeps the 3 that Show sets, open play gets the 6 from MultiEnable. The reply's 9 is
// there to prove that it turns up in neither result.
TEST_F(ModeSelectTest, TheBetCapIsThreeWhileOnlinePlayIsClosedAndSixWhileItIsOpen) {
    struct Case {
        bool isOpen;
        bool multi;
        Finished expected;
    };
    const Case cases[] = {
        {false, false, {ModeSelect::PLAY_SINGLE, 3, 0}},
        {true, false, {ModeSelect::PLAY_SINGLE, 6, 0}},  // the reply's own bet count does not reach the bet
        {true, true, {ModeSelect::PLAY_MULTI, 6, 2}},
    };
    for (const Case& c : cases) {
        Answer({{"isOpen", c.isOpen}, {"heartBetCnt", 9}});
        Open();
        ASSERT_TRUE(mode->ActiveSelf()) << c.isOpen;
        c.multi ? mode->OnPlay_Multi(2) : mode->OnPlay_Single();
        EXPECT_EQ(finished, c.expected) << c.isOpen << c.multi;
        mode->OnPlay_Single();  // a second answer is ignored
        // Report closes the popup on a cancel but not on a play answer, so the test closes it
        // before the next case opens a new one.
        mode->Close();
        harness->Step();
    }
}

// The first reply names game type 1, which has a layer, so OnOpenInfo stops at the rejoin and the
// popup never shows. The second names type 2, where OchiModori returns false and the flow reaches
// BuildPanel.
TEST_F(ModeSelectTest, ARunningMatchIsRejoinedInsteadOfShowingTheModes) {
    Answer({{"isOpen", true},
            {"isPlaying", true},
            {"gameType", 1},
            {"serverIp", "127.0.0.1"},
            {"serverPortNo", 7001},
            {"authKey", 6000000000}});
    Open();
    EXPECT_EQ(layer.rejoins, 1);
    EXPECT_FALSE(mode->ActiveSelf());
    const GameData& game = GameData::Instance();
    EXPECT_EQ(game.multiServerPort, 7001);
    EXPECT_EQ(game.multiAuthKey, 6000000000);  // past 32 bits

    // A game without a match client to rejoin with shows the modes instead.
    Answer({{"isOpen", true}, {"isPlaying", true}, {"gameType", 2}, {"serverPortNo", 7001}});
    Open();
    EXPECT_TRUE(mode->ActiveSelf());
    EXPECT_EQ(layer.rejoins, 1);
}

// Covers both ways to a warning: the server's own deckMsg, which comes before the local check, and
// then the result of CheckDeck.
TEST_F(ModeSelectTest, ADeckWarningEndsAsACancelAndOpensTheCollection) {
    Answer({{"isOpen", true}, {"deckMsg", "このデッキは使えません"}});
    Open();
    EXPECT_FALSE(mode->ActiveSelf());
    // The cast gives null for another kind of dialog, and the assertion below then stops the test
    // before the pointer is used.
    auto* warning = dynamic_cast<DialogWarningFavoriteDeck*>(popups->baseLayerItems.back().Get());
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(warning->errorMsg.txtMsg->GetText(), "このデッキは使えません");
    warning->OnCollection();
    harness->Step(2);
    // DeckExit reports the cancel with zeros before it opens the collection.
    EXPECT_EQ(finished, (Finished{ModeSelect::CANCEL, 0, 0}));
    EXPECT_EQ(TitleScene::Instance()->scene, TitleScene::COLLECTION);

    // The player's own deck checked out of its bonus term while golden bet time runs.
    GameData& game = GameData::Instance();
    // Without time left CheckDeck would return DECK_NO_GBT before it looks at the cards.
    game._userData->remainSecGT = 60;
    userIdolCardDeck& deck = game._userInfo->userIdolCardDeckList->front();
    // Type 1 from SetUp would pass unchecked.
    deck.deckType = 2;
    userIdolCard card;
    card.cardSerialNo = 11;
    // The list has to be created before a card can be added.
    deck.userIdolCardList.emplace();
    deck.userIdolCardList->push_back(card);
    Answer({{"isOpen", true}});
    Open();
    EXPECT_FALSE(mode->ActiveSelf());
    warning = dynamic_cast<DialogWarningFavoriteDeck*>(popups->baseLayerItems.back().Get());
    ASSERT_NE(warning, nullptr);
    EXPECT_TRUE(warning->outOfTermMsg->ActiveSelf());
}

// Calls the check directly, without a popup. Type 0 with 60 seconds and a boosted card passes just
// as type 2 does, since type 1 is the one that is treated differently.
TEST_F(ModeSelectTest, TheDeckCheck) {
    struct Case {
        int deckType;
        int gbtSeconds;
        int boostStatus;  // of the deck's one card
        ModeSelect::DeckWarning expected;
    };
    const Case cases[] = {
        {1, 0, 0, ModeSelect::DECK_OK},           {2, 0, 1, ModeSelect::DECK_NO_GBT},
        {2, 60, 0, ModeSelect::DECK_OUT_OF_TERM}, {2, 60, 1, ModeSelect::DECK_OK},
        {0, 60, 1, ModeSelect::DECK_OK},
    };
    userData data;
    userInfo info;
    info.userIdolCardDeckList = std::make_shared<userIdolCardDeckList>();
    data.cardDeckId = 4;
    EXPECT_EQ(ModeSelect::CheckDeck(data, info), ModeSelect::DECK_NO_GBT);  // no such deck
    for (const Case& c : cases) {
        // Every case uses deck id 4, so the deck of the previous case has to go before the lookup.
        info.userIdolCardDeckList->clear();
        userIdolCardDeck deck;
        deck.cardDeckId = 4;
        deck.deckType = c.deckType;
        userIdolCard card;
        card.cardSerialNo = 11;
        card.boostStatus = c.boostStatus;
        deck.userIdolCardList.emplace();
        deck.userIdolCardList->push_back(card);
        info.userIdolCardDeckList->push_back(deck);
        // The time goes into the item's counter, which shows that this one alone is enough for
        // GbtSeconds.
        data.remainSecGTItem = c.gbtSeconds;
        EXPECT_EQ(ModeSelect::CheckDeck(data, info), c.expected) << c.deckType << " " << c.gbtSeconds;
    }
}

// Follows 65 seconds down: after 5 seconds 60 are left, shown as 01:00, and after another 60.5 the
// elapsed time is cut to at least 65, which leaves nothing and hides the panel.
TEST_F(ModeSelectTest, TheGoldenBetTimeCountsDownAndEndsItsPanel) {
    GameData::Instance()._userData->remainSecGT = 65;
    Answer({{"isOpen", true}});
    Open();
    ASSERT_TRUE(mode->pnael_multi_gbt->ActiveSelf());
    // The text is written by OnFrame, so a frame has to pass before it can be read.
    harness->Step();
    EXPECT_EQ(mode->text_multi_gbt->GetText(), "01:05");
    harness->Advance(5.0);
    EXPECT_EQ(mode->text_multi_gbt->GetText(), "01:00");
    harness->Advance(60.5);
    EXPECT_FALSE(mode->pnael_multi_gbt->ActiveSelf());
    // The counter in userData stays at 65 during the countdown and drops to 0 in one go at its
    // end.
    EXPECT_EQ(GameData::Instance()._userData->remainSecGT, 0);
}

TEST_F(ModeSelectTest, ItsBannersComeFromTheReplyAndATapPerformsTheBanner) {
    // A player who has stated an age bracket: the shop opens on its catalogue.
    GameData::Instance()._userData->ageType = 1;
    // A shop banner without a picture address, so nothing is fetched.
    Answer({{"isOpen", true},
            {"mstBannerModeSelectList",
             {{{"bannerId", 4}, {"bannerType", 3}}, {{"bannerId", 5}, {"bannerType", 4}}}}});
    Open();
    ASSERT_TRUE(mode->ActiveSelf());
    ASSERT_NE(mode->modeSelectAdArea, nullptr);
    EXPECT_TRUE(mode->modeSelectAdArea->ActiveInHierarchy());
    ASSERT_EQ(mode->modeSelectAdArea->adItems.size(), 2u);
    // The items keep the order of the reply, with banner 4 first.
    EXPECT_EQ(mode->modeSelectAdArea->adItems[0]->banner().bannerId, 4);
    mode->modeSelectAdArea->OnTap({0, 0});
    harness->Step(2);
    EXPECT_EQ(TitleScene::Instance()->scene, TitleScene::SHOP);
    EXPECT_TRUE(popups->baseLayerItems.empty());  // the banner's screen closes every popup
}

// Without a token the request is not sent, so Show reports the cancel itself before it returns,
// and Open finds the result at its first check.
TEST_F(ModeSelectTest, WithoutALoginItClosesAsACancel) {
    GameData::Instance().token.clear();
    Open();
    EXPECT_EQ(finished, (Finished{ModeSelect::CANCEL, 0, 0}));
    harness->Step(2);
    EXPECT_TRUE(popups->baseLayerItems.empty());
}

}  // namespace
}  // namespace morvane
