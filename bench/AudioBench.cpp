/*
 * Measures the mixer alone: the clip, the ten playing sources and the output buffer are all made
 * before the timed loop.
 */
#include <benchmark/benchmark.h>

#include "platform/audio/AudioDevice.h"

namespace {

// Mixing ten looping sources (44.1 kHz stereo clips resampled to 48 kHz) for one second of output.
void BM_MixTenSourcesOneSecond(benchmark::State& state) {
    platform::NullAudioDevice device;
    std::vector<float> samples(44100 * 2);
    // One second of interleaved stereo: a ramp from -0.5 to 0.495 that repeats every 200 samples,
    // which is 100 frames.
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<float>(i % 200) / 200.0f - 0.5f;
    auto clip = std::make_shared<platform::AudioClip>("tone", 2, 44100, samples);
    std::vector<std::unique_ptr<platform::AudioSource>> sources;
    for (int i = 0; i < 10; ++i) {
        sources.push_back(device.CreateSource());
        sources.back()->SetClip(clip);
        sources.back()->SetLoop(true);
        sources.back()->Play();
    }
    // Render is given a count of frames, so the buffer holds two floats for each.
    std::vector<float> out(48000 * 2);
    for (auto _ : state) {
        device.GetMixer().Render(out.data(), 48000);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_MixTenSourcesOneSecond)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
