/*
 * Keeps a table of sources and adds the audible ones into a stereo block, resampling each clip to
 * the output rate. Control calls change only a source's state, position or settings; the sound
 * itself is made when Render passes each used slot to MixSource and then moves the clock on.
 * PlayAt and Resume put a source in Scheduled, and MixSource turns it to Playing in the block that
 * holds its start sample. One mutex guards the table, the clock and the listener, since Render may
 * run on another thread.
 */
#include "platform/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace platform {

Mixer::Mixer(int sampleRate) : sampleRate_(sampleRate) {}

int64_t Mixer::SampleClock() const {
    std::lock_guard lock(mutex_);
    return clock_;
}

void Mixer::SetStartListener(StartListener listener) {
    std::lock_guard lock(mutex_);
    listener_ = std::move(listener);
}

int Mixer::CreateSource() {
    std::lock_guard lock(mutex_);
    // An id is the index of its slot, so slots are never erased, only reset and reused. The id of
    // a destroyed source can therefore come to name a new one.
    for (size_t i = 0; i < sources_.size(); ++i) {
        if (!sources_[i].used) {
            sources_[i] = Source{};
            sources_[i].used = true;
            return static_cast<int>(i);
        }
    }
    sources_.push_back(Source{});
    sources_.back().used = true;
    return static_cast<int>(sources_.size() - 1);
}

void Mixer::DestroySource(int id) {
    std::lock_guard lock(mutex_);
    if (Source* s = Find(id)) *s = Source{};
}

// The caller must hold mutex_. The pointer is good only while it does, because CreateSource may
// grow the vector and move the slots.
Mixer::Source* Mixer::Find(int id) {
    return id >= 0 && id < static_cast<int>(sources_.size()) && sources_[id].used ? &sources_[id] : nullptr;
}

const Mixer::Source* Mixer::Find(int id) const {
    return const_cast<Mixer*>(this)->Find(id);
}

void Mixer::SetClip(int id, std::shared_ptr<AudioClip> clip) {
    std::lock_guard lock(mutex_);
    if (Source* s = Find(id)) {
        // Must come before the move below, which leaves clip empty.
        s->data = clip ? clip->Data() : nullptr;
        s->clip = std::move(clip);
        s->position = 0;
        s->state = State::Stopped;
    }
}

std::shared_ptr<AudioClip> Mixer::Clip(int id) const {
    std::lock_guard lock(mutex_);
    const Source* s = Find(id);
    return s ? s->clip : nullptr;
}

// For an unknown id a setter does nothing and a getter gives Type{}, so Volume returns 0 there and
// not the default 1.
#define MIXER_FIELD(Setter, Getter, field, Type)    \
    void Mixer::Setter(int id, Type value) {        \
        std::lock_guard lock(mutex_);               \
        if (Source* s = Find(id)) s->field = value; \
    }                                               \
    Type Mixer::Getter(int id) const {              \
        std::lock_guard lock(mutex_);               \
        const Source* s = Find(id);                 \
        return s ? s->field : Type{};               \
    }
MIXER_FIELD(SetLoop, Loop, loop, bool)
MIXER_FIELD(SetVolume, Volume, volume, float)
MIXER_FIELD(SetMute, Mute, mute, bool)
#undef MIXER_FIELD

void Mixer::PlayAt(int id, int64_t sample) {
    std::lock_guard lock(mutex_);
    Source* s = Find(id);
    if (!s || !s->clip) return;
    // Taken afresh at each start: if the clip was unloaded after SetClip this is null, and
    // MixSource stops the source when its start comes.
    s->data = s->clip->Data();
    s->position = 0;
    // A start in the past moves to the next frame to be rendered: with the clock at 5000, sample
    // 4800 becomes 5000, and the clip still plays from its beginning.
    s->startSample = std::max(sample, clock_);
    s->state = State::Scheduled;
}

void Mixer::Stop(int id) {
    std::lock_guard lock(mutex_);
    if (Source* s = Find(id)) {
        s->state = State::Stopped;
        s->position = 0;
    }
}

void Mixer::Pause(int id) {
    std::lock_guard lock(mutex_);
    Source* s = Find(id);
    if (s && (s->state == State::Playing || s->state == State::Scheduled)) s->state = State::Paused;
}

void Mixer::Resume(int id) {
    std::lock_guard lock(mutex_);
    Source* s = Find(id);
    if (s && s->state == State::Paused) {
        s->state = State::Scheduled;
        // position is left alone, so the next block goes on from where the pause came, at its
        // first frame.
        s->startSample = clock_;
    }
}

bool Mixer::IsPlaying(int id) const {
    std::lock_guard lock(mutex_);
    const Source* s = Find(id);
    return s && (s->state == State::Playing || s->state == State::Scheduled);
}

float Mixer::Position(int id) const {
    std::lock_guard lock(mutex_);
    const Source* s = Find(id);
    return s && s->clip ? static_cast<float>(s->position / s->clip->SampleRate()) : 0.0f;
}

void Mixer::SetPosition(int id, float seconds) {
    std::lock_guard lock(mutex_);
    Source* s = Find(id);
    if (!s || !s->clip) return;
    const double frames = static_cast<double>(s->clip->Frames());
    // The upper bound is the clip's end, so seeking past it makes the next mixed frame stop the
    // source, or wrap it if it loops.
    s->position = std::clamp(static_cast<double>(seconds) * s->clip->SampleRate(), 0.0, frames);
}

// Adds one source to the block, so stereo must already hold zeros or other sources. The caller
// holds mutex_.
void Mixer::MixSource(int id, Source& s, float* stereo, int frames, int64_t blockStart) {
    if (s.state != State::Scheduled && s.state != State::Playing) return;
    int first = 0;
    if (s.state == State::Scheduled) {
        if (s.startSample >= blockStart + frames) return;
        // For a block of 100 frames at 1000, a start at 1040 gives first = 40, while 1100 belongs
        // to the next block and returned above.
        first = static_cast<int>(std::max<int64_t>(0, s.startSample - blockStart));
        s.state = State::Playing;
        if (listener_) listener_(id, s.clip ? s.clip->Name() : std::string(), blockStart + first);
    }
    if (!s.data || s.data->empty()) {
        s.state = State::Stopped;
        return;
    }
    const std::vector<float>& data = *s.data;
    const int channels = s.clip->Channels();
    const double clipFrames = static_cast<double>(data.size() / static_cast<size_t>(channels));
    // Clip frames per output frame: a 24000 Hz clip on a 48000 Hz output moves by 0.5, so every
    // second output frame is interpolated halfway.
    const double step = static_cast<double>(s.clip->SampleRate()) / sampleRate_;
    const float gain = s.mute ? 0.0f : s.volume;
    for (int i = first; i < frames; ++i) {
        if (s.position >= clipFrames) {
            if (!s.loop) {
                s.state = State::Stopped;
                s.position = 0;
                return;
            }
            // Subtracting instead of setting 0 keeps the fraction, so a resampled loop does not
            // drift at each wrap.
            s.position -= clipFrames;
        }
        const size_t at = static_cast<size_t>(s.position);
        // The last frame blends into frame 0 when looping; otherwise it blends with itself, which
        // avoids reading past the end.
        const size_t next = at + 1 < static_cast<size_t>(clipFrames) ? at + 1 : (s.loop ? 0 : at);
        const float t = static_cast<float>(s.position - static_cast<double>(at));
        // A mono clip feeds both sides from channel 0; channels after the second are not heard.
        const size_t c2 = channels > 1 ? 1 : 0;
        const float l = data[at * channels] * (1 - t) + data[next * channels] * t;
        const float r = data[at * channels + c2] * (1 - t) + data[next * channels + c2] * t;
        stereo[2 * i] += l * gain;
        stereo[2 * i + 1] += r * gain;
        s.position += step;
        if (!s.loop && s.position >= clipFrames) {
            // Ends on its last sample, so IsPlaying turns false in the block that plays it.
            s.state = State::Stopped;
            s.position = 0;
            return;
        }
    }
}

void Mixer::Render(float* stereo, int frames) {
    std::fill(stereo, stereo + 2 * frames, 0.0f);
    std::lock_guard lock(mutex_);
    for (size_t i = 0; i < sources_.size(); ++i) {
        if (sources_[i].used) MixSource(static_cast<int>(i), sources_[i], stereo, frames, clock_);
    }
    // Moves only after all sources are mixed, so they share one block start and stay aligned to
    // the sample.
    clock_ += frames;
}

}  // namespace platform
