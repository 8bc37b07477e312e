/*
 * Exercises the bundle loader against a local content server: the download switch, sharing one
 * download between callers, the balance of store references, and content that cannot be fetched. A
 * test builds its own world, publishes or breaks a bundle on the server, asks through the loader
 * and steps frames until the callbacks have run. It then compares the answers with the store's
 * records and reference counts.
 */
#include "ui/content/BundleManager.h"

#include <gtest/gtest.h>

#include "ui/content/ContentTestWorld.h"

namespace morvane {
namespace {

using testing::ContentTestWorld;

TEST(BundleManager, WithDownloadsOffEveryCallAnswersNullAtOnce) {
    ContentTestWorld world;
    GameData::Instance().enableDownloadBundle = false;
    int answers = 0;
    // A null answer adds 1, so the total of 3 below shows that the three calls with a callback
    // were answered before any frame was stepped.
    world.bundles->LoadAsset("b", "a", platform::AssetType::Data, [&](auto asset) { answers += !asset; });
    world.bundles->LoadAsset<platform::Sprite>("b", "a", [&](auto sprite) { answers += !sprite; });
    world.bundles->LoadAssetBundle("b", [&](auto bundle) { answers += !bundle; });
    world.bundles->LoadAssetBundle("b", nullptr);  // no callback: nothing at all
    EXPECT_EQ(answers, 3);
    EXPECT_EQ(world.store->GetDownLoadQueCount(), 0);
    // GameData is one instance for the whole test program, so the switch is turned back on.
    GameData::Instance().enableDownloadBundle = true;
}

TEST(BundleManager, TwoFeaturesShareOneDownloadAndEachGivesItsReferenceBack) {
    ContentTestWorld world;
    world.Publish("cards", {ContentTestWorld::Picture("card_1"), ContentTestWorld::Sound("se_1")});
    std::vector<std::string> answers;
    int mostHeld = 0;
    // Samples the reference count from inside the callbacks, where the asking routine has not yet
    // given its own reference back.
    auto held = [&] {
        auto it = world.store->downloadedAssetBundleDic.find("cards");
        if (it != world.store->downloadedAssetBundleDic.end())
            mostHeld = std::max(mostHeld, it->second->referencedCount);
    };
    world.bundles->LoadAsset<platform::Sprite>("cards", "card_1",
                                               [&](std::shared_ptr<platform::Sprite> sprite) {
                                                   held();
                                                   answers.push_back(sprite ? sprite->name : "null");
                                               });
    world.bundles->LoadAsset<platform::AudioClip>("cards", "se_1",
                                                  [&](std::shared_ptr<platform::AudioClip> clip) {
                                                      held();
                                                      answers.push_back(clip ? "clip" : "null");
                                                  });
    // Both requests are made before any frame is stepped, yet they share one queue entry.
    EXPECT_EQ(world.store->GetDownLoadQueCount(), 1);
    ASSERT_TRUE(world.AwaitOutside([&] { return answers.size() == 2; }));
    EXPECT_EQ(world.server->RequestCount("android/cards"), 1);
    // The peak of 2 shows that both callers held a reference at the same time, so the first to
    // finish did not unload the bundle under the other.
    EXPECT_EQ(mostHeld, 2);
    // The order in which the two callbacks run is not part of the check.
    std::sort(answers.begin(), answers.end());
    EXPECT_EQ(answers, (std::vector<std::string>{"card_1", "clip"}));
    EXPECT_EQ(world.store->downloadedAssetBundleDic.count("cards"), 0u);  // both gave it back

    // An asset of another type, or none of that name, answers null; the bundle is given back too.
    std::vector<bool> nulls;
    // The name exists, but as a sprite, so asking for an audio clip has to give null.
    world.bundles->LoadAsset<platform::AudioClip>("cards", "card_1",
                                                  [&](auto clip) { nulls.push_back(!clip); });
    world.bundles->LoadAsset("cards", "nothing", platform::AssetType::Data,
                             [&](auto a) { nulls.push_back(!a); });
    ASSERT_TRUE(world.AwaitOutside([&] { return nulls.size() == 2; }));
    EXPECT_EQ(nulls, (std::vector<bool>{true, true}));
    EXPECT_EQ(world.store->downloadedAssetBundleDic.count("cards"), 0u);

    std::shared_ptr<DownloadedAssetBundle> record;
    world.bundles->LoadAssetBundle("cards", [&](auto bundle) { record = bundle; });
    ASSERT_TRUE(world.AwaitOutside([&] { return record != nullptr; }));
    // A whole bundle keeps its reference after the callback; the record leaves the store only with
    // the explicit unload below.
    EXPECT_EQ(record->referencedCount, 1);
    world.bundles->UnloadAssetBundle("cards");
    EXPECT_EQ(world.store->downloadedAssetBundleDic.count("cards"), 0u);
}

TEST(BundleManager, ABundleThatCannotBeObtainedAnswersNull) {
    ContentTestWorld world;
    world.server->SetFault("android/gone", standin::ContentServer::Fault::Status(404));
    int answers = 0;
    // A null adds 1 and a real bundle would add 100, so a wrong answer can never bring the total
    // to the expected 1 or 2.
    world.bundles->LoadAssetBundle("gone", [&](auto bundle) { answers += bundle ? 100 : 1; });
    ASSERT_TRUE(world.AwaitOutside([&] { return answers == 1; }));
    // Known not found: answered in the first frame, although it is queued again.
    world.bundles->LoadAsset("gone", "a", platform::AssetType::Data,
                             [&](auto asset) { answers += asset ? 100 : 1; });
    world.harness.Step();
    EXPECT_EQ(answers, 2);
}

}  // namespace
}  // namespace morvane
