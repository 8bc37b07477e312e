/*
 * Checks the voice tables and names directly, then follows voices from a published bundle through
 * download, playing and release. The fixture joins a content world, which serves bundles, to a
 * null audio device, which records started clips, and both advance with the same harness frames.
 * Downloads finish outside the frame loop, so the tests wait on a condition with AwaitOutside
 * before they look at results. The store's dictionary of downloaded bundles is what shows that
 * each bundle was given back.
 */
#include "ui/audio/MemberVoiceSet.h"

#include <gtest/gtest.h>

#include "platform/audio/AudioDevice.h"
#include "ui/audio/AudioManager.h"
#include "ui/content/ContentTestWorld.h"

namespace morvane {
namespace {

using testing::ContentTestWorld;

// The cells sit at the edges of ranges, where a wrong bound would shift the ids after it. In the
// further table 14 to 85 fill indexes 0 to 71, so 11001 is at 72; three ids there and four from
// 12001 put 12101 at 72 + 3 + 4 = 79.
TEST(MemberVoiceSet, TheThreeIdTables) {
    struct Case {
        MemberVoiceSet::VoiceType type;
        size_t size;
        std::vector<std::pair<size_t, const char*>> cells;
    };
    const Case cases[] = {
        {MemberVoiceSet::outGame,
         36,
         {{0, "00001"}, {1, "00002"}, {2, "00151"}, {34, "00183"}, {35, "11004"}}},
        {MemberVoiceSet::inGame, 8, {{0, "00006"}, {7, "00013"}}},
        {MemberVoiceSet::inGameExtra,
         152,
         {{0, "00014"},
          {71, "00085"},
          {72, "11001"},
          {79, "12101"},
          {91, "14001"},
          {110, "15001"},
          {151, "29006"}}},
    };
    for (const Case& c : cases) {
        const auto& ids = MemberVoiceSet::VoiceIds(c.type);
        // A wrong size ends the test here, before the cells are used as indexes.
        ASSERT_EQ(ids.size(), c.size) << c.type;
        for (const auto& [index, id] : c.cells) EXPECT_EQ(ids[index], id) << c.type << " " << index;
    }
    EXPECT_EQ(MemberVoiceSet::BundleName(7, MemberVoiceSet::inGameExtra), "voice_zep_007_ex");
    EXPECT_EQ(MemberVoiceSet::AssetName(7, "00151"), "zep_007_00151");
}

// A line that is not loaded plays nothing and answers no clip, whatever line played before it.
TEST(MemberVoiceSet, ALineThatIsNotLoadedAnswersNoClip) {
    // A set on the stack will do because nothing is loaded through bundles; the clip is put
    // straight into the map. No AudioManager is made either, and Play still answers the clip.
    MemberVoiceSet set(3);
    (*set.clips)[MemberVoiceSet::VoiceKey(6)] =
        std::make_shared<platform::AudioClip>("six", 1, 48000, std::vector<float>(480, 0.1f));
    const auto six = set.Play(6);
    ASSERT_NE(six, nullptr);
    EXPECT_EQ(six->Name(), "six");
    EXPECT_EQ(set.Play(7), nullptr);
    EXPECT_FALSE(set.IsPlaying());
    // The failed line in between does not spoil the set: the loaded one can be played again.
    EXPECT_EQ(set.Play(6), six);
}

// Each test gets its own device, content world and sound service. The service is a child of the
// harness scene, so the fixture keeps only a plain pointer to it.
class MemberVoiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Advances the device by the frame's time in each frame, so that played clips start and
        // run as the harness steps.
        world.harness.GetRuntime().AddStageHook(platform::Runtime::Stage::Events, [this] {
            device.FrameStep(world.harness.GetRuntime().TimeD());
        });
        audio = world.harness.Scene().AddChild<AudioManager>(&device);
    }
    // Reading clears the record, so each call answers only the starts since the one before.
    std::vector<std::string> Started() {
        std::vector<std::string> names;
        for (const auto& start : device.Starts()) names.push_back(start.clip);
        device.ClearStarts();
        return names;
    }

    // Declared before the world and therefore destroyed after it: the service and the frame hook
    // inside the world both refer to this device.
    platform::NullAudioDevice device;
    ContentTestWorld world;
    AudioManager* audio = nullptr;
};

// A member voice from download to release, against the content stand-in.
TEST_F(MemberVoiceTest, DownloadsPlaysAndReleasesTheOutGameLines) {
    // Only two of the 36 listed lines get an asset, so the rest exercise ids that are known but
    // have no clip.
    world.Publish("voice_zep_007_o",
                  {ContentTestWorld::Sound("zep_007_00157"), ContentTestWorld::Sound("zep_007_11004")});
    audio->LoadMemberVoice(7);
    // Holding the set here keeps it alive past UnLoad, so its state can still be checked at the
    // end.
    auto set = audio->memberVoiceSet;
    audio->LoadMemberVoice(7);  // already current
    EXPECT_EQ(audio->memberVoiceSet, set);
    // One request is open: the second LoadMemberVoice for the same member added none. No frame has
    // run yet, so the load cannot be expected to have finished.
    EXPECT_EQ(set->loadingCount, 1);
    ASSERT_TRUE(world.AwaitOutside([&] { return set->loadingCount == 0; }));
    EXPECT_EQ(world.server->RequestCount("android/voice_zep_007_o"), 1);
    EXPECT_EQ(set->loadBundles, std::vector<std::string>{"voice_zep_007_o"});
    // The map is filled from the id table and not from the bundle's content, so all 36 ids are
    // present although only two have a clip.
    EXPECT_EQ(set->clips->size(), 36u);
    EXPECT_TRUE(set->IsClip(170));  // listed, its asset missing
    EXPECT_EQ(set->GetClip(170), nullptr);

    audio->PlayMemberVoice(157);
    world.harness.Step();
    EXPECT_EQ(Started(), std::vector<std::string>{"zep_007_00157"});
    EXPECT_TRUE(set->IsPlaying());
    audio->PlayMemberVoice(170);  // nothing to play; the last line stops
    world.harness.Step();
    EXPECT_TRUE(Started().empty());
    EXPECT_FALSE(set->IsPlaying());
    EXPECT_NE(set->Play(11004), nullptr);

    // Clears the current set and unloads it: the set loses its map and the store its entry for the
    // bundle.
    audio->UnLoad();
    EXPECT_EQ(audio->memberVoiceSet, nullptr);
    EXPECT_FALSE(set->clips.has_value());
    EXPECT_EQ(world.store->downloadedAssetBundleDic.count("voice_zep_007_o"), 0u);
}

TEST_F(MemberVoiceTest, InMatchSetsHoldBothKindsAndLateBundlesAreGivenBack) {
    world.Publish("voice_zep_012_i", {ContentTestWorld::Sound("zep_012_00006")});
    // This bundle also carries a 00006, but 6 is not in the further table, so that asset is never
    // asked for.
    world.Publish("voice_zep_012_ex",
                  {ContentTestWorld::Sound("zep_012_00006"), ContentTestWorld::Sound("zep_012_00014")});
    auto set = MemberVoiceSet::Create(12);
    set->LoadClip_In();
    ASSERT_TRUE(world.AwaitOutside([&] { return set->loadingCount == 0; }));
    // Taken before the second kind loads, to compare with the entry afterwards.
    auto first = set->GetClip(6);
    set->LoadClip_InEx();
    ASSERT_TRUE(world.AwaitOutside([&] { return set->loadingCount == 0; }));
    // 8 in-match ids and 152 further ones, with none in both tables, make 160.
    EXPECT_EQ(set->clips->size(), 160u);
    EXPECT_EQ(set->loadBundles.size(), 2u);
    EXPECT_EQ(set->GetClip(6), first);  // ids already present stay
    EXPECT_NE(set->GetClip(14), nullptr);
    set->Unload();
    EXPECT_EQ(world.store->downloadedAssetBundleDic.size(), 0u);

    // A set dropped before its bundle arrives gives the bundle back.
    auto dropped = MemberVoiceSet::Create(12);
    dropped->LoadClip_In();
    // Drops the only owner while the request is open, so the callback finds its weak pointer
    // expired and has only the bundle name to act on.
    dropped.reset();
    // The dictionary was already empty before this load, so that alone would prove nothing; the
    // load must have ended as well.
    ASSERT_TRUE(world.AwaitOutside([&] {
        return !world.store->IsLoading("voice_zep_012_i") && world.store->downloadedAssetBundleDic.empty();
    }));
}

TEST_F(MemberVoiceTest, OneLineOnDemandReachesOnlyALivingReceiver) {
    world.Publish("voice_zep_003_o", {ContentTestWorld::Sound("zep_003_00157")});
    // This switch lives in the shared GameData instance, so it has to be turned on again before
    // the downloads below.
    GameData::Instance().enableDownloadBundle = false;
    int calls = 0;
    audio->LoadMemberVoiceOnce(3, 157, MemberVoiceSet::outGame, [&](auto, std::string) { ++calls; });
    world.harness.Step(5);
    EXPECT_EQ(calls, 0);  // downloads off: never called
    GameData::Instance().enableDownloadBundle = true;

    // The receiver is gone before the line arrives: the callback never runs and the bundle goes back.
    // A receiver marked for destroying still takes a line that arrives in that frame (and gives it back
    // when destroyed), so the line is downloaded here: its transfer starts in the next frame and
    // cannot end before the frame after, when the receiver is gone.
    const std::string bundle = "voice_zep_003_o";
    auto* screen = world.harness.Scene().AddChild("Screen");
    // This overload ties the callback to a scene object, here one that is destroyed before the
    // line can arrive.
    audio->LoadMemberVoiceOnce(3, 157, MemberVoiceSet::outGame, screen->RefAs<platform::SceneObject>(),
                               [&](auto, std::string) { ++calls; });
    platform::Destroy(screen);
    // The file on disk shows that the download really took place, and the empty dictionary that
    // its bundle was given back.
    ASSERT_TRUE(world.AwaitOutside([&] {
        return AssetBundleUtility::IsFileExists(bundle) && world.store->downloadedAssetBundleDic.empty();
    }));
    // A few more frames give a late callback the chance to show itself in the count.
    world.harness.Step(3);
    EXPECT_EQ(calls, 0);

    std::string received;
    std::shared_ptr<platform::AudioClip> clip;
    screen = world.harness.Scene().AddChild("Screen");
    audio->LoadMemberVoiceOnce(3, 157, MemberVoiceSet::outGame, screen->RefAs<platform::SceneObject>(),
                               [&](std::shared_ptr<platform::AudioClip> c, std::string name) {
                                   clip = std::move(c);
                                   received = std::move(name);
                               });
    // The bundle name marks the arrival, because the clip could be null even when the callback has
    // run.
    ASSERT_TRUE(world.AwaitOutside([&] { return !received.empty(); }));
    EXPECT_EQ(received, bundle);
    ASSERT_NE(clip, nullptr);
    // Exactly one reference is held on the receiver's behalf, so the single release below is
    // enough to remove the bundle from the store.
    EXPECT_EQ(world.store->downloadedAssetBundleDic.at(bundle)->referencedCount, 1);
    AudioManager::UnloadMemberVoiceOnce(bundle);
    EXPECT_EQ(world.store->downloadedAssetBundleDic.count(bundle), 0u);
}

}  // namespace
}  // namespace morvane
