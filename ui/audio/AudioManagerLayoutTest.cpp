// The packaged placeholder sounds, generated at build time, as the sound service's scene data.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/content/PackagedResources.h"
#include "platform/runtime/Template.h"
#include "ui/audio/AudioManager.h"
#include "ui/audio/AudioTestWorld.h"
#include "ui/audio/MemberVoiceSet.h"
#include "ui/content/LocalContent.h"

namespace morvane {
namespace {

TEST(AudioManagerLayout, TheGeneratedTitleMusicLoopsGaplesslyAfterItsIntro) {
    platform::PackagedResources resources(ZEP52_RESOURCES_DIR);
    LocalContent::Install(&resources, nullptr);
    testing::AudioTestWorld world;
    platform::Destroy(world.audio);  // the fixture's own service makes way
    world.audio = nullptr;
    world.Step();
    AudioManager* audio =
        platform::Instantiate<AudioManager>(AudioManager::Standard(&world.device), &world.harness.Scene());
    ASSERT_NE(audio, nullptr);
    ASSERT_EQ(AudioManager::Instance(), audio);
    for (const char* name : {"SE_BUTTON", "SE_CANCEL", "SE_ERROR", "SE_TSUMO", "SE_DAHAI", "SE_GEININ_SHOW"})
        EXPECT_NE(audio->FindSEClip(name)->audioClip, nullptr) << name;
    ASSERT_NE(audio->FindJingleClip("JINGLE_WIN")->audioClip, nullptr);
    ASSERT_NE(audio->seButton.clip, nullptr);

    auto title = audio->FindBGM("BGM_TITLE");
    ASSERT_NE(title->introClip, nullptr);
    EXPECT_EQ(title->introClip->Frames(), 141120);  // 3.2 s at 44.1 kHz, exactly
    audio->PlayBGM("bgm_title");
    world.harness.Advance(3.4);
    const auto starts = world.device.Starts();
    ASSERT_EQ(starts.size(), 2u);
    const auto sample = [](double t) { return std::llround(t * 48000); };
    EXPECT_EQ(sample(starts[1].time) - sample(starts[0].time), 153600);  // the intro's length at 48 kHz

    // A member's packaged entrance line.
    EXPECT_NE(MemberVoiceSet::LoadVoiceFromResources(2, 10001), nullptr);
    EXPECT_EQ(MemberVoiceSet::LoadVoiceFromResources(99, 10001), nullptr);
    LocalContent::Install(nullptr, nullptr);
}

}  // namespace
}  // namespace morvane
