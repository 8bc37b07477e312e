/*
 * Checks the mixer, the null device and WAV decoding without sound hardware. The mixer tests play
 * clips of one constant value, so each output sample shows which sources sounded at that moment.
 * Time passes only when a test calls Render through RenderLeft or steps the device, which makes
 * every expected sample and time exact.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "platform/audio/AudioDevice.h"

namespace platform {
namespace {

// A mono clip whose samples are all equal, so interpolation and looping leave its level unchanged.
std::shared_ptr<AudioClip> Constant(const char* name, float value, int frames, int rate = 48000) {
    return std::make_shared<AudioClip>(name, 1, rate, std::vector<float>(static_cast<size_t>(frames), value));
}

// Renders `total` frames in blocks of an awkward size and returns the left channel.
std::vector<float> RenderLeft(Mixer& mixer, int total, int block = 997) {
    std::vector<float> left;
    std::vector<float> buf;
    while (static_cast<int>(left.size()) < total) {
        // The last block is cut short so that the clock moves by exactly total frames.
        const int n = std::min(block, total - static_cast<int>(left.size()));
        buf.assign(static_cast<size_t>(n) * 2, 0);
        mixer.Render(buf.data(), n);
        for (int i = 0; i < n; ++i) left.push_back(buf[2 * i]);
    }
    return left;
}

// The intro is 24000 frames, 0.5 s, and starts at clock 1234, so the loop is due at sample 25234.
// Neither start falls on a block edge, and a gap or overlap of a single sample would give a level
// other than 0.25 or 0.5.
TEST(Mixer, LoopScheduledAfterTheIntroStartsOnTheExactSample) {
    NullAudioDevice device;
    Mixer& mixer = device.GetMixer();
    RenderLeft(mixer, 1234);  // the clock is somewhere inside a block
    auto intro = Constant("intro", 0.25f, 24000);
    auto loop = Constant("loop", 0.5f, 4800);
    AudioSource introSource(device), loopSource(device);
    introSource.SetClip(intro);
    loopSource.SetClip(loop);
    loopSource.SetLoop(true);
    const double now = device.Time();
    introSource.Play();
    loopSource.PlayScheduled(now + intro->Length());
    EXPECT_TRUE(loopSource.IsPlaying());  // scheduled counts as playing

    // Leaves 36000 frames for the 4800-frame loop, seven and a half passes, so its wraps are
    // checked as well.
    const auto out = RenderLeft(mixer, 60000);
    for (int i = 0; i < 60000; ++i) {
        const float expected = i < 24000 ? 0.25f : 0.5f;
        ASSERT_FLOAT_EQ(out[i], expected) << "sample " << i;
    }
    EXPECT_FALSE(introSource.IsPlaying());
    EXPECT_TRUE(loopSource.IsPlaying());
}

// Ten sources at 0.1 and half volume give 0.05 each; with one muted the sum is 0.45.
TEST(Mixer, VolumesMuteAndManySourcesAddUp) {
    NullAudioDevice device;
    std::vector<std::unique_ptr<AudioSource>> sources;
    for (int i = 0; i < 10; ++i) {
        sources.push_back(device.CreateSource());
        sources.back()->SetClip(Constant("se", 0.1f, 480));
        sources.back()->SetVolume(0.5f);
        sources.back()->Play();
    }
    sources[0]->SetMute(true);
    const auto out = RenderLeft(device.GetMixer(), 480);
    EXPECT_NEAR(out[0], 9 * 0.05f, 1e-6);
    EXPECT_NEAR(out[479], 9 * 0.05f, 1e-6);
    // Each clip is exactly as long as the render, so a source has to stop in the block that plays
    // its last sample. The muted one advances and ends like the rest.
    for (auto& s : sources) EXPECT_FALSE(s->IsPlaying());
}

// Plays 0.1 s, lets 0.1 s pass while paused, then plays 0.1 s more: the position must read 0.1 and
// then 0.2, not 0.3.
TEST(Mixer, PauseKeepsThePosition) {
    NullAudioDevice device;
    AudioSource s(device);
    s.SetClip(Constant("c", 1, 48000));
    s.Play();
    RenderLeft(device.GetMixer(), 4800);
    s.Pause();
    EXPECT_FALSE(s.IsPlaying());
    RenderLeft(device.GetMixer(), 4800);
    EXPECT_NEAR(s.Time(), 0.1f, 1e-4);
    s.UnPause();
    RenderLeft(device.GetMixer(), 4800);
    EXPECT_NEAR(s.Time(), 0.2f, 1e-4);
}

TEST(NullAudioDevice, ClockFollowsFramesAndRecordsStarts) {
    NullAudioDevice device;
    AudioSource s(device);
    s.SetClip(Constant("voice", 0.3f, 4800));  // 0.1 s
    s.PlayDelayed(0.5f);
    double t = 0;
    // Sixty steps of 800 samples each. FrameStep takes the total time, not the step, so t is
    // summed up.
    for (int frame = 0; frame < 60; ++frame) {
        t += 1.0 / 60;
        device.FrameStep(t);
    }
    EXPECT_NEAR(device.Time(), 1.0, 1e-9);
    const auto starts = device.Starts();
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].clip, "voice");
    // The start lies on sample 24000 and is recorded from the sample clock, not from the time of
    // the frame that mixed it.
    EXPECT_NEAR(starts[0].time, 0.5, 1e-9);
    EXPECT_FALSE(s.IsPlaying());  // ended at 0.6 s
}

// Builds a PCM WAV file in memory, low byte first as the format asks. With truncate the last
// sample is missing while the headers still claim it.
std::vector<uint8_t> Wav16(const std::vector<int16_t>& samples, int channels, int rate,
                           bool truncate = false) {
    std::vector<uint8_t> b;
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    auto u16 = [&](uint16_t v) {
        b.push_back(static_cast<uint8_t>(v));
        b.push_back(static_cast<uint8_t>(v >> 8));
    };
    const uint32_t dataSize = static_cast<uint32_t>(samples.size() * 2);
    b.insert(b.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size leaves out its own 8-byte header: 4 bytes for WAVE, 24 for the fmt chunk and 8
    // for the data header make 36.
    u32(36 + dataSize);
    b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    u32(16);
    u16(1);
    u16(static_cast<uint16_t>(channels));
    u32(static_cast<uint32_t>(rate));
    // Bytes per second, then bytes per frame, at two bytes a sample: 88200 and 4 for stereo at
    // 22050 Hz.
    u32(static_cast<uint32_t>(rate * channels * 2));
    u16(static_cast<uint16_t>(channels * 2));
    u16(16);
    b.insert(b.end(), {'d', 'a', 't', 'a'});
    u32(dataSize);
    for (int16_t s : samples) u16(static_cast<uint16_t>(s));
    if (truncate) b.erase(b.end() - 2, b.end());
    return b;
}

TEST(AudioClip, DecodesWavAndRefusesBrokenFiles) {
    auto clip = AudioClip::FromBytes("w", Wav16({16384, -16384, 0, 32767}, 2, 22050));
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Channels(), 2);
    EXPECT_EQ(clip->Frames(), 2);
    // 16-bit samples are scaled by 1/32768, so 16384 gives 0.5. Four samples in two channels make
    // two frames.
    EXPECT_FLOAT_EQ((*clip->Data())[0], 0.5f);
    EXPECT_FLOAT_EQ((*clip->Data())[1], -0.5f);
    EXPECT_FLOAT_EQ(clip->Length(), 2.0f / 22050);

    // The data chunk claims 8 bytes and holds 6; the two cases below have a known signature with
    // no usable content after it.
    EXPECT_EQ(AudioClip::FromBytes("t", Wav16({1, 2, 3, 4}, 2, 22050, true)), nullptr);
    EXPECT_EQ(AudioClip::FromBytes("x", {'R', 'I', 'F', 'F'}), nullptr);
    EXPECT_EQ(AudioClip::FromBytes("o", {'O', 'g', 'g', 'S', 0, 0, 0}), nullptr);

    clip->Unload();
    EXPECT_FALSE(clip->Loaded());
}

}  // namespace
}  // namespace platform
