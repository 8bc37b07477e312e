// One picture per screen of the title, home and match entry, rendered headless and compared with the
// pictures under testdata/ (ZEP52_UPDATE_SCREENSHOTS=1 writes them anew; look at each before checking in).
#include <gtest/gtest.h>

#include "core/GameData.h"
#include "core/TestSettings.h"
#include "data/MasterData.h"
#include "outgame/entry/Home.h"
#include "outgame/entry/ItemSelect.h"
#include "outgame/entry/MenuScene.h"
#include "outgame/entry/ModeSelect.h"
#include "outgame/entry/OshimenSelect.h"
#include "outgame/entry/PlayerNameInput.h"
#include "outgame/entry/Prologue.h"
#include "outgame/entry/Splash.h"
#include "outgame/entry/Terms.h"
#include "outgame/entry/Title.h"
#include "outgame/entry/TitleScene.h"
#include "platform/content/PackagedResources.h"
#include "platform/sdl/SdlPictures.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "ui/content/ImageLoder.h"
#include "ui/content/LocalContent.h"
#include "ui/kit/ScreenshotFixture.h"
#include "ui/popup/MenuPopup.h"
#include "ui/widgets/Common_MemberInfo.h"
#include "ui/widgets/ModeSelectAdArea.h"

namespace morvane {
namespace {

// The folder is a function static: it is made on the first call, shared by the tests of this
// program and removed from use only when the program ends.
const testing::ScratchDataFolder& DataFolder() {
    static testing::ScratchDataFolder folder;
    return folder;
}

class EntryScreenshot : public testing::ScreenshotFixture {
protected:
    void SetUp() override {
        // A skip in SetUp leaves out the test body, but TearDown still runs. That does no harm, as
        // it only clears lists that may be empty already.
        if (!HasFont()) GTEST_SKIP() << "no font";
        // The result is not needed; the call makes sure that the scratch folder exists before the
        // game data and the screens are touched.
        DataFolder();
        GameData& game = GameData::Instance();
        // GameData is one object for the whole process, so what an earlier test left behind is
        // cleared before the fixed player is written. Values that show up in a picture belong here
        // or in the test itself.
        game.Clear();
        game.encryptUserId = "PUB901";
        userData& data = *game._userData;
        data.playerName = "プレイヤー";
        data.heart = 5;
        data.heartItemCnt = 2;
        MasterData& master = MasterData::Instance();
        const char* names[][2] = {{"星野 みらい", "Hoshino Mirai"},  {"海野 しずく", "Umino Shizuku"},
                                  {"空井 ひなた", "Sorai Hinata"},   {"月島 かえで", "Tsukishima Kaede"},
                                  {"花村 いろは", "Hanamura Iroha"}, {"森 あおい", "Mori Aoi"}};
        master.mstIdolMemberList->clear();
        // Ids start at 1 while the list starts at 0, so the entry at index 1 has memberId 2. The
        // first column gives the shown name, the second the romanized one.
        for (int i = 0; i < 6; ++i) {
            MstIdolMember member;
            member.memberId = i + 1;
            member.memberName = names[i][0];
            member.romajiName = names[i][1];
            member.nickname = "ニックネーム";
            member.birthDay = "1月1日";
            member.hometown = "東京都";
            master.mstIdolMemberList->push_back(member);
        }
        master.mstCoinUpTicketList->clear();
        master.mstCardExpUpTicketList->clear();
        // The number in the name is one above the id: tickets 1, 2 and 3 are called ×2, ×3 and ×4.
        for (int i = 1; i <= 3; ++i) {
            MstCoinUpTicket coin;
            coin.coinUpTicketId = i;
            coin.coinUpTicketName = "コイン×" + std::to_string(i + 1);
            master.mstCoinUpTicketList->push_back(coin);
            MstCardExpUpTicket exp;
            exp.cardExpUpTicketId = i;
            exp.cardExpUpTicketName = "経験値×" + std::to_string(i + 1);
            master.mstCardExpUpTicketList->push_back(exp);
        }
    }
    // The master lists are shared across tests as well, so the sample rows are taken out again and
    // later tests start with empty lists.
    void TearDown() override {
        MasterData& master = MasterData::Instance();
        master.mstIdolMemberList->clear();
        master.mstCoinUpTicketList->clear();
        master.mstCardExpUpTicketList->clear();
    }

    // The "menu" scene after its first frames, with the mask open.
    TitleScene& Menu() {
        // Whatever the scene reads while it starts has to be set before this call, as Home does.
        // The 60 frames let the opening finish, so pictures do not catch the mask half way.
        MenuScene::Build(h.Scene());
        h.Step(60);
        return *TitleScene::Instance();
    }
    // Valid only after Menu(), which builds the scene that holds the popup manager; the pointer is
    // dereferenced unchecked.
    MenuPopup& Popups() { return *MenuPopup::Instance(); }
};

// The one test that does not call Menu(): the splash is a scene of its own.
TEST_F(EntryScreenshot, Splash) {
    Splash::BuildScene(h.Scene());
    Expect(ZEP52_SCREENSHOT_DIR, "splash");
}

TEST_F(EntryScreenshot, Title) {
    Menu();
    Expect(ZEP52_SCREENSHOT_DIR, "title");
}

TEST_F(EntryScreenshot, Terms) {
    Menu();
    // The popup is added from its layout directly, not through ShowRiyoukiyaku, because the test
    // needs the pointer to the view to fill it.
    auto* terms = Popups().AddChild<Riyoukiyaku>(Riyoukiyaku::Layout(), false);
    terms->ShowTerms("", true, nullptr);
    // Text and visibility are set by hand after ShowTerms, so the picture holds this fixed text
    // and does not wait for a page to load.
    terms->termsViewConsent.body->SetText(
        "第1条（適用）\n本規約は、本サービスの利用に関する条件を定めるものです。\n\n第2条（禁止事項）\n"
        "利用者は、法令または公序良俗に違反する行為をしてはなりません。");
    terms->termsViewConsent.node->SetActive(true);
    Expect(ZEP52_SCREENSHOT_DIR, "terms");
}

TEST_F(EntryScreenshot, NameEntry) {
    Menu();
    auto* input = Popups().AddChild<PlayerNameInput>(PlayerNameInput::Layout(), false);
    input->Show("", nullptr);
    input->input->SetText("ぷれいやー");
    Expect(ZEP52_SCREENSHOT_DIR, "name_entry");
}

TEST_F(EntryScreenshot, FavouriteMember) {
    Menu();
    auto* select = Popups().AddChild<OshimenSelect>(OshimenSelect::Layout(), false);
    select->Show(nullptr);
    // Until a member is chosen the prompt stands alone in the profile's place, then gives it up.
    ASSERT_NE(select->commonMemberInfo, nullptr);
    EXPECT_TRUE(select->msg->ActiveSelf());
    EXPECT_FALSE(select->commonMemberInfo->ActiveSelf());
    // Index 1 is the member with id 2. The prompt and the profile swap within this call; no frame
    // is stepped before the checks.
    select->OnSelectMember((*MasterData::Instance().mstIdolMemberList)[1]);
    EXPECT_FALSE(select->msg->ActiveSelf());
    EXPECT_TRUE(select->commonMemberInfo->ActiveSelf());
    Expect(ZEP52_SCREENSHOT_DIR, "favourite_member");
}

TEST_F(EntryScreenshot, Home) {
    GameData& game = GameData::Instance();
    // Set before Menu(), so that the scene comes up on HOME and not on the title; the check on
    // scene further down confirms it.
    game.deviceKey = "device-key";
    game.userId = 901;
    game.token = "token";
    game.selectScene = TitleScene::HOME;
    // The packaged card placeholder, and the advert button counting down.
    platform::PackagedResources resources(ZEP52_RESOURCES_DIR);
    LocalContent::Install(&resources, platform::DecodePicture);
    h.Scene().AddChild<ImageLoder>();
    game.needDispButton = true;
    // Three hearts replace the five from SetUp, and 754 seconds make 12 minutes 34 seconds.
    game._userData->heart = 3;
    game._userData->remainSecW = 754;
    Menu();
    h.Step();
    ASSERT_EQ(TitleScene::Instance()->scene, TitleScene::HOME);
    Expect(ZEP52_SCREENSHOT_DIR, "home");
    // The resources live on this test's stack, so the installed pointer is withdrawn before they
    // go out of scope. The flag and the token are reset too, as GameData outlives the test.
    LocalContent::Install(nullptr, nullptr);
    game.needDispButton = false;
    game.token.clear();
}

TEST_F(EntryScreenshot, Prologue) {
    platform::PackagedResources resources(ZEP52_RESOURCES_DIR);
    LocalContent::Install(&resources, platform::DecodePicture);
    // The loader is added once the packaged content is installed and before the menu is built, the
    // same order as in the Home test.
    h.Scene().AddChild<ImageLoder>();
    Menu();
    auto* prologue = Popups().AddChild<Prologue>(Prologue::Layout(), false);
    prologue->Show(true, nullptr);
    Expect(ZEP52_SCREENSHOT_DIR, "prologue");
    LocalContent::Install(nullptr, nullptr);
}

TEST_F(EntryScreenshot, ModeSelect) {
    Menu();
    auto* mode = Popups().AddChild<ModeSelectMahjong>(ModeSelectMahjong::Layout(), false);
    mode->Initialize();
    mode->MultiEnable("オンライン対戦開催中！");
    // Switched off after MultiEnable, so the panel is hidden in the picture whatever that call did
    // to it.
    mode->pnael_multi_gbt->SetActive(false);
    // Two banners whose pictures have not arrived: their frames and page dots.
    auto banners = std::make_shared<MstBannerModeSelectList>();
    for (int id : {4, 5}) {
        MstBannerModeSelect banner;
        banner.bannerId = id;
        banners->push_back(banner);
    }
    mode->modeSelectAdArea->Show(true, banners);
    Expect(ZEP52_SCREENSHOT_DIR, "mode_select");
}

TEST_F(EntryScreenshot, Bet) {
    Menu();
    auto* bet = Popups().AddChild<ItemSelectMahjong>(ItemSelectMahjong::Layout(), false);
    bet->Show(1, 6, nullptr);
    // The bet and the ticket are chosen through the view's own handlers after Show, so the picture
    // includes everything that these handlers change.
    bet->OnHeartBet(1);
    bet->OnSelectCoinTicket(*bet->coinUpTicketItems[0]);
    Expect(ZEP52_SCREENSHOT_DIR, "bet");
}

TEST_F(EntryScreenshot, Options) {
    Menu();
    // Opened through the manager's own show operation, so this picture depends on the option
    // template that the menu scene gave the manager.
    Popups().ShowOption();
    Expect(ZEP52_SCREENSHOT_DIR, "options");
}

}  // namespace
}  // namespace morvane
