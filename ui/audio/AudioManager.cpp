#include "ui/audio/AudioManager.h"

#include "platform/audio/AudioDevice.h"

namespace morvane {

AudioManager::AudioManager(platform::AudioDevice* device) : device_(device) {}

AudioManager::~AudioManager() = default;

void AudioManager::OnCreate() {
    MakePersistent();
}

void AudioManager::PlayButtonSE() {
    if (AudioManager* self = Instance()) self->PlayStandard(self->seButton);
}

void AudioManager::PlayCancelSE() {
    if (AudioManager* self = Instance()) self->PlayStandard(self->seCancel);
}

void AudioManager::PlayErrorSE() {
    if (AudioManager* self = Instance()) self->PlayStandard(self->seError);
}

void AudioManager::PlayStandard(const SoundClip& sound) {
    PlaySE(sound.clip, sound.loop, sound.volume, 0);
}

void AudioManager::PlaySE(const std::shared_ptr<platform::AudioClip>& clip, bool loop, float volume,
                          float delay) {
    if (!clip) return;
    StopSE(clip);
    platform::AudioSource* source = ChooseSource();
    if (!source) return;
    source->SetClip(clip);
    source->SetLoop(loop);
    source->SetVolume(SEVolume * volume);
    if (delay > 0) {
        source->PlayDelayed(delay);
    } else {
        source->Play();
    }
}

void AudioManager::StopSE(const std::shared_ptr<platform::AudioClip>& clip) {
    if (!clip) return;
    for (auto& source : seSources_) {
        if (source->Clip() != clip) continue;
        source->Stop();
        source->SetClip(nullptr);
    }
}

platform::AudioSource* AudioManager::ChooseSource() {
    if (!device_) return nullptr;
    for (auto& source : seSources_) {
        if (!source->IsPlaying()) return source.get();
    }
    if (static_cast<int>(seSources_.size()) >= MaxSEChannel) return nullptr;
    seSources_.push_back(device_->CreateSource());
    return seSources_.back().get();
}

}  // namespace morvane
