/*
 * Plays the shared result sounds through the audio manager, and does nothing when the manager or
 * the clip is missing.
 */
#include "match/ingame/IngameSoundBase.h"

namespace morvane {
namespace {

void Play(const SoundClip& sound, float delay) {
    AudioManager* audio = AudioManager::Instance();
    if (audio && sound.clip) audio->PlaySE(sound.clip, sound.loop, sound.volume, delay);
}

}  // namespace

IngameSoundBase::~IngameSoundBase() {
    if (instance_ == this) instance_ = nullptr;
}

void IngameSoundBase::OnDestroyed() {
    if (instance_ == this) instance_ = nullptr;
    // Release is virtual, so it is called here; by the time the base destructor runs, the derived
    // part is already gone.
    Release();
}

void IngameSoundBase::PlayLevelup() {
    Play(seLevelUp, 0);
}

void IngameSoundBase::PlayCountUp(float delay) {
    AudioManager* audio = AudioManager::Instance();
    // A call made while the count-up is sounding is dropped, so the sound never overlaps itself.
    if (!seCountUp.clip || (audio && audio->IsPlaying(seCountUp.clip))) return;
    Play(seCountUp, delay);
}

void IngameSoundBase::StopCountUp() {
    AudioManager* audio = AudioManager::Instance();
    if (audio && seCountUp.clip) audio->StopSE(seCountUp.clip);
}

void IngameSoundBase::PlayBonus() {
    Play(se_bonus, 0);
}

}  // namespace morvane
