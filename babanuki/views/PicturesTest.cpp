// The match pictures with content downloads off: icon faces from the packaged placeholder, no bundled
// stamps, guide or cut-in pictures, and the views that show them.
#include <gtest/gtest.h>

#include "babanuki/model/Player.h"
#include "babanuki/scene/IngameAssets.h"
#include "babanuki/views/FxView.h"
#include "babanuki/views/MemberInfoView.h"
#include "platform/ui/Image.h"
#include "ui/widgets/PictureTestWorld.h"

namespace morvane::babanuki {
namespace {

// The default face is an empty sprite made here, so tests can recognise it by pointer. The stamp
// default stays unset until a test supplies one.
class BabanukiPictures : public testing::PictureTestWorld {
protected:
    void SetUp() override {
        Package("defalut/icon_dummy");
        assets = h.Scene().AddChild<IngameAssets>("IngameAssets");
        assets->spriteIconFaceDefault = std::make_shared<platform::Sprite>();
    }
    IngameAssets* assets = nullptr;
};

// Id 0 is requested as well and must leave nothing pending, or isReady would fail.
TEST_F(BabanukiPictures, IconFacesLoadOncePerIdAndMissingOnesShowTheDefault) {
    assets->LoadIconFace(5);
    assets->LoadIconFace(5);
    assets->LoadIconFace(0);
    EXPECT_TRUE(assets->isReady());
    ASSERT_NE(assets->GetIconFace(5), nullptr);
    EXPECT_EQ(assets->GetIconFace(5)->texture->Name(), "defalut/icon_dummy.png");
    EXPECT_EQ(assets->GetIconFace(9), assets->spriteIconFaceDefault);  // never asked for
}

// Readiness is checked straight after the load calls, with no time advanced. Stamp 14 returns null
// even once a default exists, because the default stands in for requested stamps alone.
TEST_F(BabanukiPictures, WithDownloadsOffBundledPicturesAreNotWaitedFor) {
    assets->LoadStamp({12, 13});
    assets->LoadGuideAsset(3);
    assets->LoadMemberAsset(3);
    EXPECT_TRUE(assets->isReady());
    EXPECT_EQ(assets->GetShutamp(12), nullptr);  // no placeholder in this scene
    assets->spriteShutampDefault = std::make_shared<platform::Sprite>();
    EXPECT_EQ(assets->GetShutamp(12), assets->spriteShutampDefault);
    EXPECT_EQ(assets->GetShutamp(14), nullptr);  // not a stamp of this match
    EXPECT_EQ(assets->GetGuideSprite(0), nullptr);
    EXPECT_EQ(assets->cutinAgari, nullptr);
    // The id is padded with zeros to eight digits.
    EXPECT_EQ(IngameAssets::ShutampAssetName(12), "icon_shutamp_00000012");
}

// The agari cut-in has its node and time but no picture to show, so its member image must be
// hidden while the full 1.5 s is still returned. The shuffle cut-in is left without a node and
// must return 0.
TEST_F(BabanukiPictures, ACutinWithoutMemberPictureHidesItAndStillReportsItsTime) {
    auto* fx = h.Scene().AddChild<FxView>("FxView");
    fx->cutinAgari.node = fx->AddChild<platform::SceneObject>("cutinAgari");
    fx->cutinAgari.member = fx->cutinAgari.node->AddChild<platform::Image>("member");
    fx->cutinAgari.time = 1.5f;
    fx->Init();
    EXPECT_FLOAT_EQ(fx->ShowCutinAgari(), 1.5f);
    EXPECT_TRUE(fx->cutinAgari.node->ActiveSelf());
    EXPECT_FALSE(fx->cutinAgari.member->ActiveSelf());
    EXPECT_FLOAT_EQ(fx->ShowCutinShuffle(), 0);  // no such cut-in on this view
}

// The second stamp comes at 2 s. At 4 s the first one's time would have run out at 3 s, yet the
// bubble must still show; at 5.2 s the second has had 3.2 s and the bubble must be gone.
TEST_F(BabanukiPictures, ASecondStampRestartsTheBubbleAndItsThreeSeconds) {
    auto* item = h.Scene().AddChild<MemberInfoViewItem>("Member");
    item->instance_shutamp = item->AddChild<FxShutamp>("FxShutamp");
    item->instance_shutamp->shutampIcon = item->instance_shutamp->AddChild<platform::Image>("icon");
    item->Init(std::make_shared<Player>(1));
    EXPECT_FALSE(item->instance_shutamp->ActiveSelf());
    item->ShowShutamp(nullptr);  // a stamp without a picture shows nothing
    EXPECT_FALSE(item->instance_shutamp->ActiveSelf());
    const auto stamp = std::make_shared<platform::Sprite>();
    item->ShowShutamp(stamp);
    h.Advance(2);
    item->ShowShutamp(stamp);
    h.Advance(2);
    EXPECT_TRUE(item->instance_shutamp->ActiveSelf());
    h.Advance(1.2);
    EXPECT_FALSE(item->instance_shutamp->ActiveSelf());
}

}  // namespace
}  // namespace morvane::babanuki
