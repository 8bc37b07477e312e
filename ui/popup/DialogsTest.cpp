/*
 * Opens dialogs through a MenuPopup in a test scene, taps their buttons by scene path and reads
 * back texts, sounds, opened addresses, menu loads and GameData. Newest(true) looks at the top
 * layer and Newest(false) at the base layer, so a test must pick the layer its Show method uses. A
 * title return is counted only after PassTransition has stepped past the closing transition.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/GameData.h"
#include "core/Utility.h"
#include "data/MasterData.h"
#include "platform/services/DeviceFacts.h"
#include "platform/services/DeviceProfile.h"
#include "platform/ui/Text.h"
#include "ui/popup/DialogBan.h"
#include "ui/popup/DialogDownLoadComf.h"
#include "ui/popup/DialogHeartNothing.h"
#include "ui/popup/DialogMaintenance.h"
#include "ui/popup/DialogNetError.h"
#include "ui/popup/DialogOK.h"
#include "ui/popup/DialogOKCancel.h"
#include "ui/popup/DialogWarningFavoriteDeck.h"
#include "ui/popup/PopupTestWorld.h"
#include "ui/widgets/OutgameScreens.h"

namespace morvane {
namespace {

class DialogsTest : public testing::PopupTestWorld {
protected:
    void SetUp() override {
        PopupTestWorld::SetUp();
        GameData::Instance().Clear();
    }
    // Steps past the closing transition (one second at the default speed).
    void PassTransition() { harness.Advance(1.2); }
};

// Covers both two-button templates with one table. The callback also records whether a top-layer
// popup still exists while it runs, so "false closed" for the いいえ row shows that the dialog leaves
// the stack before the caller hears the answer.
TEST_F(DialogsTest, TwoButtonDialogsCloseThenAnswerWithTheirSound) {
    struct Case {
        bool yesNo;
        const char* button;
        const char* label;
        bool answer;
        const char* sound;
    };
    for (const Case c :
         {Case{false, "OK", "OK", true, "button"}, Case{false, "Cancel", "キャンセル", false, "cancel"},
          Case{true, "OK", "はい", true, "button"}, Case{true, "Cancel", "いいえ", false, "cancel"}}) {
        std::vector<std::string> answers;
        auto record = [&](bool ok) {
            answers.push_back(std::string(ok ? "true" : "false") + (Newest(true) ? " open" : " closed"));
        };
        if (c.yesNo) {
            popups->ShowDialogYesNo("", "続けますか", record, true);
        } else {
            popups->ShowDialogOKCancel("", "続けますか", record, true);
        }
        auto* dialog = dynamic_cast<DialogOKCancel*>(Newest(true));
        ASSERT_NE(dialog, nullptr);
        harness.Step();
        EXPECT_TRUE(dialog->ActiveInHierarchy());
        EXPECT_EQ(dialog->text_body->GetText(), "続けますか");
        EXPECT_NE(harness.FindText(c.label), nullptr) << c.label;
        TapButton(*dialog, std::string("Panel/") + c.button);
        EXPECT_EQ(answers, (std::vector<std::string>{std::string(c.answer ? "true" : "false") + " closed"}));
        // Sounds() has to forget what it returns, since every pass expects exactly one entry:
        // "button" for yes, "cancel" for no.
        EXPECT_EQ(Sounds(), (std::vector<std::string>{c.sound})) << c.button;
        harness.Step();
    }
}

// For API_FIALED the server's dialogMsg is shown, or the default when it is empty, and resultType
// 2 appends the code. With an empty message and code 1230, type 1 shows the default alone and type
// 2 adds three line breaks and resultCode=1230. WWW_TIMEOUT and WWW_FAILED ignore the message,
// type and code of the reply.
TEST_F(DialogsTest, TheErrorDialogsMessageFollowsTheResultAndTheReply) {
    struct Case {
        ClientBase::RESULTTYPE result;
        const char* dialogMsg;
        int resultType;
        int resultCode;
        std::string shown;
    };
    const std::string def = DialogNetError::kDefaultMessage;
    const Case cases[] = {
        {ClientBase::API_FIALED, "", 1, 1230, def},
        {ClientBase::API_FIALED, "", 2, 1230, def + "\n\n\nresultCode=1230"},
        {ClientBase::API_FIALED, "残高が足りません", 1, 7, "残高が足りません"},
        {ClientBase::API_FIALED, "<b>x</b>", 2, 8, "<b>x</b>\n\n\nresultCode=8"},
        {ClientBase::WWW_TIMEOUT, "無視される", 2, 9,
         "ネットワークタイムアウトエラー。\n通信環境が不安定です。"},
        {ClientBase::WWW_FAILED, "無視される", 2, 9, def},
    };
    for (const Case& c : cases) {
        Protocol protocol("cmd");
        protocol.dialogMsg = c.dialogMsg;
        protocol.resultType = c.resultType;
        protocol.resultCode = c.resultCode;
        protocol.nextSceneType = 1;
        popups->ShowAPIErrorDialog(c.result, protocol, nullptr);
        auto* dialog = dynamic_cast<DialogNetError*>(Newest(true));
        ASSERT_NE(dialog, nullptr);
        harness.Step();
        EXPECT_EQ(dialog->msg->GetText(), c.shown);
        EXPECT_NE(harness.FindText(c.shown), nullptr) << "shown as written, not as markup: " << c.shown;
        EXPECT_TRUE(dialog->buttonClose->ActiveInHierarchy());
        EXPECT_FALSE(dialog->buttonRetry->ActiveInHierarchy());
        EXPECT_FALSE(dialog->buttonCancel->ActiveInHierarchy());
        EXPECT_EQ(Sounds(), (std::vector<std::string>{"error"}));
        // Destroys the dialog without a tap, so no button sound is waiting when the next row
        // expects just "error".
        popups->CloseAll();
        harness.Step();
    }
}

// A server failure stays put on 1, opens the store on 2 and goes to the title on 3 and on the
// other values tried, 0 and 9. The last two rows repeat 1 and 2 with WWW_TIMEOUT and WWW_FAILED,
// which must end on the title without opening the store.
TEST_F(DialogsTest, TheNextSceneTypeDecidesWhatClosingTheErrorDialogDoes) {
    struct Case {
        ClientBase::RESULTTYPE result;
        int nextSceneType;
        int resultCode;
        bool title;
        bool store;
    };
    const Case cases[] = {
        {ClientBase::API_FIALED, 1, 0, false, false}, {ClientBase::API_FIALED, 2, 0, false, true},
        {ClientBase::API_FIALED, 3, 0, true, false},  {ClientBase::API_FIALED, 0, 0, true, false},
        {ClientBase::API_FIALED, 9, 0, true, false},  {ClientBase::WWW_TIMEOUT, 1, 0, true, false},
        {ClientBase::WWW_FAILED, 2, 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "result " << c.result << " nextSceneType " << c.nextSceneType);
        GameData& game = GameData::Instance();
        game.selectScene = ScreenId::HOME;
        // The test holds its own reference, so the list can still be measured after GameData lets
        // go of it.
        auto decks = std::make_shared<userIdolCardDeckList>();
        decks->resize(2);
        game.changedCardDeck = GameData::LocalChangedCardDeck{3, decks};

        Protocol protocol("cmd");
        protocol.resultType = 1;
        protocol.resultCode = c.resultCode;
        protocol.nextSceneType = c.nextSceneType;
        protocol.storeUrl = "https://store.example.test/app";
        std::vector<std::string> finished;
        popups->ShowAPIErrorDialog(c.result, protocol, [&](int r) {
            finished.push_back(std::to_string(r) + (Newest(true) ? " open" : " closed"));
        });
        auto* dialog = Newest(true);
        ASSERT_NE(dialog, nullptr);
        harness.Step();
        // Discards the error sound played on opening, so that the later check sees only the tap.
        Sounds();
        TapButton(*dialog, "Panel/Close");
        EXPECT_EQ(finished, (std::vector<std::string>{"0 closed"}));
        EXPECT_EQ(Sounds(), (std::vector<std::string>{"button"}));
        EXPECT_EQ(urls.opened,
                  c.store ? std::vector<std::string>{protocol.storeUrl} : std::vector<std::string>{});
        PassTransition();
        EXPECT_EQ(menuLoads, c.title ? 1 : 0);
        EXPECT_EQ(game.selectScene, c.title ? ScreenId::TITLE : ScreenId::HOME);
        EXPECT_EQ(game.changedCardDeck.has_value(), !c.title);
        EXPECT_EQ(decks->size(), c.title ? 0u : 2u);  // emptied, not only let go
        urls.opened.clear();
        menuLoads = 0;
    }
}

// The follow-up steps run when the dialog is shown, not when it is closed. Code 102 records
// contract version 12, 103 records privacy policy version 34, 302 and 350 reset local data, and
// 5000 does none of these. The reply carries both versions in every row, so copying the wrong one
// fails too.
TEST_F(DialogsTest, ACallThatEndsOnTheTitleRecordsNewerDocumentsOrResetsLocalDataWhenShown) {
    struct Case {
        int resultCode;
        bool kiyaku, privacy, reset;
    };
    for (const Case c :
         {Case{102, true, false, false}, Case{103, false, true, false}, Case{302, false, false, true},
          Case{350, false, false, true}, Case{5000, false, false, false}}) {
        SCOPED_TRACE(c.resultCode);
        GameData& game = GameData::Instance();
        game.Clear();
        game.needDispKiyaku = game.needDispPrivacyPolicy = false;
        game.newContractVerId = game.newPrivacyPolicyVerId = 0;
        // Serves as the marker for local data: an empty key afterwards is the sign of a reset.
        game.deviceKey = "device-key-0001";
        Protocol protocol("cmd");
        protocol.resultType = 1;
        protocol.resultCode = c.resultCode;
        protocol.nextSceneType = 3;
        protocol.newContractVerId = 12;
        protocol.newPrivacyPolicyVerId = 34;
        popups->ShowAPIErrorDialog(ClientBase::API_FIALED, protocol, nullptr);
        // Before any close.
        EXPECT_EQ(game.needDispKiyaku, c.kiyaku);
        EXPECT_EQ(game.newContractVerId, c.kiyaku ? 12 : 0);
        EXPECT_EQ(game.needDispPrivacyPolicy, c.privacy);
        EXPECT_EQ(game.newPrivacyPolicyVerId, c.privacy ? 34 : 0);
        EXPECT_EQ(game.deviceKey.empty(), c.reset);
        popups->CloseAll();
        harness.Step();
    }
}

// Code 302 resets local data after a server failure, as tested above. Here it comes with a
// timeout, and the device key must survive.
TEST_F(DialogsTest, TheNextSceneTypeCountsOnlyForServerFailures) {
    GameData::Instance().deviceKey = "device-key-0001";
    Protocol protocol("cmd");
    protocol.resultCode = 302;
    protocol.nextSceneType = 3;
    popups->ShowAPIErrorDialog(ClientBase::WWW_TIMEOUT, protocol, nullptr);
    EXPECT_EQ(GameData::Instance().deviceKey, "device-key-0001");
}

// Result code 5 opens the maintenance dialog in place of the error dialog. Type 1 would otherwise
// keep the player on the current screen, yet the title is loaded once and the callback handed in
// is dropped.
TEST_F(DialogsTest, MaintenanceNeverCallsTheErrorCallbackAndEndsOnTheTitle) {
    Protocol protocol("cmd");
    protocol.resultType = 1;
    protocol.resultCode = 5;
    protocol.nextSceneType = 1;
    int finished = 0;
    popups->ShowAPIErrorDialog(ClientBase::API_FIALED, protocol, [&](int) { ++finished; });
    auto* dialog = dynamic_cast<DialogMaintenance*>(Newest(true));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(popups->topLayerItems.size(), 1u);
    harness.Step();
    TapButton(*dialog, "Panel/Close");
    PassTransition();
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(menuLoads, 1);
}

// OnTwitter opens the address and also closes the dialog, so the explicit Close is the second one.
// The single recorded true shows that the callback ran once, while the dialog still existed and
// was not being destroyed.
TEST_F(DialogsTest, MaintenanceRunsItsFinishCallbackOnceBeforeItIsDestroyed) {
    // The list is shared through the MasterData singleton, so the test empties it before use and
    // again at the end.
    MasterData::Instance().mstUrlList->clear();
    MstUrl news;
    news.urlType = MstUrl::TWITTER;
    news.url = "https://news.example.test/";
    MasterData::Instance().mstUrlList->push_back(news);

    DialogMaintenance* dialog = popups->AddMaintenanceDialog();
    ASSERT_NE(dialog, nullptr);
    std::vector<bool> finishedWhileAlive;
    platform::Ref<DialogMaintenance> ref = dialog;
    dialog->Show([&] { finishedWhileAlive.push_back(ref && !ref->IsDestroying()); });
    harness.Step();
    dialog->OnTwitter();
    dialog->Close();  // a second close in the same frame
    EXPECT_EQ(finishedWhileAlive, (std::vector<bool>{true}));
    EXPECT_EQ(urls.opened, (std::vector<std::string>{"https://news.example.test/"}));
    PassTransition();
    EXPECT_EQ(menuLoads, 1);
    MasterData::Instance().mstUrlList->clear();
}

TEST_F(DialogsTest, TheBanDialogShowsTheServersMessageAndReturnsToTheTitle) {
    popups->ShowBanErrorDialog("利用を停止しました");
    AbstractPopup* dialog = Newest(false);
    ASSERT_NE(dialog, nullptr);
    harness.Step();
    EXPECT_NE(harness.FindText("利用を停止しました"), nullptr);
    TapButton(*dialog, "Panel/OK");
    PassTransition();
    EXPECT_EQ(menuLoads, 1);
}

// What stays is the screen, not the dialog: the tap removes the dialog and opens the mail address,
// but no title load follows even after a full transition.
TEST_F(DialogsTest, TheBanDialogsSupportButtonWritesTheInquiryMailAndStays) {
    MasterData::Instance().mstUrlList->clear();
    MstUrl support;
    support.urlType = MstUrl::SUPPORT_MAILADDRESS;
    support.url = "support@zep52.example";
    MasterData::Instance().mstUrlList->push_back(support);
    popups->ShowBanErrorDialog("利用を停止しました");
    harness.Step();
    TapButton(*Newest(false), "Panel/Support");
    PassTransition();
    EXPECT_EQ(menuLoads, 0);  // no return to the title screen
    EXPECT_TRUE(popups->baseLayerItems.empty());
    ASSERT_EQ(urls.opened.size(), 1u);
    // The expected body comes from the same function, so this test covers how the address is put
    // together and escaped; the next one pins the wording.
    const std::string body = DialogBan::SupportMailBody(
        GameData::Instance().encryptUserId, GameData::appVer(), platform::DeviceProfile::Model(),
        platform::DeviceFacts::OsDescription(), platform::DeviceProfile::Language());
    EXPECT_EQ(urls.opened[0], "mailto:support@zep52.example?subject=" +
                                  Utility::EscapeUriData("ZEP52パーティ【アカウント状況に関して】") +
                                  "&body=" + Utility::EscapeUriData(body));
    MasterData::Instance().mstUrlList->clear();
}

// Compares the whole text literally, including the uneven spaces before the colons, with fixed
// arguments so the result does not depend on the machine.
TEST(DialogBan, TheInquiryMailKeepsItsLabelsAndSpacing) {
    EXPECT_EQ(DialogBan::SupportMailBody("AB12", "1.2.0", "PC", "Debian GNU/Linux 12", "Japanese"),
              "※以下は削除しないで下さい \n\n"
              "UserId：AB12\n"
              "お問い合わせ種別：アカウント状況に関して\n"
              "アプリバージョン   : 1.2.0\n"
              "Device   : PC\n"
              "OS       : Debian GNU/Linux 12\n"
              "Language : Japanese\n" +
                  std::string(80, '-') +
                  "\n＜お問い合わせ内容＞\n設定されているプレイヤー名：\n登録メールアドレス：\n最終プレイ日時"
                  "：\n質問内容：\n");
    EXPECT_EQ(platform::DeviceProfile::LanguageFrom("ja_JP.UTF-8"), "Japanese");
    EXPECT_EQ(platform::DeviceProfile::LanguageFrom("C"), "Unknown");
}

struct ShopOnly : OutgameScreens {
    int CurrentScreen() const override { return HOME; }
    void ShowHome() override {}
    void ShowGacha() override {}
    void ShowCollection() override {}
    void ShowShop() override { ++shops; }
    void ShowExchange(int) override {}
    void OpenAdBunner(const AdItemData&) override {}
    bool ShowHeartRecovery(int, std::function<void(bool)>) override { return false; }
    void ShowMessageInfo(platform::SceneObject&) override {}
    void ShowMessage() override {}
    int shops = 0;
};

// An OK dialog is opened first so that a second popup lies below. Shop must clear both and open
// the shop once; Close on a fresh dialog leaves the count at 1.
TEST_F(DialogsTest, TheNoHeartsDialogClosesEverythingOnTheWayToTheShop) {
    ShopOnly screens;
    OutgameScreens::SetCurrent(&screens);
    popups->ShowDialogOK("", "下の", nullptr, false);
    auto* dialog = popups->AddChild<DialogHeartNothing>(popups->dialogHeartNothing, false);
    ASSERT_NE(dialog, nullptr);
    harness.Step();
    TapButton(*dialog, "Panel/Shop");
    EXPECT_TRUE(popups->baseLayerItems.empty());
    EXPECT_EQ(screens.shops, 1);
    dialog = popups->AddChild<DialogHeartNothing>(popups->dialogHeartNothing, false);
    harness.Step();
    TapButton(*dialog, "Panel/Close");
    EXPECT_EQ(screens.shops, 1);
    EXPECT_TRUE(popups->baseLayerItems.empty());
    // screens is a local object, so the registered pointer must be withdrawn before it goes out of
    // scope.
    OutgameScreens::SetCurrent(nullptr);
}

// The latch is cleared in the reply callback of SendRegisterReview. With no request queued there
// is no reply, so isShowDispDialog stays true and neither an error dialog nor a store page
// appears.
TEST_F(DialogsTest, AReviewAnswerThatCannotBeSentLeavesTheLatchSetAndShowsNothing) {
    // No game-server client runs here (or it is not logged in), so the answer is never queued.
    popups->isShowDispDialog = true;
    popups->ShowReviwe();
    AbstractPopup* prompt = Newest(false);
    ASSERT_NE(prompt, nullptr);
    harness.Step();
    TapButton(*prompt, "Panel/OK");
    harness.Step();
    EXPECT_TRUE(popups->isShowDispDialog);
    EXPECT_TRUE(popups->baseLayerItems.empty());
    EXPECT_TRUE(popups->topLayerItems.empty());
    EXPECT_TRUE(urls.opened.empty());
}

// The title load goes through the scene's transition object; once that is destroyed, tapping OK
// loads nothing.
TEST_F(DialogsTest, WithoutATransitionInTheSceneNothingIsLoaded) {
    platform::Destroy(changer);
    harness.Step();
    popups->ShowBanErrorDialog("x");
    harness.Step();
    TapButton(*Newest(false), "Panel/OK");
    PassTransition();
    EXPECT_EQ(menuLoads, 0);
}

// A megabyte is 1,000,000 bytes here, and a remainder rounds up to the next tenth: 1234567 bytes
// are 1.234567 and show as 1.3, 1000000 stays 1.0, and one byte more gives 1.1. The last row needs
// a size wider than 32 bits.
TEST_F(DialogsTest, TheDownloadSizeIsShownInMegabytesRoundedUp) {
    struct Case {
        int64_t bytes;
        const char* shown;
    };
    for (const Case c :
         {Case{1234567, "(1.3MB)"}, Case{0, "(0.0MB)"}, Case{1, "(0.1MB)"}, Case{1000000, "(1.0MB)"},
          Case{1000001, "(1.1MB)"}, Case{25000000000, "(25000.0MB)"}}) {
        EXPECT_EQ(DialogDownLoadComf::CapacityText("({0})", c.bytes), c.shown) << c.bytes;
    }
    std::optional<bool> answer;
    popups->ShowDialogDownLoadComf(1234567, [&](bool ok) { answer = ok; });
    auto* dialog = dynamic_cast<DialogDownLoadComf*>(Newest(false));
    ASSERT_NE(dialog, nullptr);
    harness.Step();
    EXPECT_NE(harness.FindText("(1.3MB)"), nullptr);
    TapButton(*dialog, "Panel/Cancel");
    EXPECT_EQ(answer, false);
}

// Reuses one open dialog, so each Show call must hide what the previous one displayed. The
// callbacks add 1 and 10; the final 10 shows that only the latest one ran and that the one from
// ShowNoGbt was replaced.
TEST_F(DialogsTest, TheDeckWarningShowsOnlyItsLatestMessage) {
    int collection = 0;
    popups->ShowNoGbt([&] { ++collection; });
    auto* dialog = dynamic_cast<DialogWarningFavoriteDeck*>(Newest(false));
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->noGbtMsg->ActiveSelf());
    dialog->ShowNoSetCard();
    EXPECT_TRUE(dialog->noSetCardMsg->ActiveSelf());
    EXPECT_FALSE(dialog->noGbtMsg->ActiveSelf());
    dialog->ShowExtraDeckErrorMsg("デッキが不正です", [&] { collection += 10; });
    EXPECT_FALSE(dialog->noSetCardMsg->ActiveSelf());
    EXPECT_TRUE(dialog->errorMsg.node->ActiveSelf());
    EXPECT_EQ(dialog->errorMsg.txtMsg->GetText(), "デッキが不正です");
    dialog->ShowOutOfTerm(nullptr);
    EXPECT_FALSE(dialog->errorMsg.node->ActiveSelf());
    EXPECT_EQ(dialog->errorMsg.txtMsg->GetText(), "");
    dialog->ShowExtraDeckErrorMsg("デッキが不正です", [&] { collection += 10; });
    harness.Step();
    TapButton(*dialog, "Panel/Collection");
    EXPECT_EQ(collection, 10);
    EXPECT_TRUE(popups->baseLayerItems.empty());
}

// The fields are emptied after OnCreate has filled them, and nothing refills them later. Both Show
// methods must then leave the layers empty and the callbacks uncalled.
TEST_F(DialogsTest, AShowOperationWithoutItsTemplateDoesNothing) {
    popups->dialogOK = platform::Template();
    popups->dialogNetError = platform::Template();
    bool called = false;
    popups->ShowDialogOK(
        "", "x", [&] { called = true; }, false);
    Protocol protocol("cmd");
    popups->ShowAPIErrorDialog(ClientBase::WWW_FAILED, protocol, [&](int) { called = true; });
    harness.Step();
    EXPECT_TRUE(popups->baseLayerItems.empty());
    EXPECT_TRUE(popups->topLayerItems.empty());
    EXPECT_FALSE(called);
}

// OnCreate asks the registry before it falls back to a built-in template. The existing manager
// filled its fields before this registration, so it has to be destroyed and a new one created for
// the scene's template to take effect.
TEST_F(DialogsTest, ASceneMayReplaceAStandardTemplateThroughTheRegistry) {
    harness.GetRuntime().Templates().Register(
        MenuPopup::kDialogOK,
        platform::Template([](platform::SceneObject& p) { return p.AddChild<DialogOK>("SceneDialogOK"); }));
    auto* other = canvas->AddChild<MenuPopup>("Second");  // refused: one manager per scene
    harness.Step();
    EXPECT_EQ(MenuPopup::Instance(), popups);
    EXPECT_FALSE(other == MenuPopup::Instance());
    platform::Destroy(popups);
    harness.Step();
    auto* fresh = canvas->AddChild<MenuPopup>("MenuPopup");
    ASSERT_EQ(MenuPopup::Instance(), fresh);
    fresh->ShowDialogOK("", "x", nullptr, false);
    ASSERT_FALSE(fresh->baseLayerItems.empty());
    EXPECT_EQ(fresh->baseLayerItems.back()->Name(), "SceneDialogOK");
}

}  // namespace
}  // namespace morvane

namespace morvane {
namespace {

TEST(UrlOpener, OnlyWebAddressesAreHandedToTheBrowser) {
    struct Case {
        const char* url;
        bool opened;
    };
    for (const Case c :
         {Case{"https://store.example.test/app?id=1", true}, Case{"HTTP://example.test", true},
          Case{"file:///etc/passwd", false}, Case{"javascript:alert(1)", false}, Case{"https://", false},
          Case{"https:///path", false}, Case{"https://example.test/a b", false},
          Case{"https://example.test/\n--x", false}, Case{"", false}, Case{"--help", false}}) {
        EXPECT_EQ(platform::UrlOpener::IsWebAddress(c.url), c.opened) << c.url;
    }
}

}  // namespace
}  // namespace morvane
