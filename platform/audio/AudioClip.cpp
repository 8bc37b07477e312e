/*
 * Decodes WAV and Ogg Vorbis bytes held in memory into interleaved float samples. FromBytes picks
 * the decoder by the leading bytes; the WAV path walks the chunks itself, while the Ogg path lets
 * vorbisfile read through callbacks over a cursor on the same bytes. Both decoders return null for
 * input they can't accept and otherwise build a clip whose samples are shared and constant.
 */
#include "platform/audio/AudioClip.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>

namespace platform {
namespace {

uint32_t Le32(const uint8_t* p) {
    // The top byte is widened to unsigned before the shift, since a value of 128 or more would not
    // fit a signed int.
    return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24;
}
uint16_t Le16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}

bool HasPrefix(const std::vector<uint8_t>& bytes, const char* magic, size_t offset = 0) {
    const size_t n = std::strlen(magic);
    return bytes.size() >= offset + n && std::memcmp(bytes.data() + offset, magic, n) == 0;
}

// Scales to -1 up to about 1. 8-bit samples are unsigned around 128, so 0 gives -1 and 255 gives
// about 0.992; the wider ones are signed. The default case is 32 bits, as FromWav lets only 8, 16,
// 24 and 32 through.
float PcmSample(const uint8_t* p, int bits) {
    switch (bits) {
        case 8:
            return (static_cast<int>(p[0]) - 128) / 128.0f;
        case 16:
            return static_cast<int16_t>(Le16(p)) / 32768.0f;
        case 24: {
            int32_t v = p[0] | p[1] << 8 | p[2] << 16;
            // Extends the sign by hand: 0xFFFFFF becomes -1 and 0x800000 becomes -8388608, which
            // scales to -1.0.
            if (v & 0x800000) v -= 0x1000000;
            return v / 8388608.0f;
        }
        default:
            return static_cast<float>(static_cast<int32_t>(Le32(p)) / 2147483648.0);
    }
}

// A read cursor over borrowed bytes, which must outlive it. pos never passes the end, and ReadMem
// relies on that when it subtracts pos from the size.
struct MemoryStream {
    const std::vector<uint8_t>* bytes;
    size_t pos = 0;
};

size_t ReadMem(void* out, size_t size, size_t count, void* source) {
    auto* s = static_cast<MemoryStream*>(source);
    const size_t want = size * count;
    // A read near the end is cut short, and at the end it gives 0, which tells vorbisfile that the
    // data is over.
    const size_t n = std::min(want, s->bytes->size() - s->pos);
    std::memcpy(out, s->bytes->data() + s->pos, n);
    s->pos += n;
    return size ? n / size : 0;
}

int SeekMem(void* source, ogg_int64_t offset, int whence) {
    auto* s = static_cast<MemoryStream*>(source);
    int64_t base = whence == SEEK_SET   ? 0
                   : whence == SEEK_CUR ? static_cast<int64_t>(s->pos)
                                        : static_cast<int64_t>(s->bytes->size());
    const int64_t to = base + offset;
    // A target outside the data fails and leaves the position as it was; the exact end is allowed,
    // which lets the library find the length.
    if (to < 0 || to > static_cast<int64_t>(s->bytes->size())) return -1;
    s->pos = static_cast<size_t>(to);
    return 0;
}

long TellMem(void* source) {
    return static_cast<long>(static_cast<MemoryStream*>(source)->pos);
}

}  // namespace

// The channel count is raised to at least 1 before it divides the sample count. Members initialize
// in declaration order, so channels_ must be declared before frames_, and frames_ before samples_,
// which empties the vector. Five samples in two channels count as 2 frames.
AudioClip::AudioClip(std::string name, int channels, int sampleRate, std::vector<float> samples)
    : name_(std::move(name)),
      channels_(std::max(1, channels)),
      sampleRate_(std::max(1, sampleRate)),
      frames_(static_cast<int64_t>(samples.size()) / channels_),
      samples_(std::make_shared<const std::vector<float>>(std::move(samples))) {}

std::shared_ptr<AudioClip> AudioClip::FromWav(std::string name, const std::vector<uint8_t>& bytes) {
    if (!HasPrefix(bytes, "RIFF") || !HasPrefix(bytes, "WAVE", 8)) return nullptr;
    int format = 0, channels = 0, rate = 0, bits = 0;
    size_t pos = 12;
    while (pos + 8 <= bytes.size()) {
        const uint8_t* chunk = bytes.data() + pos;
        const uint32_t size = Le32(chunk + 4);
        const size_t body = pos + 8;
        // The loop condition keeps body within the data, so the subtraction can't wrap; a chunk
        // that claims more bytes than remain rejects the file.
        if (size > bytes.size() - body) return nullptr;
        if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16) {
            format = Le16(chunk + 8);
            channels = Le16(chunk + 10);
            rate = static_cast<int>(Le32(chunk + 12));
            bits = Le16(chunk + 22);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // The format chunk must come before the data chunk; otherwise these fields are still 0
            // and the file is rejected.
            const bool pcm = format == 1 && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
            const bool flt = format == 3 && bits == 32;
            if ((!pcm && !flt) || channels <= 0 || rate <= 0) return nullptr;
            const size_t width = static_cast<size_t>(bits / 8);
            const size_t count = size / width;
            // Drops an incomplete last frame, so 7 stereo samples become 6. An empty data chunk
            // gives a clip with no frames.
            std::vector<float> samples(count - count % static_cast<size_t>(channels));
            const uint8_t* p = chunk + 8;
            for (size_t i = 0; i < samples.size(); ++i, p += width) {
                if (flt) {
                    uint32_t raw = Le32(p);
                    // Copies the bits unchanged, as assigning the integer would convert its
                    // numeric value.
                    std::memcpy(&samples[i], &raw, 4);
                } else {
                    samples[i] = PcmSample(p, bits);
                }
            }
            return std::make_shared<AudioClip>(std::move(name), channels, rate, std::move(samples));
        }
        // Chunks start on even offsets, so a body of 5 bytes is followed by one padding byte and
        // takes 6.
        pos = body + size + (size & 1);
    }
    return nullptr;
}

std::shared_ptr<AudioClip> AudioClip::FromOgg(std::string name, const std::vector<uint8_t>& bytes) {
    if (!HasPrefix(bytes, "OggS")) return nullptr;
    MemoryStream stream{&bytes};
    OggVorbis_File file;
    // There is no close callback because the bytes belong to the caller.
    ov_callbacks callbacks{ReadMem, SeekMem, nullptr, TellMem};
    if (ov_open_callbacks(&stream, &file, nullptr, 0, callbacks) != 0) return nullptr;
    const vorbis_info* info = ov_info(&file, -1);
    // Copied out because the info belongs to the file, and both numbers are used after ov_clear.
    const int channels = info ? info->channels : 0;
    const int rate = info ? static_cast<int>(info->rate) : 0;
    std::vector<float> samples;
    int section = 0;
    for (;;) {
        float** pcm = nullptr;
        // Returns the number of frames, at most 4096, with one array per channel; the loop below
        // interleaves them. Zero is the end of the stream, and a negative result discards
        // everything decoded so far.
        const long n = ov_read_float(&file, &pcm, 4096, &section);
        if (n == 0) break;
        if (n < 0) {
            ov_clear(&file);
            return nullptr;
        }
        for (long i = 0; i < n; ++i) {
            for (int c = 0; c < channels; ++c) samples.push_back(pcm[c][i]);
        }
    }
    ov_clear(&file);
    if (channels <= 0 || rate <= 0) return nullptr;
    return std::make_shared<AudioClip>(std::move(name), channels, rate, std::move(samples));
}

// The name plays no part in the choice. Bytes without the Ogg mark go to FromWav, which makes its
// own header check.
std::shared_ptr<AudioClip> AudioClip::FromBytes(std::string name, const std::vector<uint8_t>& bytes) {
    if (HasPrefix(bytes, "OggS")) return FromOgg(std::move(name), bytes);
    return FromWav(std::move(name), bytes);
}

}  // namespace platform
