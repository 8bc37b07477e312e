/*
 * Checks how sprite requests share loads and what the cache keeps, using a test world with a
 * content server and a bundle store. Counters and captured sprites show whether a callback ran
 * inside the call or only after waiting. Request and queue counts show whether a load was shared.
 */
#include "ui/content/ImageLoder.h"

#include <gtest/gtest.h>

#include "ui/content/ContentTestWorld.h"

namespace morvane {
namespace {

using testing::ContentTestWorld;

TEST(ImageLoder, WaitingWidgetsShareOneLoadAndMissingPicturesAreCachedAsNull) {
    ContentTestWorld world;
    world.Publish("cardimage", {ContentTestWorld::Picture("card_1")});
    std::vector<std::string> order;
    std::vector<std::shared_ptr<platform::Sprite>> sprites;
    for (const char* who : {"a", "b", "c"}) {
        world.images->LoadSprite(
            "CardImage", "card_1",
            [&, who](std::shared_ptr<platform::Sprite> sprite) {
                order.push_back(who);
                sprites.push_back(sprite);
            },
            true);
    }
    // The second and third calls found the unfinished entry of the first and only added their
    // callbacks, so one download serves all three.
    EXPECT_EQ(world.store->GetDownLoadQueCount(), 1);
    ASSERT_TRUE(world.AwaitOutside([&] { return order.size() == 3; }));
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c"}));
    ASSERT_NE(sprites[0], nullptr);
    EXPECT_EQ(sprites[1], sprites[0]);
    EXPECT_EQ(sprites[2], sprites[0]);
    EXPECT_EQ(world.server->RequestCount("android/cardimage"), 1);

    // Cached: answered before the call returns, also for a packaged-picture request of that name.
    std::shared_ptr<platform::Sprite> again;
    // The folder differs from the first request, yet the entry is found because the key is the
    // asset name alone.
    world.images->LoadLocalSprite(
        "defalut", "card_1", [&](auto sprite) { again = sprite; }, true);
    EXPECT_EQ(again, sprites[0]);

    bool missing = false;
    // The bundle exists but holds no picture of this name, so the load itself ends with null.
    world.images->LoadSprite(
        "cardimage", "card_404", [&](auto sprite) { missing = !sprite; }, true);
    ASSERT_TRUE(world.AwaitOutside([&] { return missing; }));
    int nowAnswers = 0;
    world.images->LoadSprite(
        "cardimage", "card_404", [&](auto sprite) { nowAnswers += !sprite; }, true);
    // Already counted when the call returns, so the null came from the cache and not from a second
    // load.
    EXPECT_EQ(nowAnswers, 1);

    // Emptied: a new request loads again.
    world.images->UnloadChache();
    bool reloaded = false;
    world.images->LoadSprite(
        "cardimage", "card_1", [&](auto sprite) { reloaded = sprite != nullptr; }, true);
    // An emptied cache cannot answer within the call; the sprite arrives later from the loader.
    EXPECT_FALSE(reloaded);
    ASSERT_TRUE(world.AwaitOutside([&] { return reloaded; }));
}

TEST(ImageLoder, MissingPackagedPicturesAndSwitchedOffDownloads) {
    ContentTestWorld world;
    int nulls = 0;
    world.images->LoadLocalSprite(
        "defalut", "nothing", [&](auto sprite) { nulls += !sprite; }, true);
    // Asked twice to show that the first miss left no entry.
    world.images->LoadLocalSprite(
        "defalut", "nothing", [&](auto sprite) { nulls += !sprite; }, true);
    EXPECT_EQ(nulls, 2);
    EXPECT_EQ(world.images->cacheList.Count(), 0u);

    GameData::Instance().enableDownloadBundle = false;
    world.images->LoadSprite(
        "cardimage", "card_9", [&](auto sprite) { nulls += !sprite; }, true);
    // With downloads off, the null arrives inside the call, and unlike a missing packaged picture
    // it is cached.
    EXPECT_EQ(nulls, 3);
    ASSERT_NE(world.images->cacheList.Find("card_9"), nullptr);
    EXPECT_TRUE(world.images->cacheList.Find("card_9")->loaded);
    GameData::Instance().enableDownloadBundle = true;
}

}  // namespace
}  // namespace morvane
