/*
 * Plays the table's sounds through the AudioManager singleton and the voice lines through a voice
 * set that Init creates for the guide member.
 */
#include "babanuki/scene/IngameSound.h"

#include "babanuki/model/Game.h"

namespace morvane::babanuki {

void IngameSound::OnCreate() {
    IngameSoundBase::OnCreate();
    instance_ = RefAs<IngameSound>();
}

void IngameSound::Init() {
    // Comes before the early return, so a match without a local seat or guide member keeps no
    // earlier set.
    Release();
    const Game& game = Game::Instance();
    if (!game.MyPlayer() || game.guideMemberId == 0) return;
    voiceSet = MemberVoiceSet::Create(game.guideMemberId);
    voiceSet->LoadClip_InEx();
}

void IngameSound::Release() {
    if (voiceSet) voiceSet->Unload();
    voiceSet.reset();
}

void IngameSound::PlayVoice(int voiceId) {
    // The opening line bypasses voiceSet, so it can play when no set is loaded.
    if (voiceId == kOpeningVoice) {
        if (AudioManager* audio = AudioManager::Instance()) audio->PlayMemberVoice(voiceId);
    } else if (voiceSet) {
        voiceSet->Play(voiceId);
    }
}

void IngameSound::PlayBgm() {
    AudioManager* audio = AudioManager::Instance();
    if (audio && bgm1) audio->PlayBGM(bgm1);
}

void IngameSound::Play(const SoundClip& sound) {
    if (AudioManager* audio = AudioManager::Instance(); audio && sound.clip) {
        audio->PlaySE(sound.clip, sound.loop, sound.volume, 0);
    }
}

}  // namespace morvane::babanuki
