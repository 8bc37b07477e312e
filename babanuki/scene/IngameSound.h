#pragma once

#include <memory>

#include "match/ingame/IngameSoundBase.h"
#include "ui/audio/AudioManager.h"
#include "ui/audio/MemberVoiceSet.h"

namespace morvane::babanuki {

// The sounds of the Old Maid table, one instance per scene: the match music, the table sounds and the
// guide member's in-match voice lines. A sound that is not set plays nothing. The voice set never
// outlives the scene: it is released on Init and when the object is destroyed.
class IngameSound : public IngameSoundBase {
public:
    // The opening line, spoken by the favourite member of the out-game screens.
    static constexpr int kOpeningVoice = 11004;

    using IngameSoundBase::IngameSoundBase;

    static IngameSound* Instance() { return instance_.Get(); }

    std::shared_ptr<MemberVoiceSet> voiceSet;
    std::shared_ptr<AudioBgmInfo> bgm1;
    SoundClip se_dealcard, se_dropcard, se_fx_agari, se_fx_lose, se_fx_take_joker, se_fx_give_joker,
        se_fx_jokerGlasses, se_fx_shuffle, se_shuffle_hit, se_shuffle_miss;

    // Loads the guide member's in-match extra lines when the match has a local seat and a guide member.
    void Init();
    void PlayVoice(int voiceId);
    void PlayBgm();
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

protected:
    void OnCreate() override;
    void Release() override;

private:
    static void Play(const SoundClip& sound);
    static inline platform::Ref<IngameSound> instance_;
};

}  // namespace morvane::babanuki
