/*
 * Loads one voice set per seat from the favourite members at the table and plays lines and music,
 * doing nothing where a set, a track or the audio manager is missing. The seats must be built
 * before Init reads them.
 */
#include "mahjong/match/scene/IngameSound.h"

#include "mahjong/rules/FieldData.h"
#include "mahjong/rules/Player.h"

namespace morvane::mahjong {

void IngameSound::OnCreate() {
    IngameSoundBase::OnCreate();
    instance_ = RefAs<IngameSound>();
}

void IngameSound::Init() {
    // Drops the sets of an earlier Init, so a seat that now has no member keeps no old voice.
    Release();
    const FieldData& field = FieldData::Current();
    for (int seat = 0; seat < 4; ++seat) {
        const Player* player = field.player(seat);
        if (!player || player->oshiMemberId == 0) continue;
        auto set = MemberVoiceSet::Create(player->oshiMemberId);
        set->LoadClip_In();
        if (seat == field.myPlayerIndex) set->LoadClip_InEx();
        voiceSet[static_cast<size_t>(seat)] = std::move(set);
    }
}

void IngameSound::Release() {
    for (auto& set : voiceSet) {
        if (set) set->Unload();
        set.reset();
    }
}

MemberVoiceSet* IngameSound::GetVoiceSet(int seat) const {
    return seat >= 0 && seat < 4 ? voiceSet[static_cast<size_t>(seat)].get() : nullptr;
}

void IngameSound::PlayVoice(int seat, int voiceNo) {
    if (MemberVoiceSet* set = GetVoiceSet(seat)) set->Play(voiceNo);
}

void IngameSound::PlayBgm(const std::shared_ptr<AudioBgmInfo>& bgm) {
    AudioManager* audio = AudioManager::Instance();
    if (audio && bgm) audio->PlayBGM(bgm);
}

}  // namespace morvane::mahjong
