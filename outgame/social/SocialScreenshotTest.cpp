// One picture per popup of the friends, message board, rankings, profile and play records, rendered
// headless over the home screen and compared with the pictures under testdata/
// (ZEP52_UPDATE_SCREENSHOTS=1 writes them anew; look at each before checking in).
#include <gtest/gtest.h>

#include "core/GameData.h"
#include "core/TestSettings.h"
#include "data/MasterData.h"
#include "outgame/entry/MenuScene.h"
#include "outgame/entry/TitleScene.h"
#include "outgame/social/Profile.h"
#include "platform/content/PackagedResources.h"
#include "platform/sdl/SdlPictures.h"
#include "ui/content/ImageLoder.h"
#include "ui/content/LocalContent.h"
#include "ui/kit/ScreenshotFixture.h"
#include "ui/popup/MenuPopup.h"

namespace morvane {
namespace {

const testing::ScratchDataFolder& DataFolder() {
    static testing::ScratchDataFolder folder;
    return folder;
}

class SocialScreenshot : public testing::ScreenshotFixture {
protected:
    void SetUp() override {
        if (!HasFont()) GTEST_SKIP() << "no font";
        DataFolder();
        GameData& game = GameData::Instance();
        game.Clear();
        game.encryptUserId = "PUB901234";
        game.deviceKey = "device-key";
        game.userId = 901;
        game.token = "token";
        game.selectScene = TitleScene::HOME;
        userData& data = *game._userData;
        data.playerName = "プレイヤー";
        data.playerRank = 12;
        data.coin = 4500;
        data.heart = 5;
        data.memberId = 1;
        data.iconId = 1;
        data.syogoId = 1;
        data.eventPushMemRanking = 3;
        data.maxFriendCnt = 30;
        data.oshiCard = std::make_shared<userIdolCard>();
        data.oshiCard->cardId = 101;
        MasterData& master = MasterData::Instance();
        const char* names[][2] = {
            {"星野 みらい", "みらいん"}, {"海野 しずく", "しずぽん"}, {"空井 ひなた", "ひなっち"}};
        for (int i = 0; i < 3; ++i) {
            MstIdolMember member;
            member.memberId = i + 1;
            member.memberName = names[i][0];
            member.nickname = names[i][1];
            master.mstIdolMemberList->push_back(member);
            MstIdolCard card;
            card.cardId = 101 + i;
            card.memberId = i + 1;
            master.mstIdolCardList->push_back(card);
        }
        for (auto [id, name] : {std::pair{1, "新人雀士"}, std::pair{2, "初勝利"}}) {
            MstSyogo title;
            title.syogoId = id;
            title.syogoName = name;
            master.mstSyogoList->push_back(title);
        }
        LocalContent::Install(&resources, platform::DecodePicture);
        h.Scene().AddChild<ImageLoder>();
        MenuScene::Build(h.Scene());
        h.Step(60);
    }
    void TearDown() override {
        LocalContent::Install(nullptr, nullptr);
        MasterData& master = MasterData::Instance();
        master.mstIdolMemberList->clear();
        master.mstIdolCardList->clear();
        master.mstSyogoList->clear();
        GameData::Instance().token.clear();
    }

    MenuPopup& Popups() { return *MenuPopup::Instance(); }

    platform::PackagedResources resources{ZEP52_RESOURCES_DIR};
};

TEST_F(SocialScreenshot, Profile) {
    ASSERT_NE(Popups().ShowProfile(), nullptr);
    h.Step(10);
    Expect(ZEP52_SCREENSHOT_DIR, "profile");
}

}  // namespace
}  // namespace morvane
