#pragma once
// Partial: the table sounds only; the match music and the guide member's voice lines come with the
// in-match sound base and member voice sets.

#include "platform/runtime/SceneObject.h"
#include "ui/audio/AudioManager.h"

namespace morvane::babanuki {

// The sounds of the Old Maid table, one instance per scene. A sound that is not set plays nothing.
class IngameSound : public platform::SceneObject {
public:
    using SceneObject::SceneObject;

    static IngameSound* Instance() { return instance_.Get(); }

    SoundClip se_dealcard, se_dropcard, se_fx_agari, se_fx_lose, se_fx_take_joker, se_fx_give_joker,
        se_fx_jokerGlasses, se_fx_shuffle, se_shuffle_hit, se_shuffle_miss, se_countup;

    void Init() {}
    void PlayVoice(int /*voiceId*/) {}
    void PlayBgm() {}
    void PlayDealCard() { Play(se_dealcard); }
    void PlayDropCard() { Play(se_dropcard); }
    void PlayFxAgari() { Play(se_fx_agari); }
    void PlayFxLose() { Play(se_fx_lose); }
    void PlayFxTakeJoker() { Play(se_fx_take_joker); }
    void PlayFxGiveJoker() { Play(se_fx_give_joker); }
    void PlayFxJokerGlasses() { Play(se_fx_jokerGlasses); }
    void PlayFxShuffle() { Play(se_fx_shuffle); }
    void PlayShuffleHit() { Play(se_shuffle_hit); }
    void PlayShuffleMiss() { Play(se_shuffle_miss); }
    void PlayCountUp(float delay) { Play(se_countup, delay); }
    void StopCountUp() {
        if (AudioManager* audio = AudioManager::Instance(); audio && se_countup.clip)
            audio->StopSE(se_countup.clip);
    }

protected:
    void OnCreate() override { instance_ = RefAs<IngameSound>(); }

private:
    static void Play(const SoundClip& sound, float delay = 0) {
        if (AudioManager* audio = AudioManager::Instance(); audio && sound.clip) {
            audio->PlaySE(sound.clip, sound.loop, sound.volume, delay);
        }
    }
    static inline platform::Ref<IngameSound> instance_;
};

}  // namespace morvane::babanuki
