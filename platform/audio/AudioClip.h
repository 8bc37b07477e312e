#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// Decoded sound: interleaved float samples in [-1, 1]. Clips are shared; a source that plays a clip keeps
// its samples alive even after the clip is unloaded.
class AudioClip {
public:
    using Samples = std::shared_ptr<const std::vector<float>>;

    AudioClip(std::string name, int channels, int sampleRate, std::vector<float> samples);

    // Null when the bytes are not a WAV file of PCM (8, 16, 24, 32 bit) or 32-bit float samples.
    static std::shared_ptr<AudioClip> FromWav(std::string name, const std::vector<uint8_t>& bytes);
    // Null when the bytes are not an Ogg Vorbis stream.
    static std::shared_ptr<AudioClip> FromOgg(std::string name, const std::vector<uint8_t>& bytes);
    // By the file's signature; null for anything else.
    static std::shared_ptr<AudioClip> FromBytes(std::string name, const std::vector<uint8_t>& bytes);

    const std::string& Name() const { return name_; }
    int Channels() const { return channels_; }
    int SampleRate() const { return sampleRate_; }
    int64_t Frames() const { return frames_; }
    // Length in seconds.
    float Length() const { return static_cast<float>(static_cast<double>(frames_) / sampleRate_); }
    bool Loaded() const { return samples_ != nullptr; }
    void Unload() { samples_.reset(); }
    const Samples& Data() const { return samples_; }

private:
    std::string name_;
    int channels_;
    int sampleRate_;
    int64_t frames_;
    Samples samples_;
};

}  // namespace platform
