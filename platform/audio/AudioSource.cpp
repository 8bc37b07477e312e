/*
 * Forwards each call of a voice to its device's mixer, under the id that the constructor takes
 * from CreateSource and the destructor gives back. The voice keeps no playback state of its own,
 * so the device must outlive it. The three ways to play all end in Mixer::PlayAt, which counts in
 * samples.
 */
#include "platform/audio/AudioSource.h"

#include <cmath>

#include "platform/audio/AudioDevice.h"

namespace platform {

// mixer_ is declared before id_, so it is already bound when CreateSource runs.
AudioSource::AudioSource(AudioDevice& device) : mixer_(device.GetMixer()), id_(mixer_.CreateSource()) {}
AudioSource::~AudioSource() {
    mixer_.DestroySource(id_);
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    mixer_.SetClip(id_, std::move(clip));
}
std::shared_ptr<AudioClip> AudioSource::Clip() const {
    return mixer_.Clip(id_);
}
void AudioSource::SetLoop(bool loop) {
    mixer_.SetLoop(id_, loop);
}
bool AudioSource::Loop() const {
    return mixer_.Loop(id_);
}
void AudioSource::SetVolume(float volume) {
    mixer_.SetVolume(id_, volume);
}
float AudioSource::Volume() const {
    return mixer_.Volume(id_);
}
void AudioSource::SetMute(bool mute) {
    mixer_.SetMute(id_, mute);
}
bool AudioSource::Mute() const {
    return mixer_.Mute(id_);
}

void AudioSource::Play() {
    mixer_.PlayAt(id_, mixer_.SampleClock());
}
void AudioSource::PlayDelayed(float seconds) {
    PlayScheduled(mixer_.Time() + seconds);
}
void AudioSource::PlayScheduled(double time) {
    // Rounds to the nearest sample, so a double just under a sample does not start one early: 0.5
    // s at 48000 Hz is sample 24000.
    mixer_.PlayAt(id_, static_cast<int64_t>(std::llround(time * mixer_.SampleRate())));
}
void AudioSource::Stop() {
    mixer_.Stop(id_);
}
void AudioSource::Pause() {
    mixer_.Pause(id_);
}
void AudioSource::UnPause() {
    mixer_.Resume(id_);
}
bool AudioSource::IsPlaying() const {
    return mixer_.IsPlaying(id_);
}
float AudioSource::Time() const {
    return mixer_.Position(id_);
}
void AudioSource::SetTime(float seconds) {
    mixer_.SetPosition(id_, seconds);
}

}  // namespace platform
