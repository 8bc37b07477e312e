/*
 * Drives the content update from the server's version list to the final callback, inside a test
 * world that supplies the server, the bundle store and the scene. A test publishes bundles with
 * their list, puts local files in place where it needs them, then calls Start and steps frames
 * until a dialog or the answer appears. Dialogs are answered by calling their button handlers
 * directly. The outcome is read from the local folder, the stored preference, the server's request
 * counts and the callback's value.
 */
#include "ui/content/DownLoadBundleManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "platform/storage/Preferences.h"
#include "platform/ui/Canvas.h"
#include "ui/content/ContentTestWorld.h"
#include "ui/popup/DialogDownLoadComf.h"
#include "ui/popup/DialogOK.h"
#include "ui/popup/MenuPopup.h"

namespace morvane {
namespace {

using testing::ContentTestWorld;

// Builds a new scene for each test, with the popup layer, the update and the two progress widgets
// it writes to. GameData is a singleton outside the fixture, so a test that switches downloads off
// must end with them on again.
class DownLoadBundleManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* canvas = world.harness.Scene().AddChild<platform::Canvas>("Canvas");
        popups = canvas->AddChild<MenuPopup>("MenuPopup");
        update = world.harness.Scene().AddChild<DownLoadBundleManager>("DownLoad");
        text = world.harness.Scene().AddChild<platform::Text>("Progress", "");
        gauge = world.harness.Scene().AddChild<platform::Image>("Gauge");
        update->textDownloadProgress = text;
        update->guageDownloadProgress = gauge;
        Utility::ClrateDirectory(AssetBundleUtility::LocalFolderPath());
    }

    // Publishes bundles and the server's version list of them.
    void Serve(const std::string& time, const std::vector<std::pair<std::string, bool>>& bundles) {
        AssetBundleHashDataList list{time, {}};
        for (const auto& [name, download] : bundles) {
            // The list carries the size Publish returns, and the hash is made from the name:
            // bundle "a" is listed with hash "h_a", so its file in the local folder is called h_a.
            const int64_t size = world.Publish(name, {ContentTestWorld::Picture(name + "_pic")});
            list.assetBundleHashDatas.push_back({name, "h_" + name, size, download});
        }
        world.serverFolder.Write("android/AssetVersion.json", list.ToJson());
        // Kept so that a test can compare it with the list the update writes, or write it locally
        // itself to give both sides the same version.
        served = list;
    }
    void WriteLocalList(const AssetBundleHashDataList& list) {
        Utility::SaveCFile(AssetBundleUtility::LocalFolderPath() + "/AssetVersion.json", list.ToJson(), true);
    }
    std::optional<std::string> LocalList() {
        // An empty result means no list is there, which is how the tests see that an update ended
        // without recording the version.
        return Utility::LoadCFile(AssetBundleUtility::LocalFolderPath() + "/AssetVersion.json", true);
    }
    void Start() {
        update->DownLoadAssetBundle([this](bool ok) { result = ok; });
    }
    // Null both when no popup is open and when the last one is of another type, so waiting for a
    // non-null result waits for exactly that dialog to be on top.
    template <class T>
    T* Dialog() {
        return popups->baseLayerItems.empty() ? nullptr
                                              : dynamic_cast<T*>(popups->baseLayerItems.back().Get());
    }
    int Requests(const std::string& name) { return world.server->RequestCount("android/" + name); }
    // Until the downloads are whole on disk, with the clock held: the update then ends in frame time.
    bool AwaitDownloads(const std::vector<std::string>& names) {
        return world.AwaitOutside([&] {
            return std::all_of(names.begin(), names.end(), [](const std::string& name) {
                return AssetBundleUtility::IsFileExists(name);
            });
        });
    }
    // Reads the preferences from the data folder and not from GameData, so a switch changed only
    // in memory does not show here; -1 means that nothing was stored.
    static int StoredSwitch() {
        return platform::Preferences(testing::ContentDataFolder().Folder()).GetInt("bundleDownLoad", -1);
    }

    ContentTestWorld world;
    MenuPopup* popups = nullptr;
    DownLoadBundleManager* update = nullptr;
    platform::Text* text = nullptr;
    platform::Image* gauge = nullptr;
    AssetBundleHashDataList served;
    // Empty until the callback runs, which separates an update still waiting from one that
    // answered false.
    std::optional<bool> result;
};

TEST_F(DownLoadBundleManagerTest, FirstStartOffersTheListedDownloadsAndWritesTheListLast) {
    Serve("v1", {{"a", true}, {"b", true}, {"later", false}});
    Start();
    ASSERT_TRUE(world.StepUntil([&] { return Dialog<DialogDownLoadComf>() != nullptr; }));
    EXPECT_EQ(update->lstDownLoadFiles, (std::vector<std::string>{"a", "b"}));
    // The list must not exist while the player is still being asked: a program ended at this point
    // would otherwise find equal lists at the next start and offer nothing.
    EXPECT_FALSE(LocalList().has_value());
    Dialog<DialogDownLoadComf>()->OnOK();
    EXPECT_EQ(StoredSwitch(), 1);
    EXPECT_EQ(update->downLoadCount, 2);
    ASSERT_TRUE(AwaitDownloads({"a", "b"}));
    ASSERT_TRUE(world.StepUntil([&] { return result.has_value(); }));
    EXPECT_TRUE(*result);
    EXPECT_EQ(LocalList(), served.ToJson());
    EXPECT_TRUE(ContentTestWorld::LocalExists("h_a"));
    EXPECT_TRUE(ContentTestWorld::LocalExists("h_b"));
    // Its download flag is false in the list, so the update neither offers nor fetches it.
    EXPECT_EQ(Requests("later"), 0);
    EXPECT_FLOAT_EQ(gauge->FillAmount(), 1.0f);
    EXPECT_EQ(text->GetText(), "データを更新しています。");
    // Download-only: nothing was loaded into memory.
    EXPECT_TRUE(world.store->downloadedAssetBundleDic.empty());
}

// Covers three kinds of local file under a changed list: a whole one is kept, a listed one that is
// too short is deleted and fetched again, and an unlisted one is deleted.
TEST_F(DownLoadBundleManagerTest, ANewVersionKeepsWholeListedFilesAndDeletesTheRest) {
    Serve("v2", {{"a", true}, {"b", true}});
    WriteLocalList({"v1", {}});
    const std::string folder = AssetBundleUtility::LocalFolderPath();
    // A copy of the served bundle has the listed size, and under the name h_a it counts as whole,
    // so "a" stays out of the download list.
    ASSERT_TRUE(std::filesystem::copy_file(world.serverFolder.File("android/a"), folder + "/h_a"));
    Utility::SaveFileForBytes(folder + "/h_b", {1, 2, 3});  // listed hash, cut short
    Utility::SaveFileForBytes(folder + "/stale", {1});
    Start();
    ASSERT_TRUE(world.StepUntil([&] { return Dialog<DialogDownLoadComf>() != nullptr; }));
    EXPECT_EQ(update->lstDownLoadFiles, std::vector<std::string>{"b"});
    // These checks run with the dialog still open: the files are sorted out before the player
    // answers.
    EXPECT_TRUE(AssetBundleUtility::IsFileExists("a"));
    EXPECT_FALSE(ContentTestWorld::LocalExists("stale"));
    EXPECT_FALSE(ContentTestWorld::LocalExists("h_b"));
    Dialog<DialogDownLoadComf>()->OnOK();
    ASSERT_TRUE(AwaitDownloads({"b"}));
    ASSERT_TRUE(world.StepUntil([&] { return result.has_value(); }));
    EXPECT_TRUE(*result);
    EXPECT_EQ(Requests("a"), 0);
    EXPECT_EQ(Requests("b"), 1);
}

TEST_F(DownLoadBundleManagerTest, TheSameVersionAsksNothingAndCountsWholeFilesPresent) {
    Serve("v3", {{"a", true}, {"b", true}});
    // Both lists are equal now, so the missing "b" leads to no question and no request during the
    // update.
    WriteLocalList(served);
    ASSERT_TRUE(
        std::filesystem::copy_file(world.serverFolder.File("android/a"), ContentTestWorld::LocalFile("h_a")));
    // Stored as off beforehand, so that the checks below can tell switching on in memory from
    // storing the switch.
    GameData::Instance().enableDownloadBundle = false;
    GameData::Instance().Save();
    Start();
    ASSERT_TRUE(world.StepUntil([&] { return result.has_value(); }));
    EXPECT_TRUE(*result);
    EXPECT_EQ(Dialog<DialogDownLoadComf>(), nullptr);
    EXPECT_TRUE(GameData::Instance().enableDownloadBundle);
    EXPECT_EQ(StoredSwitch(), 0);  // on until the app ends, not stored
    EXPECT_TRUE(AssetBundleUtility::IsFileExists("a"));
    EXPECT_FALSE(AssetBundleUtility::IsFileExists("b"));  // fetched on its first use
    EXPECT_EQ(Requests("a") + Requests("b"), 0);
}

TEST_F(DownLoadBundleManagerTest, DecliningStoresTheSwitchOffAndWritesNoList) {
    Serve("v4", {{"a", true}});
    Start();
    ASSERT_TRUE(world.StepUntil([&] { return Dialog<DialogDownLoadComf>() != nullptr; }));
    Dialog<DialogDownLoadComf>()->OnCancel();
    // The answer arrives inside OnCancel, without another frame.
    EXPECT_EQ(result, true);
    EXPECT_FALSE(GameData::Instance().enableDownloadBundle);
    EXPECT_EQ(StoredSwitch(), 0);
    EXPECT_FALSE(LocalList().has_value());
    EXPECT_EQ(Requests("a"), 0);
    // The singleton outlives this test, and the tests after it rely on downloads being on.
    GameData::Instance().enableDownloadBundle = true;
}

TEST_F(DownLoadBundleManagerTest, FailuresShowTheMessageAndAnswerFalseAfterOK) {
    struct Case {
        const char* what;
        std::function<void()> fault;
        // True when the fault strikes only after the player has agreed; a fault in the list ends
        // the update before the question.
        bool asks;
    };
    const Case cases[] = {
        {"no list",
         [&] {
             world.server->SetFault("android/AssetVersion.json", standin::ContentServer::Fault::Status(404));
         },
         false},
        {"not a list", [&] { world.serverFolder.Write("android/AssetVersion.json", "[1,2"); }, false},
        {"a download",
         [&] { world.server->SetFault("android/b", standin::ContentServer::Fault::Status(500)); }, true},
    };
    for (const Case& c : cases) {
        result.reset();
        // Faults set on the server stay until cleared, whereas the broken list text of the second
        // case is undone by Serve, which writes the file anew.
        world.server->ClearFault("android/AssetVersion.json");
        world.server->ClearFault("android/b");
        Serve("v5", {{"a", true}, {"b", true}});
        // Has to follow Serve, which would overwrite the broken list.
        c.fault();
        Start();
        if (c.asks) {
            ASSERT_TRUE(world.StepUntil([&] { return Dialog<DialogDownLoadComf>() != nullptr; })) << c.what;
            Dialog<DialogDownLoadComf>()->OnOK();
        }
        ASSERT_TRUE(world.StepUntil([&] { return Dialog<DialogOK>() != nullptr; })) << c.what;
        // Showing the message is not yet the answer; the callback waits for OnOK.
        EXPECT_FALSE(result.has_value()) << c.what;
        Dialog<DialogOK>()->OnOK();
        EXPECT_EQ(result, false) << c.what;
        EXPECT_FALSE(LocalList().has_value()) << c.what;
        world.harness.Step();
    }
}

// The lists are equal and empty, so the update has no downloads of its own, while forty unrelated
// ones fill the store's queue. The shown percentage must not be worked out from those.
TEST_F(DownLoadBundleManagerTest, ProgressShowsNothingQueuedAsZeroPercent) {
    Serve("v6", {});
    WriteLocalList(served);
    Start();
    // Other features queue downloads meanwhile; none is this update's.
    for (int i = 0; i < 40; ++i) {
        const std::string name = "other" + std::to_string(i);
        world.Publish(name, {ContentTestWorld::Picture("p")});
        world.store->DownLoadAsync(name, true);
    }
    std::vector<std::string> shown;
    // The text is recorded at each check because the progress line may be replaced before the
    // update ends.
    ASSERT_TRUE(world.StepUntil([&] {
        shown.push_back(text->GetText());
        return result.has_value();
    }));
    EXPECT_NE(std::find(shown.begin(), shown.end(), "ダウンロード中... 0%"), shown.end());
    EXPECT_TRUE(*result);

    // The text rounds up, 33.2 to 34, while the gauge takes the exact fraction, 33.2 / 100 =
    // 0.332.
    update->UpdateProgress(33.2f);
    EXPECT_EQ(text->GetText(), "ダウンロード中... 34%");
    EXPECT_FLOAT_EQ(gauge->FillAmount(), 0.332f);
}

}  // namespace
}  // namespace morvane
