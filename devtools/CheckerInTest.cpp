// The in-game checker driven through its controls, without content bundles: the member list, the cut-ins
// by number, the guide pictures and switch, and the introductions' lives.
#include <gtest/gtest.h>

#include "core/GameData.h"
#include "core/TestSettings.h"
#include "data/MasterData.h"
#include "devtools/CheckerFxIntroHonnin.h"
#include "devtools/CheckerFxView.h"
#include "devtools/CheckerInGameMahjongMenu.h"
#include "devtools/CheckerMahjongScene.h"
#include "devtools/CheckerNavigationView.h"
#include "devtools/CheckerOutScene.h"
#include "devtools/CheckerPlaceholderScene.h"
#include "devtools/CheckerUsage.h"
#include "mahjong/match/state/Game.h"
#include "mahjong/match/views/FxView.h"
#include "match/ingame/FxIntroHonnin.h"
#include "platform/runtime/Runtime.h"
#include "platform/testing/UiHarness.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Text.h"

namespace morvane {
namespace {

class CheckerIn : public ::testing::Test {
protected:
    void SetUp() override {
        MasterData& master = MasterData::Instance();
        master.mstIdolMemberList->clear();
        for (int id : {5, 6, 7}) {
            MstIdolMember member;
            member.memberId = id;
            member.memberName = "member" + std::to_string(id);
            member.isGraduate = id == 6;
            master.mstIdolMemberList->push_back(member);
        }
        GameData::Instance().enableDownloadBundle = false;
        mahjong::Game::Instance().guideActive = true;
        CheckerMahjongScene::BuildScene(h.Scene());
        h.Step(2);
        scene = h.Scene().FindInChildren<CheckerMahjongScene>();
        ASSERT_NE(scene, nullptr);
        menu = scene->checkerInGameMahjongMenu;
    }
    void TearDown() override {
        MasterData::Instance().mstIdolMemberList->clear();
        mahjong::Game::Instance().guideActive = true;
    }

    testing::ScratchDataFolder data;
    platform::testing::UiHarness h;
    CheckerMahjongScene* scene = nullptr;
    CheckerInGameMahjongMenu* menu = nullptr;
};

TEST_F(CheckerIn, ListsOnlyCurrentMembers) {
    ASSERT_EQ(menu->ddMember->options.size(), 2u);
    EXPECT_EQ(menu->ddMember->options[0].text, "5_member5");
    EXPECT_EQ(menu->ddMember->options[1].text, "7_member7");
    EXPECT_EQ(scene->fxView->fxView->memberId, 5);
    menu->OnListMemberChange(true);
    EXPECT_EQ(scene->fxView->fxView->memberId, 7);
    EXPECT_EQ(scene->navigationView->memberId, 7);
    EXPECT_EQ(scene->navigationView->assetBundleName, "guidemember7");
}

// Each number shows one cut-in and hides the one before; an unknown number only clears.
TEST_F(CheckerIn, ShowsOneCutinAtATime) {
    mahjong::FxView& fx = *scene->fxView->fxView;
    menu->OnCutin(3);
    EXPECT_TRUE(fx.cutinHoora2->ActiveSelf());
    menu->OnCutin(4);
    EXPECT_FALSE(fx.cutinHoora2->ActiveSelf());
    EXPECT_TRUE(fx.cutinRon1->ActiveSelf());
    menu->OnCutin(0);
    EXPECT_TRUE(fx.cutinPon->ActiveSelf());
    menu->OnCutin(9);
    EXPECT_FALSE(fx.AnyCutinShown());
}

// The guide pictures cycle A to D and back with their number; member 0 loads no guide bundle; the guide
// switch is the match option.
TEST_F(CheckerIn, StepsThroughTheGuideAndSwitchesIt) {
    CheckerNavigationView& guide = *scene->navigationView;
    EXPECT_EQ(guide.text_guide->GetText(), "【ガイド画像No 1】");
    for (int i = 0; i < 3; ++i) guide.OnNextGuide();
    EXPECT_EQ(guide.text_guide->GetText(), "【ガイド画像No 4】");
    guide.OnNextGuide();
    EXPECT_EQ(guide.guideIndex, 0);
    EXPECT_EQ(guide.text_guide->GetText(), "【ガイド画像No 1】");
    guide.Init(scene, 0);
    EXPECT_EQ(guide.loadingCount, 0);

    h.Step();
    EXPECT_TRUE(guide.btn_navi_on->ActiveSelf());
    EXPECT_FALSE(guide.btn_navi_off->ActiveSelf());
    guide.OnNaviOn();
    h.Step();
    EXPECT_FALSE(mahjong::Game::Instance().guideActive);
    EXPECT_FALSE(guide.serifWindow->ActiveSelf());
    EXPECT_TRUE(guide.btn_navi_off->ActiveSelf());
    guide.OnNaviOff();
    EXPECT_TRUE(mahjong::Game::Instance().guideActive);
}

// An introduction shows 0.1 s after its data is ready and ends after 4.5 s, or at once when stopped;
// several may overlap.
TEST_F(CheckerIn, IntroductionsEndOnTimeOrWhenStopped) {
    menu->OnHonnin();
    h.Step();
    ASSERT_EQ(scene->goPopUp->ChildCount(), 1u);
    h.Step(6);
    auto* first = dynamic_cast<CheckerFxIntroHonnin*>(scene->goPopUp->Child(0));
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->effect->ActiveSelf());
    menu->OnHonnin();
    h.Step(8);
    ASSERT_EQ(scene->goPopUp->ChildCount(), 2u);
    auto* second = dynamic_cast<CheckerFxIntroHonnin*>(scene->goPopUp->Child(1));
    ASSERT_NE(second, nullptr);
    second->OnStopHonnin();
    h.Step();
    EXPECT_EQ(scene->goPopUp->ChildCount(), 1u);
    h.Step(60 * 4 + 20);
    EXPECT_EQ(scene->goPopUp->ChildCount(), 0u);
}

// A tap on the usage fades it out and its animation's end removes it; its close button removes it at
// once; each ends it once.
TEST_F(CheckerIn, TheUsageFadesOutOrCloses) {
    for (const bool fade : {true, false}) {
        auto* usage = platform::Instantiate<CheckerUsage>(CheckerUsage::Standard("usage"), scene);
        ASSERT_NE(usage, nullptr);
        const platform::Ref<CheckerUsage> alive = usage->RefAs<CheckerUsage>();
        h.Step();
        if (fade) {
            usage->OnAnimationStart();
            usage->OnAnimationStart();
            h.Step(20);
            ASSERT_NE(alive.Get(), nullptr) << "still fading";
            EXPECT_TRUE(usage->isStart);
            h.Step(20);
        } else {
            usage->OnClose();
            usage->OnClose();
            h.Step();
        }
        EXPECT_EQ(alive.Get(), nullptr) << fade;
    }
}

// The checkers lead to each other, and the scenes that show nothing of their own lead back.
TEST_F(CheckerIn, TheCheckScenesLeadToEachOther) {
    std::vector<std::string> loaded;
    platform::Runtime& runtime = h.GetRuntime();
    runtime.RegisterScene("Checker_Out", [&loaded](platform::SceneObject& root) {
        loaded.push_back("Checker_Out");
        CheckerOutScene::BuildScene(root);
    });
    runtime.RegisterScene("Checker_voice", [&loaded](platform::SceneObject& root) {
        loaded.push_back("Checker_voice");
        CheckerPlaceholderScene::BuildScene(root, "Checker_voice");
    });
    const auto until = [&](size_t count) {
        for (int frame = 0; frame < 600 && loaded.size() < count; ++frame) h.Step();
        h.Step(2);
        return loaded.size() == count;
    };
    menu->OnVoice();
    ASSERT_TRUE(until(1));
    auto* placeholder = h.Scene().FindInChildren<CheckerPlaceholderScene>();
    ASSERT_NE(placeholder, nullptr);
    EXPECT_NE(h.FindText("Checker_voice"), nullptr);
    placeholder->OnBack();
    ASSERT_TRUE(until(2));
    EXPECT_EQ(loaded.back(), "Checker_Out");
    EXPECT_NE(h.Scene().FindInChildren<CheckerOutScene>(), nullptr);
}

}  // namespace
}  // namespace morvane
