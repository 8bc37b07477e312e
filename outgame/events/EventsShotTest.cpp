// One picture per screen and popup of the gacha, rendered headless and compared with the pictures under
// testdata/ (ZEP52_UPDATE_SCREENSHOTS=1 writes them anew; look at each before checking in).
#include <gtest/gtest.h>

#include "core/GameData.h"
#include "core/JSONObject.h"
#include "core/TestSettings.h"
#include "core/protocol/ReplyFields.h"
#include "core/protocol/getGachaInfo.h"
#include "data/MasterData.h"
#include "data/MstGachaGroupList.h"
#include "outgame/entry/MenuScene.h"
#include "outgame/entry/TitleScene.h"
#include "outgame/events/GachaConfirm.h"
#include "outgame/events/GachaInformation.h"
#include "outgame/events/GachaSelect.h"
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

constexpr const char* kGroups = R"({"mstGachaGroupList": [
  {"gachaGroupId": 1, "gachaType": 1, "isSecConfirm": true, "dispIndex": 1, "dispDt": "いつでも開催中",
   "gachaDetail": {"gachaTitle": "いつものガチャ", "contentsTitle": "ガチャ内容",
     "contentsBody": "全メンバーのカードが登場します。\n10連ガチャではおまけにハートアイテムが付きます。",
     "spanTitle": "開催期間", "spanBody": "いつでも", "keyGoodsTitle": "注目のカード",
     "keyGoodsList": [{"keyGoodsId": 101}, {"keyGoodsId": 102}, {"keyGoodsId": 103}],
     "probabilityTitle": "排出確率", "probabilityBody": "SEC 1%\nUR 3%\nSR 10%\nR 26%\nN 60%\n※★4のメンバーアイコンの排出確率は全て均一になっています",
     "attentionTitle": "注意事項", "attentionBody": "ローカルの世界の練習用ガチャです。"},
   "mstGachaList": [{"gachaId": 11, "cost": 300, "lotCnt": 1}, {"gachaId": 12, "cost": 3000, "lotCnt": 10}]},
  {"gachaGroupId": 3, "gachaType": 3, "isSecConfirm": true, "dispIndex": 2, "dispDt": "推しメンのカードだけが出ます",
   "gachaDetail": {"gachaTitle": "推しメンガチャ"},
   "mstGachaList": [{"gachaId": 31, "cost": 2500, "lotCnt": 10}]}
]})";

class EventsShot : public testing::ScreenshotFixture {
protected:
    void SetUp() override {
        if (!HasFont()) GTEST_SKIP() << "no font";
        DataFolder();
        resources_ = std::make_unique<platform::PackagedResources>(ZEP52_RESOURCES_DIR);
        LocalContent::Install(resources_.get(), platform::DecodePicture);
        h.Scene().AddChild<ImageLoder>();
        GameData& game = GameData::Instance();
        game.Clear();
        game.deviceKey = "device-key";
        game.userId = 901;
        game.token = "token";
        game.enableDownloadBundle = true;
        userData& data = *game._userData;
        data.playerName = "プレイヤー";
        data.coin = 3000;
        data.heart = 5;
        data.memberId = 2;
        data.diamondPieceCnt = 12;
        MasterData& master = MasterData::Instance();
        master.mstIdolMemberList->clear();
        MstIdolMember member;
        member.memberId = 2;
        member.memberName = "夕凪 しずく";
        master.mstIdolMemberList->push_back(member);
        master.mstIdolCardList->clear();
        for (int i = 1; i <= 3; ++i) {
            MstIdolCard card;
            card.cardId = 100 + i;
            card.cardName = "しずく 記念衣装 SEC";
            card.baseSuicidePctg = 1000 + 200 * i;
            card.sucidePeriod = "いつでも";
            master.mstIdolCardList->push_back(card);
        }
    }
    void TearDown() override {
        MasterData& master = MasterData::Instance();
        master.mstIdolMemberList->clear();
        master.mstIdolCardList->clear();
        LocalContent::Install(nullptr, nullptr);
        GameData::Instance().token.clear();
    }

    // The "menu" scene on the gacha tab with the sample lines.
    GachaSelect& Gacha() {
        GameData::Instance().selectScene = TitleScene::GACHA;
        MenuScene::Build(h.Scene());
        h.Step(60);
        protocol::getGachaInfo reply;
        reply.memberId = 2;
        reply.remainCnt = 3;
        auto json = JSONObject::Create(std::string("{\"masterDataInfo\":") + kGroups + "}");
        reply.mstGachaGroupList = protocol::ReplyFields::List<MstGachaGroupList>(*json, "masterDataInfo");
        GachaSelect& gacha = *TitleScene::Instance()->gacha;
        gacha.ShowList(reply);
        h.Step(2);
        return gacha;
    }
    MenuPopup& Popups() { return *MenuPopup::Instance(); }

private:
    std::unique_ptr<platform::PackagedResources> resources_;
};

TEST_F(EventsShot, GachaSelect) {
    GachaSelect& gacha = Gacha();
    ASSERT_EQ(gacha.gachaItemList.size(), 2u);
    Expect(ZEP52_SCREENSHOT_DIR, "gacha_select");
}

TEST_F(EventsShot, GachaConfirm) {
    Gacha();
    auto* confirm = Popups().AddChild<GachaConfirm>(GachaConfirm::Layout(), false);
    confirm->ShowConfirm(3000, 3000, 10, GachaConfirm::kCoin, nullptr);
    Expect(ZEP52_SCREENSHOT_DIR, "gacha_confirm");
    confirm->ShowError(GachaConfirm::kCoin);
    Expect(ZEP52_SCREENSHOT_DIR, "gacha_confirm_shortage");
}

TEST_F(EventsShot, GachaDiaInfo) {
    Gacha();
    Popups().ShowGachaDiaInfo();
    ASSERT_FALSE(Popups().baseLayerItems.empty());
    Expect(ZEP52_SCREENSHOT_DIR, "gacha_dia_info");
}

TEST_F(EventsShot, GachaInformation) {
    GachaSelect& gacha = Gacha();
    auto* info = Popups().AddChild<GachaInformation>(GachaInformation::Layout(), false);
    info->Show(gacha.gachaSummaries.at(0).gachaDetail, 1);
    Expect(ZEP52_SCREENSHOT_DIR, "gacha_information");
}

}  // namespace
}  // namespace morvane
