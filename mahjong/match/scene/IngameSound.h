#pragma once

#include <array>
#include <memory>

#include "match/ingame/IngameSoundBase.h"
#include "ui/audio/AudioManager.h"
#include "ui/audio/MemberVoiceSet.h"
#include "ui/audio/SoundClip.h"

namespace morvane::mahjong {

// The sounds of the mahjong table, one instance per scene: the table music, the table's effects and one
// voice set per seat, of the seat's favourite member (the local seat's with its extra lines). A sound
// that is not set and a seat without a voice set play nothing. The voice sets never outlive the match:
// they are released on Init and when the object is destroyed.
class IngameSound : public IngameSoundBase {
public:
    using IngameSoundBase::IngameSoundBase;

    static IngameSound* Instance() { return instance_.Get(); }

    std::array<std::shared_ptr<MemberVoiceSet>, 4> voiceSet;
    std::shared_ptr<AudioBgmInfo> bgmNormal, bgmReach, bgmResult;
    SoundClip se_popup, seTeban, seShipai, seHaipai, seTsumohai, seDahai, seFuro, seTaikyuoku, seEffectRon0,
        seEffectRon1, seEffectTsumo0, seEffectTsumo1;

    // A voice set for every seat of the table with a favourite member.
    void Init();
    // The line voiceNo (written as five digits: 10 is "00010") of the seat's member.
    void PlayVoice(int seat, int voiceNo);
    MemberVoiceSet* GetVoiceSet(int seat) const;

    void PlayBgmNormal() { PlayBgm(bgmNormal); }
    void PlayBgmReach() { PlayBgm(bgmReach); }
    void PlayBgmResult() { PlayBgm(bgmResult); }
    void PlayPopup() const { se_popup.Play(); }
    void PlayTeban() const { seTeban.Play(); }
    void PlayShipai() const { seShipai.Play(); }
    void PlayDahai() const { seDahai.Play(); }
    void PlayFuro() const { seFuro.Play(); }
    void PlayTaikyuoku() const { seTaikyuoku.Play(); }
    void PlayEffectRon0() const { seEffectRon0.Play(); }
    void PlayEffectRon1() const { seEffectRon1.Play(); }
    void PlayEffectTsumo0() const { seEffectTsumo0.Play(); }
    void PlayEffectTsumo1() const { seEffectTsumo1.Play(); }
    void PlayHaipai(float volume, float delay) const { seHaipai.Play(delay, volume); }
    void PlayTsumohai(float volume, float delay) const { seTsumohai.Play(delay, volume); }

protected:
    void OnCreate() override;
    void Release() override;

private:
    static void PlayBgm(const std::shared_ptr<AudioBgmInfo>& bgm);
    static inline platform::Ref<IngameSound> instance_;
};

}  // namespace morvane::mahjong
