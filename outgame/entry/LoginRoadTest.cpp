// The login road of the title screen against the stand-in game server, branch by branch.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "core/Main.h"
#include "core/protocol/ClientTestWorld.h"
#include "data/MasterData.h"
#include "outgame/entry/MenuScene.h"
#include "outgame/entry/OshimenSelect.h"
#include "outgame/entry/PlayerNameInput.h"
#include "outgame/entry/Prologue.h"
#include "outgame/entry/Terms.h"
#include "outgame/entry/Title.h"
#include "outgame/entry/TitleScene.h"
#include "platform/content/ContentBundle.h"
#include "platform/net/Reachability.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "standin/ContentServer.h"
#include "ui/content/AssetBundleManager.h"
#include "ui/content/AssetBundleUtility.h"
#include "ui/content/DownLoadBundleManager.h"
#include "ui/popup/DialogBan.h"
#include "ui/popup/DialogDownLoadComf.h"
#include "ui/popup/DialogMaintenance.h"
#include "ui/popup/DialogNetError.h"
#include "ui/popup/DialogOK.h"
#include "ui/popup/MenuPopup.h"

namespace morvane {
namespace {

// A refusal as the game server sends it. The code decides which dialog the client opens: 5 the
// maintenance dialog and 503 the ban dialog in the tests below.
nlohmann::json Refused(int code) {
    return {{"resultType", 1}, {"resultCode", code}, {"dialogMsg", "停止中"}};
}

// Puts the real title scene before two local servers, one for game commands and one for content
// files. SetUp prepares a road on which every command succeeds for a new player; a test then
// replaces the replies it cares about and drives the popups by calling their handlers.
class LoginRoadTest : public testing::ClientTestWorld {
protected:
    void SetUp() override {
        // Has to come first, because the lines below use the harness and the game server that the
        // base class sets up.
        ClientTestWorld::SetUp();
        // The road's own waits (1 s after player creation, 0.2 s between master-data groups) pass in a
        // thousand frames; the idle keep-alive stays far off.
        harness->GetClock().SetFramesPerSecond(1000);
        auto& urls = *MasterData::Instance().mstUrlList;
        urls.clear();  // no legal texts to fetch
        // The two entries exist but have no address, so the consent popups find their record and
        // have nothing to load.
        MstUrl empty;
        for (MstUrl::URLTYPE type : {MstUrl::TERMS_RIYOUKIYAKU, MstUrl::TERMS_PRIVACYPOLICY}) {
            empty.urlType = type;
            urls.push_back(empty);
        }
        // The one member that the selection popup can list; the first-start test expects its id 7
        // in the request.
        MstIdolMember member;
        member.memberId = 7;
        member.memberName = "メンバー";
        MasterData::Instance().mstIdolMemberList->push_back(member);
        // The content server lists nothing to download unless a test publishes a bundle.
        PublishContent({});
        // Started after the empty version list is written, so there is a list to serve from the
        // first request on.
        content = std::make_unique<standin::ContentServer>(contentFolder.Path());
        ASSERT_TRUE(content->Start());
        MstUrl base;
        base.urlType = MstUrl::ASSETBUNDLE;
        // Read after Start, once the server is running and its address is settled.
        base.url = content->Base();
        urls.push_back(base);
        // Bundles stored by an earlier test would count as present, and the content check would
        // then have nothing to download.
        Utility::DeleteDirectory(AssetBundleUtility::LocalFolderPath());
        GameData::Instance().enableDownloadBundle = true;
        // Makes the result independent of the machine's own network; TearDown hands the decision
        // back with nullopt.
        platform::Reachability::Force(true);
        harness->Scene().AddChild<AssetBundleManager>();
        harness->GetRuntime().RegisterScene("menu",
                                            [](platform::SceneObject& root) { MenuScene::Build(root); });
        // The gacha scene is replaced by a counter, since these tests end where it would be
        // loaded.
        harness->GetRuntime().RegisterScene("gacha", [this](platform::SceneObject&) { ++gachaLoads; });
        // A static flag that one test switches off, so it is set again for each test.
        Main::canLogin = true;
        On("createDeviceKey", [](const nlohmann::json&) {
            return nlohmann::json{{"deviceKey", "dk-0123456789"}};
        });
        // Sends the name back as received, so the player data on the client matches what was
        // typed.
        On("createUser", [](const nlohmann::json& req) {
            return nlohmann::json{{"userId", 901},
                                  {"encryptUserId", "PUB901"},
                                  {"userData", {{"playerName", req.value("playerName", "")}}}};
        });
        // Member 0 and an unfinished gacha describe a new player. Tests of returning players
        // replace this reply with member 7 and a finished gacha.
        On("login", [](const nlohmann::json&) { return LoginReply(0, false, {}); });
        On("getMasterData", [](const nlohmann::json&) {
            return nlohmann::json{{"masterDataInfo", nlohmann::json::object()}};
        });
        On("selectOshiMember", [](const nlohmann::json& req) {
            return nlohmann::json{{"userData", {{"memberId", req.value("memberId", 0)}}}};
        });
        On("gacha", [](const nlohmann::json&) {
            return nlohmann::json{{"prizeType", 1}, {"winPrizeList", {{{"prizeId", 11}, {"isNew", true}}}}};
        });
        // Loaded last, because the scene may use the services, handlers and scene names registered
        // above as soon as it starts. The title and the popup stack exist only after the steps.
        harness->GetRuntime().LoadScene("menu");
        harness->Step(2);
        title = TitleScene::Instance()->title;
        popups = MenuPopup::Instance();
    }
    // The content server is destroyed after the base class has taken down its side, so it is still
    // there for any download in progress until then.
    void TearDown() override {
        MasterData::Instance().mstIdolMemberList->clear();
        ClientTestWorld::TearDown();
        content.reset();
        platform::Reachability::Force(std::nullopt);
    }

    // Serves the version list "v1" of the named bundles (each listed for download at login).
    void PublishContent(const std::vector<std::string>& bundles) {
        // The member list starts as an explicit array, so publishing no bundles still writes an
        // empty list and not null.
        nlohmann::json list{{"time", "v1"}, {"assetBundleHashDatas", nlohmann::json::array()}};
        for (const std::string& name : bundles) {
            const std::string path = contentFolder.File("android/" + name);
            std::filesystem::create_directories(std::filesystem::path(path).parent_path());
            // The bundle must be on disk before its entry is added below, since the entry takes
            // the size from the file.
            ASSERT_TRUE(platform::WriteContentBundle(
                path, {{"note", platform::AssetType::Data, "note.txt", {0, 0, 0, 0}, {0.5f, 0.5f}, 100}},
                {{'o', 'k'}}));
            // The made-up hash, such as h_cards_1 for cards_1, is also the name under which the
            // client stores the bundle; the download test looks for that file.
            list["assetBundleHashDatas"].push_back({{"assetBundleName", name},
                                                    {"assetBundleHash", "h_" + name},
                                                    {"assetBundleSize", std::filesystem::file_size(path)},
                                                    {"download", true}});
        }
        // Needed for an empty list, where the loop has created no folder.
        std::filesystem::create_directories(contentFolder.File("android"));
        // The temporary stream closes at the end of this statement, so the list is complete on
        // disk when the function returns.
        std::ofstream(contentFolder.File("android/AssetVersion.json")) << list.dump();
    }

    // The two flags steer the road after login: member 0 leads to the member selection, and an
    // unfinished gacha leads to the first draw.
    static nlohmann::json LoginReply(int memberId, bool gachaDone, nlohmann::json groups) {
        nlohmann::json reply{{"token", "token-42"},
                             {"userData", {{"memberId", memberId}, {"isEndTutorialGacha", gachaDone}}}};
        // The key is left out when there are no groups; the tests pass {} for that, which arrives
        // as a null value and counts as empty.
        if (!groups.empty()) reply["masterGroupIdList"] = groups;
        return reply;
    }

    // A later call for the same command takes the place of the earlier handler, which is how tests
    // override the replies from SetUp.
    void On(const std::string& command, standin::GameServer::Handler handler) {
        server->On(command, std::move(handler));
    }

    // With a device key and a user id in place, the road skips createDeviceKey and createUser and
    // starts at the login.
    void KnownPlayer() {
        GameData& game = GameData::Instance();
        game.deviceKey = "dk-0123456789";
        game.userId = 901;
    }

    // The newest popup of either layer once it is a T.
    template <class T>
    T* WaitFor() {
        // Stays null if no T turns up before StepUntil gives up, so callers check the result
        // before using it. As a side effect title and popups are brought up to date.
        T* found = nullptr;
        harness->StepUntil([&] {
            // The scene may have been loaded again since (a dialog that returns to the title).
            popups = MenuPopup::Instance();
            if (TitleScene* scene = TitleScene::Instance()) title = scene->title;
            if (!popups) return false;
            // The top layer is looked at first, and only the newest popup of a layer counts: a T
            // covered by another popup in its layer is not found.
            for (auto* stack : {&popups->topLayerItems, &popups->baseLayerItems}) {
                if (!stack->empty()) found = dynamic_cast<T*>(stack->back().Get());
                if (found) return true;
            }
            return false;
        });
        return found;
    }

    // Fetches the title anew, because a dialog may have loaded the menu scene again since. It
    // needs a live TitleScene.
    bool Waiting() {
        title = TitleScene::Instance()->title;
        return !title->isDuringLoggoin && title->title_btn_group->ActiveSelf();
    }

    // Gives an empty text when no dialog came or it has no body, so a search for an error code
    // fails normally and does not crash.
    std::string ClientErrorShown() {
        auto* dialog = WaitFor<DialogOK>();
        return dialog && dialog->text_body ? dialog->text_body->GetText() : "";
    }

    // Both point into the current menu scene and go stale when it is loaded again; WaitFor renews
    // both, and Waiting renews the title.
    Title* title = nullptr;
    MenuPopup* popups = nullptr;
    int gachaLoads = 0;
    // Declared before the server that serves from it, so the folder is destroyed after the server.
    standin::TestFolder contentFolder;
    std::unique_ptr<standin::ContentServer> content;
};

TEST_F(LoginRoadTest, FirstStartConsentsNamesChoosesAMemberAndDrawsTheFirstGacha) {
    // Two groups, so that getMasterData is expected twice in the command list at the end.
    On("login", [](const nlohmann::json&) {
        return LoginReply(0, false, {{{"groupId", 1}}, {{"groupId", 2}}});
    });
    title->OnTouchTitle();
    auto* terms = WaitFor<Riyoukiyaku>();
    ASSERT_NE(terms, nullptr);
    terms->OnConsent();
    auto* privacy = WaitFor<PrivacyPolicy>();
    ASSERT_NE(privacy, nullptr);
    privacy->OnConsent();
    auto* name = WaitFor<PlayerNameInput>();
    ASSERT_NE(name, nullptr);
    // The spaces around the name are deliberate: the request checked below must carry them
    // unchanged.
    name->input->SetText("  ぷれいやー  ");
    name->OnOK();
    auto* oshimen = WaitFor<OshimenSelect>();
    ASSERT_NE(oshimen, nullptr);
    ASSERT_EQ(oshimen->oshimenItems.size(), 1u);
    oshimen->oshimenItems[0]->OnTap();
    oshimen->OnOK();
    auto* prologue = WaitFor<Prologue>();
    ASSERT_NE(prologue, nullptr);
    prologue->OnRight();
    prologue->OnRight();
    // The start button does not have to be ready at once after the last page turn, so the test
    // steps until it is.
    ASSERT_TRUE(harness->StepUntil([&] { return prologue->btn_start->Interactable(); }));
    // The second call stands for a double tap; the command list below still expects a single gacha
    // request.
    prologue->OnClose();
    prologue->OnClose();
    ASSERT_TRUE(harness->StepUntil([&] { return gachaLoads == 1; }));
    EXPECT_EQ(CommandsReceived(*server),
              (std::vector<std::string>{"createDeviceKey", "createUser", "login", "getMasterData",
                                        "getMasterData", "selectOshiMember", "gacha"}));
    // The indexes follow the command list checked above: 1 is createUser, 5 selectOshiMember and 6
    // gacha. A command added to the road moves them.
    const auto requests = server->Requests();
    EXPECT_EQ(nlohmann::json::parse(requests[1].text).value("playerName", ""), "  ぷれいやー  ");
    EXPECT_EQ(nlohmann::json::parse(requests[5].text).value("memberId", 0), 7);
    EXPECT_EQ(nlohmann::json::parse(requests[6].text).value("gachaId", 0), 2);
    EXPECT_EQ(GameData::Instance().selectScene, TitleScene::NONE);
}

TEST_F(LoginRoadTest, AReturningPlayerReachesHomeWithoutAPopup) {
    KnownPlayer();
    // A chosen member and a finished gacha leave nothing to ask, so one login leads straight to
    // the home scene.
    On("login", [](const nlohmann::json&) { return LoginReply(7, true, {}); });
    title->OnTouchTitle();
    ASSERT_TRUE(harness->StepUntil([&] { return TitleScene::Instance()->scene == TitleScene::HOME; }));
    EXPECT_TRUE(popups->baseLayerItems.empty());
    EXPECT_EQ(CommandsReceived(*server), (std::vector<std::string>{"login"}));
}

TEST_F(LoginRoadTest, DecliningAConsentOrATapWhileLoginIsOffSendsNothing) {
    // First half: with login switched off, the tap is ignored and no popup opens.
    Main::canLogin = false;
    title->OnTouchTitle();
    harness->Step(5);
    EXPECT_TRUE(popups->baseLayerItems.empty());
    Main::canLogin = true;

    KnownPlayer();
    // Second half: a known player who still has to accept the privacy policy. Declining keeps the
    // flag set, so the policy will be asked for again, and no request is sent.
    GameData::Instance().needDispPrivacyPolicy = true;
    title->OnTouchTitle();
    auto* privacy = WaitFor<PrivacyPolicy>();
    ASSERT_NE(privacy, nullptr);
    privacy->OnDissent();
    harness->Step(3);
    EXPECT_TRUE(Waiting());
    EXPECT_TRUE(server->Requests().empty());
    EXPECT_TRUE(GameData::Instance().needDispPrivacyPolicy);
}

TEST_F(LoginRoadTest, ARedirectedCreateUserAsksForTheTermsAgain) {
    int creates = 0;
    // The redirect points back to this same server, so the second createUser arrives here too and
    // can be counted.
    const std::string here = "127.0.0.1:" + std::to_string(server->Port()) + "/mjg";
    On("createUser", [&creates, here](const nlohmann::json&) {
        if (++creates == 1) return nlohmann::json{{"resultType", 1}, {"resultCode", 4}, {"serverIp", here}};
        return nlohmann::json{{"userId", 901}, {"encryptUserId", "PUB901"}};
    });
    // The device key is known but the user id is not, so the road begins with the consents and
    // createUser and skips createDeviceKey.
    GameData::Instance().deviceKey = "dk-0123456789";
    title->OnTouchTitle();
    for (int round = 0; round < 2; ++round) {
        auto* terms = WaitFor<Riyoukiyaku>();
        ASSERT_NE(terms, nullptr) << round;
        terms->OnConsent();
        auto* privacy = WaitFor<PrivacyPolicy>();
        ASSERT_NE(privacy, nullptr);
        privacy->OnConsent();
        auto* name = WaitFor<PlayerNameInput>();
        ASSERT_NE(name, nullptr);
        name->input->SetText("なまえ");
        name->OnOK();
        // Waits until the server has handled this round's createUser, so the next round looks for
        // the terms that follow the redirect.
        harness->StepUntil([&] { return creates == round + 1; });
    }
    ASSERT_TRUE(harness->StepUntil([&] { return server->Requests().size() == 3; }));
    EXPECT_EQ(CommandsReceived(*server), (std::vector<std::string>{"createUser", "createUser", "login"}));
}

TEST_F(LoginRoadTest, FailuresEndWithTheirDialogAndAWaitingTitle) {
    KnownPlayer();
    // Three failures run one after another on the same client: a maintenance refusal, a ban and a
    // timeout. They differ in when the title accepts taps again; after the refusal it does so only
    // once the dialog is closed.
    On("login", [](const nlohmann::json&) { return Refused(5); });
    title->OnTouchTitle();
    auto* maintenance = WaitFor<DialogMaintenance>();
    ASSERT_NE(maintenance, nullptr);
    EXPECT_FALSE(Waiting());
    // Its close returns to the title through a fresh "menu" scene.
    const TitleScene* before = TitleScene::Instance();
    maintenance->OnClose();
    ASSERT_TRUE(
        harness->StepUntil([&] { return TitleScene::Instance() && TitleScene::Instance() != before; }));
    harness->Step(2);
    EXPECT_TRUE(Waiting());

    On("login", [](const nlohmann::json&) { return Refused(503); });
    title->OnTouchTitle();
    auto* ban = WaitFor<DialogBan>();
    ASSERT_NE(ban, nullptr);
    EXPECT_TRUE(Waiting());  // at once, behind the dialog
    // Clears the ban dialog so that the next wait starts from an empty stack. popups is current
    // here because WaitFor renewed it after the reload.
    popups->CloseAll();
    harness->Step();

    // The reply is held back for 1.5 s, longer than the 1 s the client waits, so the request times
    // out on the client. The delay must stay the longer of the two.
    client->TimeoutSec = 1;
    server->SetFault("login", standin::GameServer::Fault::Delay(std::chrono::milliseconds(1500)));
    title->OnTouchTitle();
    auto* timeout = WaitFor<DialogNetError>();
    ASSERT_NE(timeout, nullptr);
    timeout->OnClose();
    harness->Step(2);
    EXPECT_TRUE(Waiting());
}

TEST_F(LoginRoadTest, AClientSideFailureShowsItsCode) {
    GameData::Instance().deviceKey = "dk-0123456789";
    // Without this template the name popup cannot be made, so the road fails on the client after
    // the second consent, before createUser. The device key is set above so that no request is
    // sent earlier either.
    title->playerNameInput = {};
    title->OnTouchTitle();
    WaitFor<Riyoukiyaku>()->OnConsent();
    WaitFor<PrivacyPolicy>()->OnConsent();
    EXPECT_NE(ClientErrorShown().find("エラーコード：-1004"), std::string::npos);
    EXPECT_TRUE(server->Requests().empty());
}

TEST_F(LoginRoadTest, ThreeMasterDataGroupsAreFetchedOneAfterAnother) {
    KnownPlayer();
    On("login", [](const nlohmann::json&) {
        return LoginReply(7, true, {{{"groupId", 1}}, {{"groupId", 2}}, {{"groupId", 3}}});
    });
    title->OnTouchTitle();
    ASSERT_TRUE(harness->StepUntil([&] { return TitleScene::Instance()->scene == TitleScene::HOME; }));
    std::vector<int> groups;
    // Picks the group ids out of the requests in order of arrival, so the comparison checks the
    // order and also that no group is fetched twice.
    for (const auto& request : server->Requests()) {
        if (request.command == "getMasterData")
            groups.push_back(nlohmann::json::parse(request.text).value("groupId", 0));
    }
    EXPECT_EQ(groups, (std::vector<int>{1, 2, 3}));
}

TEST_F(LoginRoadTest, TheTitleCallIsTheHomeCardsMemberElseTheFavouriteElseAnotherListedMember) {
    struct Case {
        int homeCardMember;
        int memberId;
        int called;  // 0: any listed member but the first
    };
    // A listed home card member wins over the favourite: 5 over 3. The last row shows that an
    // unlisted home card member, 42, does not fall back to the favourite 2 but to another listed
    // member. A home card member of 0 means that no card is set.
    const Case cases[] = {{0, 3, 3}, {5, 3, 5}, {0, 42, 0}, {0, 0, 0}, {42, 2, 0}};
    userData& data = *GameData::Instance()._userData;
    const std::vector<int>& listed = title->defaultTitleCall;
    for (const Case& c : cases) {
        data.memberId = c.memberId;
        data.oshiIdolCardHome.reset();
        if (c.homeCardMember) {
            data.oshiIdolCardHome = std::make_shared<userIdolCard>();
            data.oshiIdolCardHome->memberId = c.homeCardMember;
        }
        // The fallback may choose differently each time, so a single showing could pass by luck;
        // twenty make a wrong choice likely to be seen.
        for (int shown = 0; shown < 20; ++shown) {
            title->Show(true, false);
            if (c.called) {
                EXPECT_EQ(title->titleCallMemberId, c.called);
            } else {
                // The search starts at the second entry, so a call of the first listed member
                // fails the test.
                EXPECT_NE(std::find(listed.begin() + 1, listed.end(), title->titleCallMemberId), listed.end())
                    << c.memberId << " called " << title->titleCallMemberId;
            }
        }
    }
}

TEST_F(LoginRoadTest, TheContentCheckDownloadsWhatIsMissingAfterAsking) {
    // Replaces the empty list from SetUp while the content server is already running; the list is
    // fetched only after the tap.
    PublishContent({"cards_1"});
    KnownPlayer();
    On("login", [](const nlohmann::json&) { return LoginReply(7, true, {}); });
    title->OnTouchTitle();
    auto* ask = WaitFor<DialogDownLoadComf>();
    ASSERT_NE(ask, nullptr);
    EXPECT_TRUE(title->panel_loadtime->ActiveSelf());
    // The download question holds the road on the title; home is reached only after OnOK and the
    // download.
    EXPECT_EQ(TitleScene::Instance()->scene, TitleScene::TITLE);
    ask->OnOK();
    ASSERT_TRUE(harness->StepUntil([&] { return TitleScene::Instance()->scene == TitleScene::HOME; }));
    // Stored under its hash, with the server's list written beside it.
    EXPECT_TRUE(std::filesystem::exists(AssetBundleUtility::LocalFolderPath() + "/h_cards_1"));
    EXPECT_TRUE(AssetBundleUtility::IsExistsLocalVersionFile());
    // One request shows that the bundle was fetched once and not again on the way to home.
    EXPECT_EQ(content->RequestCount("android/cards_1"), 1);
    EXPECT_TRUE(GameData::Instance().enableDownloadBundle);
}

TEST_F(LoginRoadTest, AFailedDownloadLeavesTheTitleWaitingWithoutALogin) {
    PublishContent({"cards_1"});
    // The version list is still served, so the question appears as usual and the failure comes
    // only with the bundle itself.
    content->SetFault("android/cards_1", standin::ContentServer::Fault::Status(500));
    KnownPlayer();
    On("login", [](const nlohmann::json&) { return LoginReply(7, true, {}); });
    title->OnTouchTitle();
    WaitFor<DialogDownLoadComf>()->OnOK();
    auto* failed = WaitFor<DialogOK>();
    ASSERT_NE(failed, nullptr);
    EXPECT_EQ(failed->text_body->GetText(), DownLoadBundleManager::kFailedText);
    failed->OnOK();
    harness->Step(2);
    EXPECT_TRUE(Waiting());
    EXPECT_FALSE(title->panel_loadtime->ActiveSelf());
    // The login request had succeeded by then, yet the failed download must leave the client
    // logged out, so that the next tap begins with a new login.
    EXPECT_FALSE(ClientBase::IsLogin());
    EXPECT_EQ(TitleScene::Instance()->scene, TitleScene::TITLE);

    // The next tap runs the road again from the login and this time gets the bundle.
    content->ClearFault("android/cards_1");
    title->OnTouchTitle();
    // The question comes again because the failed attempt left the bundle missing.
    WaitFor<DialogDownLoadComf>()->OnOK();
    ASSERT_TRUE(harness->StepUntil([&] { return TitleScene::Instance()->scene == TitleScene::HOME; }));
    // One login per tap: the first from the failed attempt, the second from the one that reached
    // home.
    EXPECT_EQ(CommandsReceived(*server), (std::vector<std::string>{"login", "login"}));
}

}  // namespace
}  // namespace morvane
