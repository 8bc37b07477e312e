// The home screen: the start-up notices behind the popup manager's latch, the advert heart button and
// its rewarded video, and the favourite card with its tap.
#include "outgame/entry/Home.h"

#include <gtest/gtest.h>

#include "core/protocol/ClientTestWorld.h"
#include "data/MasterData.h"
#include "outgame/entry/MenuScene.h"
#include "outgame/entry/TitleScene.h"
#include "outgame/events/LoginBonus.h"
#include "outgame/social/GetSyougou.h"
#include "platform/anim/Tween.h"
#include "platform/net/Reachability.h"
#include "platform/services/ScriptedAdNetworks.h"
#include "platform/ui/Text.h"
#include "ui/popup/DialogOK.h"
#include "ui/popup/MenuPopup.h"
#include "ui/services/AdsManager.h"
#include "ui/widgets/Common_Card.h"
#include "ui/widgets/btn_adv.h"

namespace morvane {
namespace {

// Logs a player in, loads the real menu scene and hands each test the live Home and the popup
// manager. The tests then change GameData directly and step frames to see how the screen reacts.
class HomeTest : public testing::ClientTestWorld {
protected:
    // The player data is edited after LogIn and before the scene loads, so the home screen starts
    // with favourite card 501 in place. The network state and the advert networks are set up
    // before either.
    void SetUp() override {
        ClientTestWorld::SetUp();
        // Fixes what a step is worth: at 60 frames per second, Step(5) is one twelfth of a second.
        harness->GetClock().SetFramesPerSecond(60);
        platform::Reachability::Force(true);
        platform::AdNetworks::Install(&adNetA, &adNetB);
        harness->Scene().AddChild<AdsManager>("AdsManager");
        // The reply is the same for every playVideo, so the tests tell a watched advert from a
        // quick recovery by the request, not by the hearts that come back.
        server->On("playVideo", [](const nlohmann::json&) {
            return nlohmann::json{{"userData", {{"heart", 5}}}};
        });
        // Two cards of member 7: 501 becomes the favourite, and 502 is later chosen as the home
        // card.
        MstIdolCard card;
        card.memberId = 7;
        for (int id : {501, 502}) {
            card.cardId = id;
            MasterData::Instance().mstIdolCardList->push_back(card);
        }
        LogIn();
        GameData& game = GameData::Instance();
        game.selectScene = TitleScene::HOME;
        game.enableDownloadBundle = true;
        userData& data = *game._userData;
        data.oshiCard = std::make_shared<userIdolCard>();
        data.oshiCard->cardId = 501;
        harness->GetRuntime().RegisterScene("menu",
                                            [](platform::SceneObject& root) { MenuScene::Build(root); });
        harness->GetRuntime().LoadScene("menu");
        harness->Step(2);
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs with home still
        // null.
        ASSERT_NE(TitleScene::Instance(), nullptr);
        ASSERT_EQ(TitleScene::Instance()->scene, TitleScene::HOME);
        home = TitleScene::Instance()->home;
        popups = MenuPopup::Instance();
    }
    // Master data, advert networks and reachability outlive the fixture and are put back here. The
    // networks matter most, because Install was given the addresses of members that are about to
    // be destroyed.
    void TearDown() override {
        MasterData::Instance().mstIdolCardList->clear();
        platform::AdNetworks::Install(nullptr, nullptr);
        platform::Reachability::Force(std::nullopt);
        ClientTestWorld::TearDown();
    }

    // The text of the newest dialog of the base layer, or "" when it is not an OK dialog.
    std::string NewestDialog() {
        // Calling back() on an empty vector is undefined, so the empty layer is handled first. A
        // popup of another type, such as the login bonus, also gives "".
        if (popups->baseLayerItems.empty()) return "";
        auto* dialog = dynamic_cast<DialogOK*>(popups->baseLayerItems.back().Get());
        return dialog && dialog->text_body ? dialog->text_body->GetText() : "";
    }
    // The layer must not be empty when this is called. A failed ASSERT leaves only this helper,
    // and the calling test carries on.
    void ConfirmNewest() {
        auto* dialog = dynamic_cast<DialogOK*>(popups->baseLayerItems.back().Get());
        ASSERT_NE(dialog, nullptr);
        dialog->OnOK();
    }
    // The types of the playVideo requests in the order they are listed by the server; a request
    // without a type counts as 0.
    std::vector<int> VideosSent() {
        std::vector<int> types;
        for (const auto& request : server->Requests()) {
            if (request.command == "playVideo")
                types.push_back(nlohmann::json::parse(request.text).value("type", 0));
        }
        return types;
    }

    // Members and not locals of SetUp, because the installed pointers must stay valid for the
    // whole test.
    platform::ScriptedAdNetA adNetA;
    platform::ScriptedAdNetB adNetB;
    Home* home = nullptr;
    MenuPopup* popups = nullptr;
};

// Three notices are pending at once and have to come out in a fixed order: graduation message,
// login bonus, invitation. Each waits until the one before has been closed.
TEST_F(HomeTest, StartUpNoticesOpenOneAtATimeBehindTheLatch) {
    GameData& game = GameData::Instance();
    userData& data = *game._userData;
    game.graduateMsg = "卒業のお知らせ";
    game.needDispLoginBonus = true;
    data.inviteFriendMsg = "招待が届いています";

    // Another popup holds the latch: nothing is raised, whatever is pending.
    popups->isShowDispDialog = true;
    // Several frames, so that a notice ignoring the latch would have had time to appear.
    harness->Step(5);
    EXPECT_EQ(NewestDialog(), "");
    EXPECT_TRUE(game.needDispLoginBonus);

    popups->isShowDispDialog = false;
    harness->Step();
    EXPECT_EQ(NewestDialog(), "卒業のお知らせ");
    // The open dialog now holds the latch itself, so five more frames must add nothing to the
    // layer.
    harness->Step(5);
    EXPECT_EQ(popups->baseLayerItems.size(), 1u);
    EXPECT_TRUE(game.needDispLoginBonus);

    // Confirming clears the message and frees the latch at once, before another frame runs.
    ConfirmNewest();
    EXPECT_TRUE(game.graduateMsg.empty());
    EXPECT_FALSE(popups->isShowDispDialog);
    harness->Step(3);
    // The flag drops when the bonus opens, not when it is closed, so the same bonus is not raised
    // twice.
    EXPECT_FALSE(game.needDispLoginBonus);
    // The login bonus holds the latch until it is closed.
    auto* bonus = dynamic_cast<LoginBonus*>(popups->baseLayerItems.back().Get());
    ASSERT_NE(bonus, nullptr);
    EXPECT_TRUE(popups->isShowDispDialog);
    bonus->OnClose();
    harness->Step(3);
    EXPECT_EQ(NewestDialog(), "招待が届いています");
    ConfirmNewest();
    harness->Step(3);
    EXPECT_TRUE(data.inviteFriendMsg.empty());
    EXPECT_FALSE(popups->isShowDispDialog);
}

// The title notice needs an empty base layer, not just a free latch. While it waits, the
// invitation behind it must not overtake it.
TEST_F(HomeTest, ANewTitleWaitsForTheBaseLayerAndHoldsUpTheNoticesAfterIt) {
    userData& data = *GameData::Instance()._userData;
    popups->ShowDialogOK("", "ほかのダイアログ", nullptr, false);
    data.isDispSyogoDialog = true;
    data.inviteFriendMsg = "招待が届いています";
    harness->Step(5);
    EXPECT_TRUE(data.isDispSyogoDialog);
    // Still the unrelated dialog: neither the title notice nor the invitation was put on top of
    // it.
    EXPECT_EQ(NewestDialog(), "ほかのダイアログ");

    ConfirmNewest();
    harness->Step(4);
    EXPECT_FALSE(data.isDispSyogoDialog);
    // The notice holds the latch until it is closed.
    auto* notice = popups->baseLayerItems.empty()
                       ? nullptr
                       : dynamic_cast<GetSyougou*>(popups->baseLayerItems.back().Get());
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(popups->isShowDispDialog);
    notice->OnClose();
    harness->Step(3);
    EXPECT_EQ(NewestDialog(), "招待が届いています");
}

TEST_F(HomeTest, TheAdvertButtonCountsDownFromTheLastReply) {
    // One row gives the player's state and the button expected from it. A null countdown means the
    // text is not checked.
    struct Case {
        bool needDispButton;
        int heart;
        int remainSecW;
        double sinceReply;
        bool shown;
        btn_adv::MODE mode;
        const char* countdown;  // while waiting
    };
    // The wait left is remainSecW minus the seconds since the reply: 90 - 30 gives 01:00. In the
    // 89.9 row the elapsed time is cut to 89, which leaves 1 second; cutting the remaining 0.1
    // instead would show 00:00.
    const Case cases[] = {
        {false, 1, 90, 0, false, btn_adv::DISABLE, nullptr},
        {true, 5, 90, 30, true, btn_adv::DISABLE, nullptr},  // full: no countdown, whatever the timer says
        {true, 4, 90, 30, true, btn_adv::WAIT, "01:00"},
        {true, 4, 90, 89.9, true, btn_adv::WAIT, "00:01"},  // whole seconds, truncated
        {true, 4, 90, 90, true, btn_adv::ENABLE, nullptr},
        {true, 0, 0, 0, true, btn_adv::ENABLE, nullptr},
    };
    GameData& game = GameData::Instance();
    for (const Case& c : cases) {
        game.needDispButton = c.needDispButton;
        game._userData->heart = c.heart;
        game._userData->remainSecW = c.remainSecW;
        // The last reply is fixed at 1000, so only the difference between the two arguments
        // varies.
        home->UpdateAds(1000 + c.sinceReply, 1000);
        btn_adv& button = *home->btn_adv;
        EXPECT_EQ(button.ActiveSelf(), c.shown) << c.heart << " " << c.sinceReply;
        // For a hidden button the mode and the balloon are left unchecked.
        if (!c.shown) continue;
        EXPECT_EQ(button.mode, c.mode) << c.heart << " " << c.sinceReply;
        EXPECT_EQ(button.fukidashi->ActiveSelf(), c.mode == btn_adv::WAIT);
        if (c.countdown) {
            EXPECT_EQ(button.text_time->GetText(), c.countdown);
        }
    }
}

// The advert type is limited to the first network, so only adNetA has to be scripted.
TEST_F(HomeTest, AnAdvertPaysOnlyWhenWatchedOrAfterTheQuickRecovery) {
    GameData::Instance()._userData->adType = AdsManager::adstype_adneta_only;

    platform::Reachability::Force(false);
    home->OnWatchMovie();
    EXPECT_EQ(NewestDialog(), Home::kNoNetworkMsg);
    ConfirmNewest();
    platform::Reachability::Force(true);

    // The advert is loaded before the tap, so that OnWatchMovie has something to play.
    adNetA.FillLoad();
    home->OnWatchMovie();
    // The reward is reported before the advert closes; the request follows some frames later,
    // hence StepUntil.
    adNetA.ad->Paid();
    adNetA.ad->Close();
    ASSERT_TRUE(harness->StepUntil([&] { return VideosSent().size() == 1; }));

    // A failed advert offers the quick recovery; it is sent once its message is confirmed.
    adNetA.FillLoad();
    home->OnWatchMovie();
    adNetA.ad->Fail();
    ASSERT_TRUE(harness->StepUntil([&] { return NewestDialog() == Home::quickMsg; }));
    // The offer alone must not send anything; the second request may leave only after the
    // confirmation.
    EXPECT_EQ(VideosSent().size(), 1u);
    ConfirmNewest();
    ASSERT_TRUE(harness->StepUntil([&] { return VideosSent().size() == 2; }));
    // Comparing the whole list also proves that the offline attempt sent nothing.
    EXPECT_EQ(VideosSent(), (std::vector<int>{Home::kVideoWatched, Home::kVideoQuick}));
}

TEST_F(HomeTest, TheCardShowsTheHomeCardAndATapAnimatesItOnce) {
    Common_Card& card = *home->common_card;
    ASSERT_NE(card.mst(), nullptr);
    EXPECT_EQ(card.mst()->cardId, 501);  // the favourite card while no home card is chosen

    userData& data = *GameData::Instance()._userData;
    data.oshiIdolCardHome = std::make_shared<userIdolCard>();
    data.oshiIdolCardHome->cardId = 502;
    // One frame is enough for the card to follow a change in the player data.
    harness->Step();
    EXPECT_EQ(home->homeCardId, 502);
    EXPECT_EQ(card.mst()->cardId, 502);

    // With bundles off the remembered id falls back to 0, and switching them on again restores 502
    // in the next frame.
    GameData::Instance().enableDownloadBundle = false;
    harness->Step();
    EXPECT_EQ(home->homeCardId, 0);
    GameData::Instance().enableDownloadBundle = true;
    harness->Step();
    EXPECT_EQ(home->homeCardId, 502);

    // Counts the tweens that are direct children of the card; each match adds 1 because the
    // comparison converts to int.
    auto tweens = [&] {
        int count = 0;
        for (size_t i = 0; i < card.ChildCount(); ++i)
            count += dynamic_cast<platform::Tween*>(card.Child(i)) != nullptr;
        return count;
    };
    card.OnCardTap();
    EXPECT_TRUE(home->tapAction.isAction);
    EXPECT_EQ(tweens(), 1);
    card.OnCardTap();  // ignored while it runs
    EXPECT_EQ(tweens(), 1);
    // A full second lets the animation finish, after which the card must be back in the pose set
    // by Home::Build.
    harness->Advance(1.0);
    EXPECT_FALSE(home->tapAction.isAction);
    const platform::Vec3 scale = card.LocalTransform().scale;
    const platform::Vec3 position = card.LocalTransform().position;
    EXPECT_FLOAT_EQ(scale.x, 1.28f);
    EXPECT_FLOAT_EQ(position.y, -50);
}

}  // namespace
}  // namespace morvane
