// Pictures of the developer check scenes, rendered headless and compared with the pictures under
// testdata/ (ZEP52_UPDATE_SCREENSHOTS=1 writes them anew; look at each before checking in).
#include <gtest/gtest.h>

#include "data/MasterData.h"
#include "devtools/CardCheckerInfo.h"
#include "devtools/CardCheckerList.h"
#include "devtools/CheckerInGameMahjongMenu.h"
#include "devtools/CheckerMahjongScene.h"
#include "devtools/CheckerOutGameMenu.h"
#include "devtools/CheckerOutScene.h"
#include "devtools/CheckerPlaceholderScene.h"
#include "platform/content/PackagedResources.h"
#include "platform/sdl/SdlPictures.h"
#include "ui/content/ImageLoder.h"
#include "ui/content/LocalContent.h"
#include "ui/kit/ScreenshotFixture.h"
#include "ui/popup/MenuPopup.h"

namespace morvane {
namespace {

// Compares pictures of the check scenes, which read their data from a small master table filled in
// before each test: three members, and six cards that belong to the first. Each test builds one
// scene, steps a fixed number of frames, brings up popups through the scene's own handlers or a
// tap, and compares the picture at chosen moments. The tables and the installed content are
// global, so they are emptied and detached again after each test.
class CheckerShot : public testing::ScreenshotFixture {
protected:
    void SetUp() override {
        // A skip in SetUp leaves it at once and the test body does not run, but TearDown still
        // does.
        if (!HasFont()) GTEST_SKIP() << "no font";
        LocalContent::Install(&resources, platform::DecodePicture);
        h.Scene().AddChild<ImageLoder>();
        MasterData& master = MasterData::Instance();
        // The table is shared by the whole process, so entries left by an earlier test would show
        // up in the pictures.
        master.mstIdolMemberList->clear();
        const char* names[] = {"星野 みらい", "海野 しずく", "空井 ひなた"};
        for (int i = 0; i < 3; ++i) {
            MstIdolMember member;
            member.memberId = i + 1;
            member.memberName = names[i];
            // Only the third member, at i = 2, is a graduate.
            member.isGraduate = i == 2;
            master.mstIdolMemberList->push_back(member);
        }
        master.mstIdolCardList->clear();
        for (int i = 0; i < 6; ++i) {
            MstIdolCard card;
            card.cardId = 1001 + i;
            card.memberId = 1;
            // Cards 1001 and 1002 share one title; the others get their own, from "夏の日 2" to "夏の日
            // 5".
            card.cardName = i < 2 ? "はじまりの歌" : "夏の日 " + std::to_string(i);
            // The rarities run 1, 2, 3, 4, 1, 2 and the seasons 1, 1, 1, 2, 2, 2, so both fields
            // have repeated and differing values.
            card.rarityType = 1 + i % 4;
            card.seasonId = 1 + i / 3;
            card.sucidePeriod = i % 2 ? "2020/02/01 23:59まで" : "常設";
            master.mstIdolCardList->push_back(card);
        }
    }
    void TearDown() override {
        MasterData::Instance().mstIdolMemberList->clear();
        MasterData::Instance().mstIdolCardList->clear();
        // The content was given the address of resources, which dies with the fixture, so it must
        // let go of it here.
        LocalContent::Install(nullptr, nullptr);
    }

    platform::PackagedResources resources{ZEP52_RESOURCES_DIR};
};

TEST_F(CheckerShot, TheOutGameChecker) {
    CheckerOutScene::BuildScene(h.Scene());
    // Past the opening of the transition mask.
    h.Step(150);
    Expect(ZEP52_SCREENSHOT_DIR, "checker_out");
    auto* scene = h.Scene().FindInChildren<CheckerOutScene>();
    ASSERT_NE(scene, nullptr);
    scene->checkerOutGameMenu->OnCardList(true);
    h.Step(10);
    Expect(ZEP52_SCREENSHOT_DIR, "checker_out_list");
    // A card of the list in its detail, opened full size.
    auto* list = MenuPopup::Instance()->baseLayer->FindInChildren<CardCheckerList>();
    ASSERT_NE(list, nullptr);
    // The list's own handler is called with its first item's card, which opens the detail without
    // depending on where the item lies on screen.
    list->ShowCardInfo(list->cardItems[0]->mstCard);
    h.Step(3);
    auto* info = MenuPopup::Instance()->baseLayer->FindInChildren<CardCheckerInfo>();
    ASSERT_NE(info, nullptr);
    info->OnCardZoom();
    h.Step(10);
    Expect(ZEP52_SCREENSHOT_DIR, "checker_out_zoom");
}

TEST_F(CheckerShot, TheInGameChecker) {
    CheckerMahjongScene::BuildScene(h.Scene());
    h.Step(150);
    auto* scene = h.Scene().FindInChildren<CheckerMahjongScene>();
    ASSERT_NE(scene, nullptr);
    // The mangan tsumo cut-in, without the member's pictures (no bundles here).
    scene->checkerInGameMahjongMenu->OnCutin(3);
    // The count decides which moment of the cut-in is in the picture, so changing it calls for a
    // new picture.
    h.Step(20);
    Expect(ZEP52_SCREENSHOT_DIR, "checker_in");
}

TEST_F(CheckerShot, TheUsageOverlay) {
    CheckerMahjongScene::BuildScene(h.Scene());
    h.Step(150);
    auto* scene = h.Scene().FindInChildren<CheckerMahjongScene>();
    ASSERT_NE(scene, nullptr);
    platform::SceneObject* button = nullptr;
    for (size_t i = 0; i < scene->ChildCount(); ++i) {
        // The button is not a field of the scene, so it is found by its node name among the direct
        // children.
        if (scene->Child(i)->Name() == "btnUsage") button = scene->Child(i);
    }
    ASSERT_NE(button, nullptr);
    // Unlike the direct calls in the other tests, this goes through the pointer, so the button
    // must also be reachable on screen.
    ASSERT_TRUE(h.Tap(*button));
    h.Step(2);
    Expect(ZEP52_SCREENSHOT_DIR, "checker_usage");
}

TEST_F(CheckerShot, APlaceholderScene) {
    CheckerPlaceholderScene::BuildScene(h.Scene(), "Checker_voice");
    h.Step(150);
    Expect(ZEP52_SCREENSHOT_DIR, "checker_placeholder");
}

}  // namespace
}  // namespace morvane
