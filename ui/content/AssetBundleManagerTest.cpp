/*
 * Drives the store through the harness, one frame or a span of frame time at a time, against a
 * content server whose faults are set per file. Tests publish or write a file, optionally list it
 * with hash and size, queue it and wait for an outcome. They then check the store's lists, the
 * request count and the files on disk together, since a failed bundle must leave no trace in any
 * of them. An unlisted bundle is stored under its own name, a listed one under its hash.
 */
#include "ui/content/AssetBundleManager.h"

#include <gtest/gtest.h>

#include "ui/content/ContentTestWorld.h"

namespace morvane {
namespace {

using standin::ContentServer;
using testing::ContentTestWorld;

// Gives each test a fresh world and short ways to list bundles, await an outcome and count
// requests.
class AssetBundleManagerTest : public ::testing::Test {
protected:
    // Lists bundles under their hashes and sizes, as the update at login does.
    void List(const std::vector<AssetBundleHashData>& entries) {
        AssetBundleHashDataList list{"v1", entries};
        AssetBundleUtility::SetBundlHashDictionary(list.HashByName());
        AssetBundleUtility::SetBundlSizeDictionary(list.SizeByName());
    }
    // True for either outcome, success or failure, so a test that waits on it must still check
    // which one came.
    bool Settled(const std::string& name) {
        return world.store->IsNotFoundFile(name) || AssetBundleUtility::IsFileExists(name);
    }
    int Requests(const std::string& file) { return world.server->RequestCount("android/" + file); }

    ContentTestWorld world;
    // Bound to an object inside `world`, so it has to be declared after it.
    AssetBundleManager& store = *world.store;
};

TEST_F(AssetBundleManagerTest, StartsOneDownloadPerFrameAndAtMostThirtyTwo) {
    for (int i = 0; i < 40; ++i) {
        const std::string name = "b" + std::to_string(i);
        world.serverFolder.Write("android/" + name, "bundle bytes");
        // A stalled transfer never ends, so no slot is freed and the running count shows only the
        // starts.
        world.server->SetFault("android/" + name, ContentServer::Fault::Stall());
        store.DownLoadAsync(name, true);
    }
    store.DownLoadAsync("b0", true);  // queued already
    EXPECT_EQ(store.GetDownLoadQueCount(), 40);
    // Frames 1 to 32 start one download each; frames 33 and 34 find all 32 slots taken and start
    // nothing, which leaves 40 - 32 = 8 queued.
    for (int frame = 1; frame <= 34; ++frame) {
        world.harness.Step();
        ASSERT_EQ(store.DownloadingCount(), std::min(frame, 32)) << frame;
    }
    EXPECT_EQ(store.GetDownLoadQueCount(), 8);

    // Without network every running download fails in the next frame; the queue goes on starting one
    // per frame, each failing in the frame after.
    platform::Reachability::Force(false);
    // The 32 running downloads fail and one more starts in the same frame: 1 running, 7 queued.
    // The next frame fails that one and starts another, giving 33 not found and 6 queued.
    world.harness.Step();
    EXPECT_TRUE(store.isDownLoadError);
    EXPECT_EQ(store.DownloadingCount(), 1);
    EXPECT_EQ(store.NotFoundFiles().size(), 32u);
    world.harness.Step();
    EXPECT_EQ(store.NotFoundFiles().size(), 33u);
    EXPECT_EQ(store.GetDownLoadQueCount(), 6);
    for (const std::string& file : store.NotFoundFiles())
        EXPECT_FALSE(ContentTestWorld::LocalExists(file) || ContentTestWorld::LocalExists(file + ".part"))
            << file;
}

TEST_F(AssetBundleManagerTest, ATimedOutDownloadIsTriedThreeTimesThenNotFound) {
    world.serverFolder.Write("android/slow", "bundle bytes");
    world.server->SetFault("android/slow", ContentServer::Fault::Stall());
    store.DownLoadAsync("slow", false);
    // The request has to reach the server before time is advanced, so that the count compared
    // later is exact.
    ASSERT_TRUE(world.AwaitOutside([&] { return Requests("slow") == 1; }));
    // Half a second short of the limit, so the first attempt still runs; the 0.6 s added below
    // brings it to 60.1 s and the first time-out.
    world.harness.Advance(59.5);
    EXPECT_EQ(store.DownloadingCount(), 1);
    EXPECT_TRUE(ContentTestWorld::LocalExists("slow.part"));
    world.harness.Advance(0.6);
    ASSERT_TRUE(world.AwaitOutside([&] { return Requests("slow") == 2; }));
    EXPECT_FALSE(store.IsNotFoundFile("slow"));
    // Each retry starts its own clock, so a further full period is needed. This is the second
    // time-out, which leads to the third and last request without raising the error flag.
    world.harness.Advance(60.1);
    ASSERT_TRUE(world.AwaitOutside([&] { return Requests("slow") == 3; }));
    EXPECT_FALSE(store.isDownLoadError);
    world.harness.Advance(60.1);
    EXPECT_TRUE(store.IsNotFoundFile("slow"));
    EXPECT_TRUE(store.isDownLoadError);
    EXPECT_EQ(store.DownloadingCount(), 0);
    EXPECT_EQ(Requests("slow"), 3);
    EXPECT_FALSE(ContentTestWorld::LocalExists("slow.part"));
    EXPECT_FALSE(ContentTestWorld::LocalExists("slow"));
}

// A hard failure after a time-out retry ends the retries: the name is reported once, never retried.
TEST_F(AssetBundleManagerTest, AHardFailureAfterARetryIsNotRetriedAgain) {
    world.serverFolder.Write("android/flaky", "bundle bytes");
    world.server->SetFault("android/flaky", ContentServer::Fault::Stall());
    store.DownLoadAsync("flaky", true);
    ASSERT_TRUE(world.AwaitOutside([&] { return Requests("flaky") == 1; }));
    // Set while the first request is stalled, so the retry after the time-out is the one that
    // meets status 500.
    world.server->SetFault("android/flaky", ContentServer::Fault::Status(500));
    world.harness.Advance(60.1);
    ASSERT_TRUE(world.AwaitOutside([&] { return store.IsNotFoundFile("flaky"); }));
    // Longer than a whole time-out period, so another attempt would show up in the request count.
    world.harness.Advance(61);
    EXPECT_EQ(Requests("flaky"), 2);
    EXPECT_TRUE(store.isDownLoadError);
}

// Covers three hard failures: a connection reset, a file that does not match its listed size, and
// a 404.
TEST_F(AssetBundleManagerTest, FailedAndTruncatedDownloadsLeaveNoFileThatCountsAsPresent) {
    const int64_t size = world.Publish("cut", {ContentTestWorld::Sound("s", 100000)});
    world.Publish("short", {ContentTestWorld::Picture("p")});
    // "short" is listed with the size of "cut" instead of its own, so its transfer ends normally
    // and is still incomplete.
    List({{"cut", "h_cut", size, true}, {"short", "h_short", size, true}, {"missing", "h_missing", 0, true}});
    world.server->SetFault("android/cut", ContentServer::Fault::Reset());
    world.server->SetFault("android/missing", ContentServer::Fault::Status(404));
    for (const char* name : {"cut", "short", "missing"}) {
        store.DownLoadAsync(name, true);
        ASSERT_TRUE(world.AwaitOutside([&] { return Settled(name); })) << name;
        EXPECT_TRUE(store.IsNotFoundFile(name)) << name;
        EXPECT_EQ(Requests(name), 1) << name;  // no retry after a hard failure
    }
    EXPECT_TRUE(store.isDownLoadError);
    EXPECT_TRUE(AssetBundleUtility::fileExists.empty());
    // The folder must be wholly empty, so leftover partial files would fail the test as well.
    EXPECT_TRUE(Utility::GetFiles(AssetBundleUtility::LocalFolderPath(), "")->empty());
}

TEST_F(AssetBundleManagerTest, AKillMidDownloadNeverLeavesAFileUnderTheFinalName) {
    const int64_t size = world.Publish("big", {ContentTestWorld::Sound("s", 200000)});
    List({{"big", "h_big", size, true}});
    world.server->SetFault("android/big", ContentServer::Fault::Stall());
    store.DownLoadAsync("big", true);
    // Waits for both signs, the partial file on disk and the request at the server, so that the
    // download is caught while it is really under way.
    ASSERT_TRUE(world.AwaitOutside(
        [&] { return ContentTestWorld::LocalExists("h_big.part") && Requests("big") == 1; }));
    EXPECT_FALSE(ContentTestWorld::LocalExists("h_big"));
    // What the next launch finds: the partial file never counts as the bundle.
    EXPECT_TRUE(AssetBundleUtility::CompleteFilesOnDisk({{"big", "h_big"}}, {{"big", size}}).empty());
    // The reset aborts the stalled transfer and closes its handler, which removes the partial
    // file.
    store.DownLoadInit();
    EXPECT_EQ(store.DownloadingCount(), 0);
    EXPECT_FALSE(ContentTestWorld::LocalExists("h_big.part"));
}

TEST_F(AssetBundleManagerTest, HostileNamesAndHashesAreNotFound) {
    // "evil" and "dot" have harmless names but hashes that cannot serve as file names. The other
    // names in the loop are unlisted and are themselves unusable as file names.
    List({{"evil", "../../escape", 10, true}, {"dot", "..", 10, true}});
    for (const char* name : {"evil", "dot", "../up", "a/b", ""}) {
        store.DownLoadAsync(name, true);
        // One frame is enough: StartDownLoad rejects the name before it makes a request, so there
        // is no answer to wait for.
        world.harness.Step();
        EXPECT_TRUE(store.IsNotFoundFile(name)) << name;
        EXPECT_FALSE(AssetBundleUtility::IsFileExists(name)) << name;
    }
    EXPECT_EQ(world.server->Requests().size(), 0u);
    EXPECT_FALSE(std::filesystem::exists(Utility::LocalPath() + "/../escape"));
    // A name that cannot be a file name may still travel, as one path segment.
    EXPECT_EQ(AssetBundleUtility::DownLoadURL("a b/c?d"), world.server->Base() + "android/a%20b%2Fc%3Fd");
}

TEST_F(AssetBundleManagerTest, ReferencesCountCallersAndSoundBundlesStayLoaded) {
    for (const char* name : {"pics", "voice_sound"}) {
        world.Publish(name, {ContentTestWorld::Picture("p")});
        // With false the finished download is opened at once instead of only being marked present.
        store.DownLoadAsync(name, false);
        ASSERT_TRUE(world.AwaitOutside([&] { return Settled(name); }));
        // Loaded at once for the waiting feature, held by nobody yet.
        ASSERT_EQ(store.downloadedAssetBundleDic.at(name)->referencedCount, 0);
    }
    // The bundle is already loaded, so the count goes from 0 to 1 at once, without a file load;
    // giving it back unloads the bundle.
    store.LoadAssetBundle("pics");
    EXPECT_EQ(store.downloadedAssetBundleDic.at("pics")->referencedCount, 1);
    store.UnloadAssetBundle("pics", false);
    EXPECT_EQ(store.downloadedAssetBundleDic.count("pics"), 0u);

    // Two callers in one frame: one file load, two references.
    store.LoadAssetBundle("pics");
    store.LoadAssetBundle("pics");
    EXPECT_TRUE(store.IsLoading("pics"));
    ASSERT_TRUE(world.AwaitOutside([&] { return store.downloadedAssetBundleDic.count("pics") == 1; }));
    // This shared pointer keeps the record readable after the store has dropped it from its map.
    auto record = store.downloadedAssetBundleDic.at("pics");
    EXPECT_EQ(record->referencedCount, 2);
    auto asset = record->assetBundle->LoadAsset("p", platform::AssetType::Sprite);
    // The count goes from 2 to 1 and the bundle stays; the second call brings it to 0 and unloads
    // it.
    store.UnloadAssetBundle("pics", false);
    EXPECT_EQ(store.downloadedAssetBundleDic.count("pics"), 1u);
    store.UnloadAssetBundle("pics", false);
    EXPECT_EQ(store.downloadedAssetBundleDic.count("pics"), 0u);
    EXPECT_FALSE(asset->bytes.empty());  // unloaded keeping what was loaded from it

    // The count runs 0, 1, 0, -1: the name contains "sound", so reaching zero does not unload the
    // bundle.
    store.LoadAssetBundle("voice_sound");
    store.UnloadAssetBundle("voice_sound", false);
    store.UnloadAssetBundle("voice_sound", false);
    ASSERT_EQ(store.downloadedAssetBundleDic.count("voice_sound"), 1u);
    EXPECT_EQ(store.downloadedAssetBundleDic.at("voice_sound")->referencedCount, -1);
    auto sound = store.downloadedAssetBundleDic.at("voice_sound")
                     ->assetBundle->LoadAsset("p", platform::AssetType::Sprite);
    store.UnloadAssetBundle("voice_sound", true);
    EXPECT_EQ(store.downloadedAssetBundleDic.count("voice_sound"), 0u);
    EXPECT_TRUE(sound->bytes.empty());  // a forced unload empties its objects
    // A name that was never loaded is ignored.
    store.UnloadAssetBundle("never", false);
}

TEST_F(AssetBundleManagerTest, AFileThatDoesNotLoadIsDroppedAndItsCallersAnswered) {
    const std::string junk = "not a bundle at all";
    world.serverFolder.Write("android/junk", junk);
    // The listed size is the real length of the text, 19 bytes, so the download passes as complete
    // and the fault shows only when the file is opened.
    List({{"junk", "h_junk", static_cast<int64_t>(junk.size()), true}});
    store.DownLoadAsync("junk", true);
    ASSERT_TRUE(world.AwaitOutside([&] { return Settled("junk"); }));
    ASSERT_TRUE(AssetBundleUtility::IsFileExists("junk"));  // whole by its size; not opened yet
    // Both calls share one file load, so a single failure has to settle the name for both callers.
    store.LoadAssetBundle("junk");
    store.LoadAssetBundle("junk");
    ASSERT_TRUE(world.AwaitOutside([&] { return !store.IsLoading("junk"); }));
    EXPECT_EQ(store.downloadedAssetBundleDic.count("junk"), 0u);
    EXPECT_TRUE(store.IsNotFoundFile("junk"));
    EXPECT_FALSE(AssetBundleUtility::IsFileExists("junk"));
    EXPECT_FALSE(ContentTestWorld::LocalExists("h_junk"));
}

TEST_F(AssetBundleManagerTest, TheRejoinLoaderTakesTheLocalListAndTheWholeFilesOnDisk) {
    const std::string folder = AssetBundleUtility::LocalFolderPath();
    Utility::ClrateDirectory(folder);
    const AssetBundleHashDataList list{"v7",
                                       {{"a", "ha", 3, true}, {"b", "hb", 5, false}, {"c", "hc", 4, true}}};
    // Saved with true, the form in which the rejoin loader reads the list.
    Utility::SaveCFile(folder + "/AssetVersion.json", list.ToJson(), true);
    // Only "ha" is whole, with 3 bytes of 3. "hb" has 2 of 5, "hc" exists only as a partial file,
    // and "stray" is not in the list.
    Utility::SaveFileForBytes(folder + "/ha", {1, 2, 3});
    Utility::SaveFileForBytes(folder + "/hb", {1, 2});  // cut short
    Utility::SaveFileForBytes(folder + "/hc.part", {1, 2, 3, 4});
    Utility::SaveFileForBytes(folder + "/stray", {1});
    store.LoadOchimodoriLocalAssetVerssionLoad();
    // The hash is known although the file is incomplete: the whole list is taken over, and only
    // the present-file list depends on the disk.
    EXPECT_EQ(AssetBundleUtility::GetBundleNameToHash("b"), "hb");
    EXPECT_EQ(AssetBundleUtility::fileExists, std::vector<std::string>{"ha"});
    EXPECT_TRUE(AssetBundleUtility::IsFileExists("a"));
    EXPECT_FALSE(AssetBundleUtility::IsFileExists("b"));

    // A list that does not decipher changes nothing.
    AssetBundleUtility::ClearFileExists();
    // Written with false but read with true. "ha" is still whole on disk, so the empty result also
    // shows that the loader returned before scanning the folder.
    Utility::SaveCFile(folder + "/AssetVersion.json", list.ToJson(), false);
    store.LoadOchimodoriLocalAssetVerssionLoad();
    EXPECT_TRUE(AssetBundleUtility::fileExists.empty());
}

}  // namespace
}  // namespace morvane
