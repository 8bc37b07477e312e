/*
 * Runs the picture cache in a small test scene with content downloads off, and checks what the
 * lookups return when little or nothing has been loaded.
 */
#include "match/ingame/IngameAssetsBase.h"

#include <gtest/gtest.h>

#include "core/GameData.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/testing/Harness.h"

namespace morvane {
namespace {

TEST(IngameAssetsBase, CachesFacesOnceAndHoldsNothingBackWithoutDownloads) {
    platform::testing::Harness harness;
    GameData::Instance().enableDownloadBundle = false;
    auto* assets = harness.Scene().AddChild<IngameAssetsBase>("Assets");
    EXPECT_EQ(IngameAssetsBase::Instance(), assets);
    assets->spriteIconFaceDefault =
        platform::Sprite::Whole(std::make_shared<platform::Texture>("face", 2, 2));

    assets->LoadIconFace(0);  // no face to load
    EXPECT_TRUE(assets->spriteIconFaces.empty());
    assets->LoadIconFace(1234);
    assets->LoadIconFace(1234);
    EXPECT_EQ(assets->spriteIconFaces.size(), 1u);
    // The map would hold one entry even after two loads, so this count is what shows that the
    // second request for 1234 started none.
    EXPECT_LE(assets->loadingCnt, 1);
    EXPECT_EQ(assets->GetIconFace(99), assets->spriteIconFaceDefault);

    assets->LoadStamp({12});
    assets->LoadGuideAsset(12);
    harness.Step(3);
    // With downloads off, the stamp and guide requests must leave no load pending, or scenes
    // waiting on isReady would never go on.
    EXPECT_TRUE(assets->isReady());
    EXPECT_EQ(assets->GetShutamp(12), nullptr);
    EXPECT_EQ(assets->GetGuideSprite(1), nullptr);
    EXPECT_EQ(IngameAssetsBase::ShutampName(12), "icon_shutamp_00000012");

    const auto first = platform::Sprite::Whole(std::make_shared<platform::Texture>("a", 1, 1));
    assets->guideSprite = {first, nullptr, nullptr, nullptr};
    // Indexes 0 and 5 lie just outside the two ends of 1-4.
    EXPECT_EQ(assets->GetGuideSprite(0), first);
    EXPECT_EQ(assets->GetGuideSprite(5), first);
    platform::Destroy(assets);
    harness.Step();
    EXPECT_EQ(IngameAssetsBase::Instance(), nullptr);
}

}  // namespace
}  // namespace morvane
