/*
 * Forwards to the AudioManager instance, looked up again on every call; while there is none,
 * playing and stopping do nothing and IsPlaying answers false.
 */
#include "ui/audio/SoundClip.h"

#include "ui/audio/AudioManager.h"

namespace morvane {

void SoundClip::Play(float delay, float playVolume) const {
    AudioManager* audio = AudioManager::Instance();
    if (!clip || !audio) return;
    audio->PlaySE(clip, loop, playVolume, delay);
}

void SoundClip::Stop() const {
    if (AudioManager* audio = AudioManager::Instance()) audio->StopSE(clip);
}

bool SoundClip::IsPlaying() const {
    AudioManager* audio = AudioManager::Instance();
    return clip && audio && audio->IsPlaying(clip);
}

}  // namespace morvane
