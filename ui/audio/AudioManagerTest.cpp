/*
 * Drives the sound service over a null audio device and checks what reaches that device: which
 * clips start, at what device time and at what volume. Where a test needs named clips it fills the
 * service's lists through the AudioTestWorld callback, then triggers a play, lets frames pass and
 * reads the recorded starts. StartedClips clears that record when read while Starts leaves it in
 * place, so the order of these calls decides what a later expectation sees. The last test leaves
 * the service aside and covers how Option reads and writes its stored values.
 */
#include "ui/audio/AudioManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "platform/storage/Preferences.h"
#include "ui/audio/AudioTestWorld.h"
#include "ui/audio/Option.h"

namespace morvane {
namespace {

using testing::AudioTestWorld;
using testing::ToneClip;

// Without an intro the loop starts at once. The volume is the entry's own factor, which the
// service multiplies by BGMVolume.
std::shared_ptr<AudioBgmInfo> Music(const std::string& name, std::shared_ptr<platform::AudioClip> loop,
                                    std::shared_ptr<platform::AudioClip> intro = nullptr, float volume = 1) {
    auto bgm = std::make_shared<AudioBgmInfo>();
    bgm->bgmName = name;
    bgm->loopClip = std::move(loop);
    bgm->introClip = std::move(intro);
    bgm->volume = volume;
    return bgm;
}

// The clip may be null: two tests below need an entry that has a name but no sound.
std::shared_ptr<AudioClipInfo> Effect(const std::string& name, std::shared_ptr<platform::AudioClip> clip,
                                      float volume = 1) {
    auto info = std::make_shared<AudioClipInfo>();
    info->audioClipName = name;
    info->audioClip = std::move(clip);
    info->volume = volume;
    return info;
}

TEST(AudioManager, FirstEntryOfAnUpperCasedNameWinsAndExactKeyLookupsStayExact) {
    auto first = Music("bgm_01", ToneClip("first", 1));
    auto second = Music("BGM_01", ToneClip("second", 1));
    // The lists are filled in the callback because it runs before the service's OnCreate. The null
    // between the two music entries has to be tolerated.
    AudioTestWorld world([&](AudioManager& audio) {
        audio.bgmList = {first, nullptr, second};
        audio.clipsSE = {Effect("se_ok", ToneClip("ok"))};
        audio.clipsJINGLE = {Effect("jingle_win", ToneClip("win"))};
    });
    AudioManager& audio = *world.audio;
    // Entries are keyed by upper-cased name, so bgm_01 and BGM_01 collide and the earlier one
    // stays. FindBGM and FindJingleClip compare the name as given, which is why their lower-case
    // lookups answer null, while FindSEClip accepts mixed case.
    EXPECT_EQ(audio.FindBGM("BGM_01"), first);
    EXPECT_EQ(audio.FindBGM("bgm_01"), nullptr);
    EXPECT_EQ(audio.FindJingleClip("JINGLE_WIN")->audioClip->Name(), "win");
    EXPECT_EQ(audio.FindJingleClip("jingle_win"), nullptr);
    EXPECT_EQ(audio.FindSEClip("Se_Ok")->audioClip->Name(), "ok");
    // Upper-casing leaves every byte outside a-z alone.
    EXPECT_EQ(AudioManager::ToUpperAscii("se_ök\xff"), "SE_öK\xff");

    // Playing by name takes lower case, unlike FindBGM with the same text.
    audio.PlayBGM("bgm_01");
    world.Step();
    EXPECT_EQ(world.StartedClips(), std::vector<std::string>{"first"});
    audio.PlayBGM("BGM_01");  // the same entry: it goes on
    world.Step();
    EXPECT_TRUE(world.StartedClips().empty());
    // StopBGM clears currentBGM, so the same entry no longer counts as running and the next
    // PlayBGM starts it again.
    audio.StopBGM();
    EXPECT_EQ(audio.currentBGM, nullptr);
    audio.PlayBGM(first);
    world.Step();
    EXPECT_EQ(world.StartedClips(), std::vector<std::string>{"first"});
}

// The intro holds 3.2 × 48000 = 153600 frames, and the loop must start exactly that many samples
// after it. Comparing rounded sample positions instead of seconds makes a gap or overlap of a
// single sample fail.
TEST(AudioManager, LoopFollowsItsIntroOnTheExactSample) {
    auto intro = ToneClip("intro", 3.2);
    auto bgm = Music("bgm_home", ToneClip("loop", 2), intro, 0.5f);
    AudioTestWorld world([&](AudioManager& audio) { audio.bgmList = {bgm}; });
    world.Step(7);  // the clock is somewhere inside the run
    world.audio->PlayBGM("BGM_HOME");
    // 3.5 s reaches past the intro's end at 3.2 s, so both starts are on record.
    world.harness.Advance(3.5);
    const auto starts = world.device.Starts();
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(starts[0].clip, "intro");
    EXPECT_EQ(starts[1].clip, "loop");
    const auto sample = [](double t) { return static_cast<int64_t>(std::llround(t * 48000)); };
    EXPECT_EQ(sample(starts[1].time) - sample(starts[0].time), intro->Frames());
    // The entry's own 0.5 multiplies the music volume, so the 0.2 set below gives 0.5 × 0.2 = 0.1.
    EXPECT_FLOAT_EQ(world.audio->BgmSource()->Volume(), 0.5f * world.audio->BGMVolume);

    // A changed music volume reaches the music in the next frame.
    world.audio->BGMVolume = 0.2f;
    world.Step();
    EXPECT_FLOAT_EQ(world.audio->BgmSource()->Volume(), 0.1f);
}

TEST(AudioManager, AClipNeverPlaysTwiceAndTheEleventhSoundIsDropped) {
    AudioTestWorld world;
    AudioManager& audio = *world.audio;
    auto clip = ToneClip("se", 1);
    audio.PlaySE(clip, false, 1, 0);
    // A request for a clip that is still playing is ignored and takes no second source.
    audio.PlaySE(clip, false, 1, 0);
    EXPECT_EQ(audio.SourceCount(), 1u);
    EXPECT_TRUE(audio.IsPlaying(clip));

    std::vector<std::shared_ptr<platform::AudioClip>> clips;
    // No frame runs in this test, so no clip ends by itself and each source stays taken until
    // StopSE.
    for (int i = 0; i < 10; ++i) clips.push_back(ToneClip("long" + std::to_string(i), 5));
    for (const auto& c : clips) audio.PlaySE(c, false, 1, 0);
    // The first play above still holds one source, so the tenth long clip is already one too many.
    EXPECT_EQ(audio.SourceCount(), 10u);
    // One source for the first clip and nine for clips[0] to clips[8] make ten, so clips[9] finds
    // none free.
    EXPECT_TRUE(audio.IsPlaying(clips[8]));
    EXPECT_FALSE(audio.IsPlaying(clips[9]));

    audio.StopSE();  // every source stops, clips kept
    EXPECT_FALSE(audio.IsPlaying(clips[0]));
    // Stopped sources are used again, so the clip refused above now plays without a new source.
    audio.PlaySE(clips[9], false, 1, 0);
    EXPECT_TRUE(audio.IsPlaying(clips[9]));
    EXPECT_EQ(audio.SourceCount(), 10u);  // the pool never grows past its size nor shrinks
}

TEST(AudioManager, AJingleMutesTheMusicUntilItEnds) {
    AudioTestWorld world([](AudioManager& audio) {
        audio.bgmList = {Music("bgm", ToneClip("music", 10))};
        audio.clipsJINGLE = {Effect("jingle", ToneClip("fanfare", 0.5), 0.7f)};
    });
    AudioManager& audio = *world.audio;
    audio.PlayBGM("bgm");
    audio.PlayJingle("JINGLE", 0.1f);
    EXPECT_TRUE(audio.BgmSource()->Mute());
    // The fanfare lasts 0.5 s: at 0.45 s it still holds the mute, and at 0.55 s it has ended and
    // the mute is lifted.
    world.harness.Advance(0.45);
    EXPECT_TRUE(audio.BgmSource()->Mute());
    world.harness.Advance(0.1);  // the jingle's source stopped playing in this stretch
    EXPECT_FALSE(audio.BgmSource()->Mute());
    EXPECT_EQ(audio.playingJingle, nullptr);

    audio.PlayJingle("jingle");
    // No frame follows, so StopJingle has to lift the mute itself.
    audio.StopJingle();
    EXPECT_FALSE(audio.BgmSource()->Mute());
    EXPECT_FALSE(audio.IsPlaying(audio.FindJingleClip("JINGLE")->audioClip));
    // A jingle entry without a clip would leave the music muted for good: it plays nothing instead.
    audio.PlayJingle(Effect("empty", nullptr));
    EXPECT_FALSE(audio.BgmSource()->Mute());
}

// Each entry point scales its volume its own way; the table lists what the device is given.
TEST(AudioManager, EveryEntryPointAppliesItsVolumeRule) {
    auto named = ToneClip("named", 1);
    auto jingle = ToneClip("jingle", 1);
    auto plain = ToneClip("plain", 1);
    AudioTestWorld world([&](AudioManager& audio) {
        audio.clipsSE = {Effect("named", named, 0.6f)};
        audio.clipsJINGLE = {Effect("jingle", jingle, 0.7f)};
        audio.seButton = {plain, 0.5f, false};
    });
    AudioManager& audio = *world.audio;
    // Different factors for effects and voices show which one was applied: the named effect gives
    // 0.6 × 0.5 = 0.3, the voice 0.5 × 0.25 = 0.125, and the jingle 0.7 × 0.5 = 0.35, with the 0.1
    // passed to it not entering the product.
    audio.SEVolume = 0.5f;
    audio.VoiceVolume = 0.25f;
    // For this clip Play() ends at 0.125 but Play(0, 0.5f) at 0.25, so the two calls are not
    // interchangeable even when the given volume equals the clip's own.
    const SoundClip half{plain, 0.5f, false};
    struct Case {
        const char* what;
        std::function<void()> play;
        float volume;
    };
    const Case cases[] = {
        {"PlaySE(clip)", [&] { audio.PlaySE(plain, false, 0.5f, 0); }, 0.25f},
        {"PlaySE(name)", [&] { audio.PlaySE("NAMED"); }, 0.3f},
        // An entry without a clip plays the listed effect of its name, at its own volume.
        {"PlaySE(alias)", [&] { audio.PlaySE(Effect("named", nullptr, 0.2f)); }, 0.1f},
        {"PlayVoice", [&] { audio.PlayVoice(plain, false, 0.5f, 0); }, 0.125f},
        {"SoundClip::Play()", [&] { half.Play(); }, 0.125f},
        {"SoundClip::Play(delay, volume)", [&] { half.Play(0, 0.5f); }, 0.25f},
        {"PlayButtonSE", [&] { AudioManager::PlayButtonSE(); }, 0.25f},
        {"PlayJingle(name, volume)", [&] { audio.PlayJingle("jingle", 0.1f); }, 0.35f},
    };
    for (const Case& c : cases) {
        // Older starts are dropped so that the single start found below belongs to this case.
        // StopSE has to precede the play because several cases share one clip, and a clip still
        // playing would not start again.
        world.StartedClips();
        audio.StopSE();
        c.play();
        world.Step();
        // Starts leaves the record in place, so the last case's entry survives for the check after
        // the loop.
        const auto starts = world.device.Starts();
        ASSERT_EQ(starts.size(), 1u) << c.what;
        EXPECT_FLOAT_EQ(world.device.GetMixer().Volume(starts[0].source), c.volume) << c.what;
    }
    // A changed effect volume leaves the sounds already playing alone.
    audio.SEVolume = 1;
    world.Step();
    // The first start is still the jingle of the last case. Had it been rescaled, it would read
    // 0.7 × 1 = 0.7.
    const auto starts = world.device.Starts();
    EXPECT_FLOAT_EQ(world.device.GetMixer().Volume(starts[0].source), 0.35f);
}

TEST(AudioManager, PausedEffectsResumeAndDelayedOnesStartLater) {
    AudioTestWorld world;
    AudioManager& audio = *world.audio;
    auto clip = ToneClip("se", 1);
    // The delay of 0.5 s falls between the two checks at 0.4 s and 0.6 s, and the one-second clip
    // is still sounding when it is paused.
    audio.PlaySE(clip, false, 1, 0.5f);
    world.harness.Advance(0.4);
    EXPECT_TRUE(world.StartedClips().empty());
    world.harness.Advance(0.2);
    EXPECT_EQ(world.StartedClips(), std::vector<std::string>{"se"});
    audio.PauseSE(true);
    EXPECT_FALSE(audio.IsPlaying(clip));
    audio.PauseSE(false);
    EXPECT_TRUE(audio.IsPlaying(clip));
    audio.StopSE(clip);
    EXPECT_FALSE(audio.IsPlaying(clip));
}

TEST(Option, DefaultsStoreAndKeepTheOtherStoredKeys) {
    const platform::DataFolder& folder = testing::AudioDataFolder().Folder();
    {
        // The folder is shared by the whole test program, so stored values must go before the
        // defaults can show. Option reads its values when constructed, as no Load precedes the
        // checks for 0.8.
        platform::Preferences prefs(folder);
        for (const char* key :
             {Option::PREFKEY_BGM_VOLUME, Option::PREFKEY_SE_VOLUME, Option::PREFKEY_VOICE_VOLUME,
              Option::PREFKEY_VIBE_ACTIVE, Option::PREFKEY_GUIDE_ACTIVE})
            prefs.DeleteKey(key);
        ASSERT_TRUE(prefs.Save());
    }
    Option option;
    EXPECT_FLOAT_EQ(option.bgmVolume, 0.8f);
    EXPECT_FLOAT_EQ(option.seVolume, 0.8f);
    EXPECT_FLOAT_EQ(option.voiceVolume, 0.8f);
    EXPECT_TRUE(option.vibe_active);
    EXPECT_TRUE(option.guide_active);

    {
        // Another part of the client stores a key after the options were read.
        platform::Preferences other(folder);
        other.SetString("deviceKey", "kept");
        ASSERT_TRUE(other.Save());
    }
    // These options were read before deviceKey was stored, so a Save that wrote back everything as
    // first read would lose that key.
    option.bgmVolume = 0.1f;
    option.seVolume = 0.2f;
    option.voiceVolume = 0.3f;
    option.vibe_active = false;
    option.Save();

    // A new object shows that the values come from storage and not from the memory of the first
    // one.
    Option again;
    EXPECT_FLOAT_EQ(again.bgmVolume, 0.1f);
    EXPECT_FLOAT_EQ(again.seVolume, 0.2f);
    EXPECT_FLOAT_EQ(again.voiceVolume, 0.3f);
    EXPECT_FALSE(again.vibe_active);
    EXPECT_TRUE(again.guide_active);
    platform::Preferences stored(folder);
    EXPECT_EQ(stored.GetString("deviceKey"), "kept");
    // The fallback of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(stored.GetInt(Option::PREFKEY_VIBE_ACTIVE, -1), 0);
    // Any value but 0 reads as on.
    stored.SetInt(Option::PREFKEY_VIBE_ACTIVE, 7);
    ASSERT_TRUE(stored.Save());
    // The object has held false since its construction, so only a fresh read of the folder can
    // turn it on.
    again.Load();
    EXPECT_TRUE(again.vibe_active);
}

}  // namespace
}  // namespace morvane
