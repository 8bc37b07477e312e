// One picture per popup of the events, missions and notices, rendered headless and compared with the
// pictures under testdata/ (ZEP52_UPDATE_SCREENSHOTS=1 writes them anew; look at each before checking in).
#include <gtest/gtest.h>

#include "core/GameData.h"
#include "core/TestSettings.h"
#include "data/MasterData.h"
#include "outgame/cards/CardsTestFixture.h"
#include "outgame/events/EventNotice.h"
#include "outgame/events/GrandPrix.h"
#include "outgame/events/Mission.h"
#include "outgame/events/Notice.h"
#include "platform/content/PackagedResources.h"
#include "platform/sdl/SdlPictures.h"
#include "platform/ui/Image.h"
#include "ui/content/ImageLoder.h"
#include "ui/content/LocalContent.h"
#include "ui/kit/Kit.h"
#include "ui/kit/ScreenshotFixture.h"
#include "ui/popup/MenuPopup.h"

namespace morvane {
namespace {

// The static is built at the first call and lives until the process ends, so the tests here share
// one folder, and calling this again in SetUp costs nothing.
const testing::ScratchDataFolder& DataFolder() {
    static testing::ScratchDataFolder folder;
    return folder;
}

// A banner picture: a band of two colours, as wide as the list.
std::shared_ptr<platform::Texture> Banner(platform::Color left, platform::Color right) {
    auto texture = std::make_shared<platform::Texture>("banner", 880, 300);
    for (int y = 0; y < 300; ++y) {
        for (int x = 0; x < 880; ++x) {
            // Dividing by 879, the last column's index, makes t run from exactly 0 to exactly 1,
            // so both edges carry the pure colours. For a red of 0.35 on the left and 0.7 on the
            // right, x = 293 gives t = 1/3 and a red of about 0.467.
            const float t = static_cast<float>(x) / 879;
            texture->Set(
                x, y,
                platform::Texture::Pack({left.r + (right.r - left.r) * t, left.g + (right.g - left.g) * t,
                                         left.b + (right.b - left.b) * t, 1}));
        }
    }
    return texture;
}

class LimitedEventScreenshot : public testing::ScreenshotFixture {
protected:
    void SetUp() override {
        // A skip here returns before popups is set, and googletest then leaves the test body out,
        // so no test meets the null pointer.
        if (!HasFont()) GTEST_SKIP() << "no font";
        DataFolder();
        // GameData is a process-wide singleton; without the clear, decks or missions of an earlier
        // test could change the picture.
        GameData::Instance().Clear();
        Kit::Node<platform::Image>(*canvas, "Background", Kit::Fill())->SetColor(Theme::kScreen);
        popups = Kit::Root<MenuPopup>(*canvas, "MenuPopup");
        h.Step();
    }

    MenuPopup* popups = nullptr;
};

TEST_F(LimitedEventScreenshot, NewsList) {
    auto* notice = popups->AddChild<Notice>(Notice::Layout(), false);
    const MstNotice news[] = {
        {3, "新しいイベントが始まりました", "", "http://pic", "2026/12/01"},
        {2, "ミッションのご案内", "", "", "2026/06/15"},
        {1, "ローカルの世界へようこそ", "", "", "2026/01/01"},
    };
    for (const MstNotice& record : news) {
        // The rows are built straight from the popup's own template, without going through its
        // Show, so the test decides on every record and picture.
        auto* item = platform::Instantiate<NoticeItem>(notice->itemTemplate, notice->goParent);
        item->SetData(record, record.noticeId == 3);
        // The address is only tested for being non-empty and nothing is fetched here; the picture
        // is drawn by Banner. Record 3 gets one, records 2 and 1 show the row without.
        if (!record.imageUrl.empty()) item->SetImage(Banner({0.35f, 0.55f, 0.85f, 1}, {0.7f, 0.4f, 0.8f, 1}));
    }
    Expect(ZEP52_SCREENSHOT_DIR, "news_list");
}

TEST_F(LimitedEventScreenshot, NewsArticle) {
    auto* notice = popups->AddChild<Notice>(Notice::Layout(), false);
    notice->Show(
        false, "ミッションのご案内",
        "ミッションを達成すると報酬を受け取れます。ホーム画面のミッションボタンからご確認ください。\n"
        "詳しくは https://help.invalid/mission をご覧ください。",
        "", "2026/06/15");
    // The picture address passed to Show is empty, and the banner is put on the article
    // afterwards, so the result does not depend on a download.
    notice->Article()->SetImage(Banner({0.93f, 0.5f, 0.3f, 1}, {0.95f, 0.8f, 0.3f, 1}));
    Expect(ZEP52_SCREENSHOT_DIR, "news_article");
}

TEST_F(LimitedEventScreenshot, EventNoticeList) {
    auto* notice = popups->AddChild<EventNotice>(EventNotice::Layout(), false);
    const MstEventNotice events[] = {
        {1, "グランプリ開催中", "", "http://pic", "いつでも開催中"},
        {2, "ハイ＆ロー開催中", "", "http://pic", "12/1 〜 12/31"},
        {3, "ビンゴ開催中", "", "", "12/24 〜 12/25"},
    };
    // Events 1 and 2 carry a picture address and event 3 does not, so one screenshot covers both
    // forms of the row.
    for (const MstEventNotice& record : events) {
        auto* item = platform::Instantiate<EventNoticeItem>(notice->itemTemplate, notice->goParent);
        item->SetData(record);
        if (!record.imageUrl.empty()) item->SetImage(Banner({0.93f, 0.5f, 0.3f, 1}, {0.93f, 0.42f, 0.6f, 1}));
    }
    Expect(ZEP52_SCREENSHOT_DIR, "event_notice_list");
}

TEST_F(LimitedEventScreenshot, Missions) {
    // This is a reference to the singleton's own table, so the rows pushed below are what the
    // popup's code finds in MasterData.
    MstMissionList& master = *MasterData::Instance().mstMissionList;
    master.clear();
    const struct {
        int id;
        const char* name;
        const char* description;
        int rewardType, rewardCnt;
    } missions[] = {
        {1, "対局しよう", "シングル対局を1回遊ぶ", 2, 500},
        {2, "ガチャを引こう", "ガチャを1回引く", 1, 1},
        {3, "対局に慣れよう", "シングル対局を10回遊ぶ", 2, 3000},
        {4, "フレンドを作ろう", "フレンドを1人作る", 1, 2},
    };
    for (const auto& m : missions) {
        MstMission record;
        record.missionId = m.id;
        record.missionName = m.name;
        record.description = m.description;
        record.rewardType = m.rewardType;
        record.rewardCnt = m.rewardCnt;
        record.sort = m.id;
        master.push_back(record);
    }
    auto& info = *GameData::Instance()._userInfo;
    info.userMissionNormalList = std::make_shared<userMissionNormalList>();
    // The columns are mission id, progress, target and status. {3, 4, 10, 0} is mission 3 at 4 of
    // 10 with status 0; between them the rows cover the statuses 0, 1 and 2.
    const int rows[][4] = {{1, 1, 1, 2}, {2, 1, 1, 1}, {3, 4, 10, 0}, {4, 0, 1, 0}};
    for (const auto& r : rows) {
        userMissionNorma row;
        row.missionId = r[0];
        row.progressValue = r[1];
        row.targetValue = r[2];
        row.status = r[3];
        info.userMissionNormalList->push_back(row);
    }
    // The weekly list is present but empty, which is a different case from a missing list.
    info.userMissionWeeklyList = std::make_shared<userMissionWeeklyList>();
    auto* mission = popups->AddChild<Mission>(Mission::Layout(), false);
    h.Step();
    mission->SetPageData();
    h.Step(2);
    Expect(ZEP52_SCREENSHOT_DIR, "missions");
    // The table outlives the test, so its four missions are removed again before another test
    // reads it.
    master.clear();
}

TEST_F(LimitedEventScreenshot, GrandPrix) {
    // LocalContent is handed the address of this local, so it must be uninstalled before the test
    // returns.
    platform::PackagedResources resources(ZEP52_RESOURCES_DIR);
    LocalContent::Install(&resources, platform::DecodePicture);
    auto* loader = h.Scene().AddChild<ImageLoder>();
    // Deck 2 of two normal decks: three cards, the first of the event's special costume.
    testing::CardsWorld world;
    world.Member(1, "星野 みらい");
    // The card ids are 100 plus the rarity, giving 101, 103 and 105, the ids the owned cards of
    // deck 2 refer to. Only the first gets 7 as its last argument.
    for (int rarity : {1, 3, 5}) world.Card(100 + rarity, 1, rarity, rarity == 1 ? 7 : 1);
    world.Deck(1, 1, 0, 0, {});
    world.Deck(2, 1, 5001, 1,
               {world.Owned(5001, 101, 500, 12, 1), world.Owned(5002, 103, 1250, 20),
                world.Owned(5003, 105, 2000, 4)});
    world.User().oshiCard = std::make_shared<userIdolCard>(world.Owned(5001, 101, 500, 12, 1));
    // Deck 1 is empty, so showing the wrong deck would change the picture.
    world.User().gpCardDeckId = 2;
    world.User().remainSecGpItem = 1800;
    auto record = std::make_shared<gpInfo>();
    record->openDt = "12/1 〜 12/31";
    record->cheeringMsg = "上のクラスを目指して対局しよう！";
    record->ownRanking = 12;
    record->totalGpPoint = 1200;
    record->classType = 3;
    record->classPt = 40;
    record->nextClassPt = 100;
    record->canUseGpDecItem = true;
    record->gpDecItemCnt = 2;
    record->endGpEventRemainSec = 86400;
    record->gpTokkoCardName = "夏の星野 みらい";
    auto* gp = popups->AddChild<GrandPrix>(GrandPrix::Layout(), false);
    gp->ShowGrandPrix(record);
    h.Step(3);
    Expect(ZEP52_SCREENSHOT_DIR, "grand_prix");
    loader->UnloadChache();
    // This takes back the pointer to the local resources, which would dangle once the test returns
    // and they are destroyed.
    LocalContent::Install(nullptr, nullptr);
}

}  // namespace
}  // namespace morvane
