// The out-game screen switcher: which screen shows, the bars' modes, the first frame's choice and the
// keep-alive on resume.
#include "outgame/entry/TitleScene.h"

#include <gtest/gtest.h>

#include "core/protocol/ClientTestWorld.h"
#include "outgame/cards/Collection.h"
#include "outgame/entry/Home.h"
#include "outgame/entry/Title.h"
#include "outgame/events/Exchange.h"
#include "outgame/events/GachaSelect.h"
#include "outgame/events/Shop.h"
#include "ui/popup/MenuPopup.h"
#include "ui/widgets/Common_footer.h"
#include "ui/widgets/Common_header.h"
#include "ui/widgets/SceneChanger.h"

namespace morvane {
namespace {

// Runs the switcher against the test server with empty screens, so visibility, bars and requests
// can be checked without the real layouts.
class TitleSceneTest : public testing::ClientTestWorld {
protected:
    void SetUp() override {
        ClientTestWorld::SetUp();
        // The builder runs again on every load of "menu" and rewrites popups and scene, so both
        // point into the newest scene.
        harness->GetRuntime().RegisterScene("menu", [this](platform::SceneObject& root) { Build(root); });
        // An empty object is enough of an answer for the keep-alive to be handled.
        server->On("timeProc", [](const nlohmann::json&) { return nlohmann::json::object(); });
    }

    // A bare "menu" scene: the six screens without their contents.
    void Build(platform::SceneObject& root) {
        popups = root.AddChild<MenuPopup>("MenuPopup");
        platform::Instantiate<SceneChanger>(SceneChanger::Standard(), &root);
        scene = root.AddChild<TitleScene>("TitleScene");
        scene->title = scene->AddChild<Title>("Title");
        scene->home = scene->AddChild<Home>("Home");
        scene->gacha = scene->AddChild<GachaSelect>("Gacha");
        scene->collection = scene->AddChild<Collection>("Collection");
        scene->shop = scene->AddChild<Shop>("Shop");
        scene->exchange = scene->AddChild<Exchange>("Exchange");
        scene->header = scene->AddChild<Common_header>("Header");
        scene->footer = scene->AddChild<Common_footer>("Footer");
    }

    void LoadMenu() {
        harness->GetRuntime().LoadScene("menu");
        // One step builds the scene and the next runs its first frame, where the opening screen is
        // chosen.
        harness->Step(2);
        ASSERT_NE(TitleScene::Instance(), nullptr);
    }

    // The one screen shown.
    std::vector<std::string> Shown() const {
        // Collects every active screen rather than the first, so two screens shown together, or
        // none, fail the comparison.
        std::vector<std::string> names;
        for (platform::SceneObject* screen : std::initializer_list<platform::SceneObject*>{
                 scene->title, scene->home, scene->gacha, scene->collection, scene->shop, scene->exchange}) {
            if (screen->ActiveSelf()) names.push_back(screen->Name());
        }
        return names;
    }

    // Owned by the scene tree; valid only after a load and until the next one.
    MenuPopup* popups = nullptr;
    TitleScene* scene = nullptr;
};

TEST_F(TitleSceneTest, EachScreenHasItsBarsAndTab) {
    using S = TitleScene;
    struct Case {
        S::SCENE scene;
        S::Bars bars;
    };
    // Listed by footer tab. Screen ids run in another order, gacha before collection, so this
    // catches a table in which the two tabs are swapped.
    const Case cases[] = {
        {S::TITLE, {false, false, false, 0, false}},    {S::HOME, {true, true, true, 0, true}},
        {S::COLLECTION, {true, false, true, 1, false}}, {S::GACHA, {true, false, true, 2, false}},
        {S::SHOP, {true, false, true, 3, false}},       {S::EXCHANGE, {true, false, true, 4, false}},
    };
    for (const Case& c : cases) EXPECT_EQ(S::BarsOf(c.scene), c.bars) << c.scene;
}

TEST_F(TitleSceneTest, SwitchingShowsOneScreenAndTheSameTabDoesNothing) {
    LogIn();
    // NONE with a valid login opens the home screen.
    GameData::Instance().selectScene = TitleScene::NONE;
    LoadMenu();
    EXPECT_EQ(scene->scene, TitleScene::HOME);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Home"}));
    EXPECT_TRUE(scene->header->ActiveSelf());

    scene->ShowShop();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Shop"}));
    EXPECT_EQ(scene->bars.footerTab, 3);
    // At 60 frames per second, the 120 steps below give the opening mask two seconds, enough to
    // reach value 1.
    harness->GetClock().SetFramesPerSecond(60);
    harness->Step(120);  // the mask has opened
    SceneChanger* changer = SceneChanger::Instance();
    ASSERT_EQ(changer->value, 1);
    // Switch would first close the mask, so a value still at 1 proves that the call returned
    // early.
    scene->ShowShop();  // the tab of the screen shown: no transition
    EXPECT_EQ(changer->value, 1);

    // An open dialog gives ShowTitle something to close; the empty base layer below shows that it
    // did.
    popups->ShowDialogOK("", "x", nullptr, false);
    scene->ShowTitle(false);
    scene->ShowTitle(false);  // again while shown: still resets
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Title"}));
    EXPECT_FALSE(scene->header->ActiveSelf());
    EXPECT_FALSE(scene->footer->ActiveSelf());
    EXPECT_TRUE(popups->baseLayerItems.empty());
    // Going to the title leaves no login token behind.
    EXPECT_TRUE(GameData::Instance().token.empty());
}

TEST_F(TitleSceneTest, FirstFramePicksTheScreen) {
    GameData& game = GameData::Instance();
    LoadMenu();  // not logged in
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Title"}));

    LogIn();
    game.selectScene = TitleScene::EXCHANGE;
    // The first frame calls ShowExchange(0), so the 3 can reach the screen only through GameData,
    // and both waiting fields must be reset afterwards.
    game.selectExchangeType = 3;
    LoadMenu();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Exchange"}));
    EXPECT_EQ(scene->exchange->exchangeType, 3);
    EXPECT_EQ(game.selectScene, TitleScene::NONE);
    EXPECT_EQ(game.selectExchangeType, 0);

    LogIn();
    // The client is logged in, yet the flag in the record has to bring up the title.
    game._userData->needLogin = true;
    LoadMenu();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Title"}));
    // GameData is a singleton, so the flag is put back rather than left set.
    game._userData->needLogin = false;
}

TEST_F(TitleSceneTest, ResumeSendsAKeepAliveOnlyAfterTheFirstFrame) {
    LogIn();
    client->timeprocWait = 3600;  // the idle keep-alive is not due during this test
    GameData::Instance().selectScene = TitleScene::HOME;
    harness->GetRuntime().LoadScene("menu");
    harness->Step();  // the scene is built; its first frame has not run
    ASSERT_NE(TitleScene::Instance(), nullptr);
    // This resume comes before the scene has initialised and must send nothing; the one after the
    // next step must send the request.
    harness->GetRuntime().PostAppPause(false);
    harness->Step();
    harness->GetRuntime().PostAppPause(false);
    ASSERT_TRUE(harness->StepUntil([&] { return !server->Requests().empty(); }));
    // Extra frames give a wrongly sent second request time to arrive before the exact list is
    // compared.
    harness->Step(5);
    EXPECT_EQ(CommandsReceived(*server), (std::vector<std::string>{"timeProc"}));
}

}  // namespace
}  // namespace morvane
