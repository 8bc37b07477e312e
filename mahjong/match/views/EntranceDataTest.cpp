#include <gtest/gtest.h>

#include <memory>

#include "core/GameData.h"
#include "data/MasterData.h"
#include "data/MstTalentList.h"
#include "mahjong/match/views/FxIntroGeinin.h"
#include "mahjong/match/views/GeininData.h"
#include "match/ingame/FxIntroHonnin.h"
#include "match/ingame/HonninData.h"
#include "platform/content/PackagedResources.h"
#include "platform/testing/UiHarness.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/audio/AudioTestWorld.h"
#include "ui/content/LocalContent.h"

namespace morvane::mahjong {
namespace {

// A guest's picture comes from the folder of its id less the account range; its name and work from the
// talent record of its full id.
TEST(EntranceData, AGuestIsFoundByItsFullIdAndLoadedByItsNumber) {
    constexpr int kGuest = GeininData::kAccountRange + 123;
    EXPECT_EQ(GeininData::FolderName(kGuest), "fxgeinin123");
    EXPECT_EQ(GeininData::AssetName(kGuest), "fx_geinin_member_123");
    EXPECT_EQ(HonninData::BundleName(7), "fxhonnin7");
    MasterData& master = MasterData::Instance();
    auto talents = std::make_unique<MstTalentList>();
    MstTalent talent;
    talent.talentId = kGuest;
    talent.talentName = "<b>ゲスト</b>";
    talent.work = "芸人";
    talents->push_back(talent);
    std::unique_ptr<MstTalentList> kept = std::move(master.mstTalentList);
    master.mstTalentList = std::move(talents);
    const GeininData guest(kGuest);
    const GeininData unknown(GeininData::kAccountRange + 124);
    master.mstTalentList = std::move(kept);
    EXPECT_EQ(guest.txt_name, "<b>ゲスト</b>");
    EXPECT_EQ(guest.txt_desc, "芸人");
    EXPECT_EQ(unknown.txt_name, "");
}

// With content downloads off both entrances are ready at once and show no pictures: the guest's picture
// is hidden, its texts shown as they stand.
TEST(EntranceData, WithoutDownloadsBothEntrancesShowAtOnceWithoutPictures) {
    platform::testing::UiHarness h;
    GameData::Instance().enableDownloadBundle = false;
    auto honnin = std::make_shared<HonninData>(3);
    auto geinin = std::make_shared<GeininData>(GeininData::kAccountRange + 5);
    honnin->LoadResource();
    geinin->LoadResource();
    EXPECT_TRUE(honnin->isReady());
    EXPECT_TRUE(geinin->isReady());
    geinin->txt_name = "<b>名前</b>";

    auto* member = platform::Instantiate<FxIntroHonnin>(FxIntroHonnin::Standard(), &h.Scene());
    auto* guest = platform::Instantiate<FxIntroGeinin>(FxIntroGeinin::Standard(), &h.Scene());
    ASSERT_NE(member, nullptr);
    ASSERT_NE(guest, nullptr);
    EXPECT_FALSE(member->ActiveSelf());
    member->Show(*honnin);
    guest->Show(*geinin);
    EXPECT_TRUE(member->ActiveSelf());
    EXPECT_EQ(member->member->GetSprite(), nullptr);
    EXPECT_TRUE(guest->ActiveSelf());
    EXPECT_FALSE(guest->member->ActiveSelf());
    EXPECT_EQ(guest->tx_name->GetText(), "<b>名前</b>");
    EXPECT_FALSE(guest->tx_name->richText);
    honnin->UnloadResource();
    EXPECT_EQ(honnin->assetBundleName, "");
}

// A guest steps in to the packaged entrance sound, heard 0.3 s after the entrance shows.
TEST(EntranceData, AGuestsEntranceSoundsThreeTenthsOfASecondAfterItShows) {
    platform::PackagedResources resources(ZEP52_RESOURCES_DIR);
    LocalContent::Install(&resources, nullptr);
    testing::AudioTestWorld world;
    platform::Destroy(world.audio);  // the sound service with the packaged sounds takes its place
    world.audio = nullptr;
    world.Step();
    ASSERT_NE(
        platform::Instantiate<AudioManager>(AudioManager::Standard(&world.device), &world.harness.Scene()),
        nullptr);
    auto* guest = platform::Instantiate<FxIntroGeinin>(FxIntroGeinin::Standard(), &world.harness.Scene());
    ASSERT_NE(guest, nullptr);
    ASSERT_NE(guest->seGeininShow.clip, nullptr);
    EXPECT_GT(guest->seGeininShow.clip->Length(), 0.3f);
    GameData::Instance().enableDownloadBundle = false;
    GeininData data(GeininData::kAccountRange + 5);
    data.LoadResource();
    world.StartedClips();
    const double shown = world.device.Time();
    guest->Show(data);
    world.harness.Advance(0.25);
    EXPECT_EQ(world.StartedClips(), std::vector<std::string>{});
    world.harness.Advance(0.1);
    const auto starts = world.device.Starts();
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].clip, guest->seGeininShow.clip->Name());
    EXPECT_NEAR(starts[0].time - shown, 0.3, 0.001);
    LocalContent::Install(nullptr, nullptr);
}

}  // namespace
}  // namespace morvane::mahjong
