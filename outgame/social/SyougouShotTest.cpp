// The title choice and the new-title notice over the home screen, rendered headless and compared with
// the pictures under testdata/ (ZEP52_UPDATE_SCREENSHOTS=1 writes them anew; look at each first).
#include <gtest/gtest.h>

#include "core/GameData.h"
#include "core/TestSettings.h"
#include "outgame/entry/MenuScene.h"
#include "outgame/entry/TitleScene.h"
#include "outgame/social/GetSyougou.h"
#include "outgame/social/SyougouSelect.h"
#include "platform/content/PackagedResources.h"
#include "platform/sdl/SdlPictures.h"
#include "ui/content/ImageLoder.h"
#include "ui/content/LocalContent.h"
#include "ui/kit/ScreenshotFixture.h"
#include "ui/popup/MenuPopup.h"
#include "ui/widgets/SyougouTestTitles.h"

namespace morvane {
namespace {

// Both pictures start from the same home scene: a player with a token who wears the tiered title
// and owns three, one of them new. The data, the content source and the test titles are set before
// MenuScene::Build creates the scene.
class SyougouShot : public testing::ScreenshotFixture {
protected:
    void SetUp() override {
        if (!HasFont()) GTEST_SKIP() << "no font";
        static testing::ScratchDataFolder folder;
        GameData& game = GameData::Instance();
        // GameData is a singleton shared by the tests of the process, so what an earlier one left
        // is cleared before this player's values are set.
        game.Clear();
        game.deviceKey = "device-key";
        game.userId = 901;
        game.token = "token";
        game.selectScene = TitleScene::HOME;
        game._userData->playerName = "プレイヤー";
        game._userData->syogoId = testing::kTestTitleTiered;
        auto titles = std::make_shared<userSyogoList>();
        const std::pair<int, int> owned[] = {
            {testing::kTestTitlePlain, 1}, {testing::kTestTitleTiered, 9}, {testing::kTestTitleStars, 120}};
        for (const auto& [id, count] : owned) {
            userSyogo title;
            title.syogoId = id;
            title.achieveCnt = count;
            title.isNew = id == testing::kTestTitleStars;
            titles->push_back(title);
        }
        game._userInfo->userSyogoList = titles;
        LocalContent::Install(&resources, platform::DecodePicture);
        h.Scene().AddChild<ImageLoder>();
        testing::InstallTestTitles(h.GetRuntime().PersistentRoot());
        MenuScene::Build(h.Scene());
        h.Step(60);
    }
    void TearDown() override {
        // Takes back the pointer to resources, a member of this fixture that goes away with it.
        // This also runs when SetUp skipped for want of a font, so nothing here may count on a
        // built scene.
        LocalContent::Install(nullptr, nullptr);
        testing::RemoveTestTitles();
        GameData::Instance().token.clear();
    }

    platform::PackagedResources resources{ZEP52_RESOURCES_DIR};
};

TEST_F(SyougouShot, TheChoiceWithANewTitle) {
    MenuPopup::Instance()->ShowSyougouSelect();
    h.Step(6);
    Expect(ZEP52_SCREENSHOT_DIR, "syougou_select");
}

TEST_F(SyougouShot, TheNewTitleNotice) {
    // Stops before the picture when no popup is returned, so a missing notice doesn't show up as a
    // picture difference.
    ASSERT_NE(MenuPopup::Instance()->ShowGetSyougou(), nullptr);
    h.Step(4);
    Expect(ZEP52_SCREENSHOT_DIR, "get_syougou");
}

}  // namespace
}  // namespace morvane
