/*
 * Plays music on two dedicated sources and other sounds through a pool that grows on demand,
 * resolving names through maps that OnCreate fills; before that, lookups find nothing. Effect,
 * jingle and voice calls narrow down to a clip and end in PlayThroughPool, which frees, picks and
 * starts a source. OnFrame does the follow-up work: it notices that a jingle has ended and lifts
 * the mute, and it reapplies the music volume. Member voice calls are handed on to MemberVoiceSet.
 */
#include "ui/audio/AudioManager.h"

#include "platform/audio/AudioDevice.h"
#include "ui/audio/Option.h"

namespace morvane {
namespace {

// The name getter is a parameter because the two entry types keep their name in different members.
// Null entries are skipped, and "Se_Button" after "se_button" is dropped, since both give the key
// "SE_BUTTON".
template <class Entry, class NameOf>
void BuildMap(const std::vector<std::shared_ptr<Entry>>& list, NameOf nameOf,
              std::map<std::string, std::shared_ptr<Entry>>& map) {
    for (const auto& entry : list) {
        if (entry) map.emplace(AudioManager::ToUpperAscii(nameOf(*entry)), entry);  // the first one wins
    }
}

// Compares the key as given, so a caller that accepts any case must upper-case it first.
template <class Entry>
std::shared_ptr<Entry> FindIn(const std::map<std::string, std::shared_ptr<Entry>>& map,
                              const std::string& key) {
    auto it = map.find(key);
    return it == map.end() ? nullptr : it->second;
}

}  // namespace

AudioManager::AudioManager(platform::AudioDevice* device) : device_(device) {}

AudioManager::~AudioManager() = default;

std::string AudioManager::ToUpperAscii(std::string text) {
    for (char& c : text) {
        // Only a to z change, whatever the locale; other bytes, such as those of UTF-8 text, pass
        // through untouched.
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return text;
}

void AudioManager::OnCreate() {
    MakePersistent();
    if (device_) {
        // An existing source is kept, so a repeated call does not replace one that may be playing.
        if (!bgmSource) bgmSource = device_->CreateSource();
        if (!bgmSource2) bgmSource2 = device_->CreateSource();
    }
    const Option& option = Option::Instance();
    // The stored options replace the defaults of the header, and any volume set earlier.
    BGMVolume = option.bgmVolume;
    SEVolume = option.seVolume;
    VoiceVolume = option.voiceVolume;
    BuildMap(
        bgmList, [](const AudioBgmInfo& e) { return e.bgmName; }, dictBGM);
    BuildMap(
        clipsJINGLE, [](const AudioClipInfo& e) { return e.audioClipName; }, dictJINGLE);
    BuildMap(
        clipsSE, [](const AudioClipInfo& e) { return e.audioClipName; }, dictSE);
}

void AudioManager::OnFrame() {
    // A jingle has ended when no source holds its clip or the one that does is no longer playing.
    // This also covers a jingle dropped by a full pool and one stopped by StopSE: the next frame
    // unmutes the music.
    if (playingJingle) {
        platform::AudioSource* found = nullptr;
        for (auto& source : seSources) {
            if (source->Clip() == playingJingle) {
                found = source.get();
                break;
            }
        }
        if (!found || !found->IsPlaying()) {
            playingJingle = nullptr;
            muteBGM(false);
            if (found) {
                found->Stop();
                found->SetClip(nullptr);
            }
        }
    }
    // Recomputed every frame so that a change of BGMVolume reaches music already playing. With
    // BGMVolume 0.8 and an entry volume of 0.8 the sources get 0.64.
    const float volume = currentBGM ? BGMVolume * currentBGM->volume : BGMVolume;
    if (bgmSource) bgmSource->SetVolume(volume);
    if (bgmSource2) bgmSource2->SetVolume(volume);
}

// Music.

void AudioManager::PlayBGM(const std::string& name) {
    PlayBGM(FindIn(dictBGM, ToUpperAscii(name)));
}

void AudioManager::PlayBGM(const std::shared_ptr<AudioBgmInfo>& bgm) {
    // Null is what the lookup returns for an unlisted name; the current music then goes on.
    if (!bgm || bgm == currentBGM) return;
    // Recorded before the source check, so the current entry is known even without a device.
    currentBGM = bgm;
    if (!bgmSource || !bgmSource2) return;
    // Both are stopped, or the old intro could sound over the new loop.
    bgmSource->Stop();
    bgmSource2->Stop();
    const float volume = bgm->volume * BGMVolume;
    // An entry without a loop leaves silence, even when it has an intro.
    if (!bgm->loopClip) return;
    bgmSource->SetVolume(volume);
    bgmSource->SetLoop(true);
    bgmSource->SetClip(bgm->loopClip);
    if (bgm->introClip) {
        bgmSource2->SetVolume(volume);
        bgmSource2->SetLoop(false);
        bgmSource2->SetClip(bgm->introClip);
        // Both starts are taken from one reading of the audio clock, so the loop's first sample is
        // the one after the intro's last.
        const double now = device_->Time();
        bgmSource2->PlayScheduled(now);
        // The cast keeps the fraction: an intro of 72000 frames at 48000 per second starts the
        // loop 1.5 seconds after now, where integer division would give 1.
        bgmSource->PlayScheduled(now + static_cast<double>(bgm->introClip->Frames()) /
                                           bgm->introClip->SampleRate());
    } else {
        bgmSource->Play();
    }
}

void AudioManager::StopBGM() {
    for (auto* source : {bgmSource.get(), bgmSource2.get()}) {
        if (!source) continue;
        source->Stop();
        source->SetClip(nullptr);
    }
    // Forgetting the entry lets PlayBGM start the same music again.
    currentBGM = nullptr;
}

void AudioManager::PauseBGM(bool pause) {
    if (!bgmSource) return;
    for (auto* source : {bgmSource.get(), bgmSource2.get()}) {
        if (pause) {
            source->Pause();
        } else {
            source->UnPause();
        }
    }
}

void AudioManager::SetBGMTime(float seconds) {
    if (bgmSource) bgmSource->SetTime(seconds);
}

// The name is not upper-cased here, unlike in PlayBGM: "BGM_HOME" can match, "bgm_home" cannot.
std::shared_ptr<AudioBgmInfo> AudioManager::FindBGM(const std::string& name) const {
    return FindIn(dictBGM, name);
}

// Both sources are set because either the intro or the loop may be the one heard.
void AudioManager::muteBGM(bool mute) {
    if (bgmSource) bgmSource->SetMute(mute);
    if (bgmSource2) bgmSource2->SetMute(mute);
}

// Effects and voices.

void AudioManager::PlaySE(const std::string& name, float delay) {
    PlaySE(FindSEClip(name), delay);
}

// Loop flag and volume come from this entry even when its clip is borrowed from another one.
void AudioManager::PlaySE(const std::shared_ptr<AudioClipInfo>& info, float delay) {
    if (!info) return;
    if (auto clip = ClipOf(info)) PlaySE(clip, info->loop, info->volume, delay);
}

void AudioManager::PlaySE(const std::shared_ptr<platform::AudioClip>& clip, bool loop, float volume,
                          float delay) {
    // The product is fixed when the sound starts; a later change of SEVolume affects only later
    // plays.
    PlayThroughPool(clip, loop, SEVolume * volume, delay);
}

void AudioManager::PlayVoice(const std::shared_ptr<platform::AudioClip>& clip, bool loop, float volume,
                             float delay) {
    PlayThroughPool(clip, loop, VoiceVolume * volume, delay);
}

void AudioManager::PlayThroughPool(const std::shared_ptr<platform::AudioClip>& clip, bool loop, float volume,
                                   float delay) {
    if (!clip) return;
    // Must come before the choice of a source: it frees the one playing this clip, so a restart
    // works even in a full pool. It also clears idle sources still holding the clip, so OnFrame
    // cannot mistake one of them for the playing jingle.
    StopSE(clip);
    platform::AudioSource* source = ChooseSource();
    if (!source) return;
    source->SetClip(clip);
    source->SetLoop(loop);
    source->SetVolume(volume);
    if (delay > 0) {
        source->PlayDelayed(delay);
    } else {
        source->Play();
    }
}

// Reuses the first idle source and creates one only when none is idle. With MaxSEChannel 10 and
// ten sources busy it returns null, and the caller drops the sound.
platform::AudioSource* AudioManager::ChooseSource() {
    if (!device_) return nullptr;
    for (auto& source : seSources) {
        if (!source->IsPlaying()) return source.get();
    }
    // The size is cast to int so that a negative limit means no new sources rather than a huge
    // unsigned number. Lowering the limit later does not retire existing sources.
    if (static_cast<int>(seSources.size()) >= MaxSEChannel) return nullptr;
    seSources.push_back(device_->CreateSource());
    return seSources.back().get();
}

// Voices and jingles stop too, as they share the pool.
void AudioManager::StopSE() {
    for (auto& source : seSources) source->Stop();
}

void AudioManager::StopSE(const std::shared_ptr<platform::AudioClip>& clip) {
    if (!clip) return;
    for (auto& source : seSources) {
        if (source->Clip() != clip) continue;
        source->Stop();
        source->SetClip(nullptr);
    }
}

void AudioManager::StopSE(const std::string& name) {
    if (name.empty()) return;
    StopSE(FindSEClip(name));
}

void AudioManager::StopSE(const std::shared_ptr<AudioClipInfo>& info) {
    if (info) StopSE(ClipOf(info));
}

void AudioManager::PauseSE(bool pause) {
    for (auto& source : seSources) {
        if (!pause) {
            source->UnPause();
        } else if (source->IsPlaying()) {
            source->Pause();
        }
    }
}

std::shared_ptr<AudioClipInfo> AudioManager::FindSEClip(const std::string& name) const {
    return FindIn(dictSE, ToUpperAscii(name));
}

// The entry must not be null. The name is followed one step only, so an entry naming itself ends
// with no clip instead of looping.
std::shared_ptr<platform::AudioClip> AudioManager::ClipOf(const std::shared_ptr<AudioClipInfo>& info) const {
    if (info->audioClip) return info->audioClip;
    auto named = FindSEClip(info->audioClipName);
    return named ? named->audioClip : nullptr;
}

bool AudioManager::IsPlaying(const std::shared_ptr<platform::AudioClip>& clip) const {
    if (!clip) return false;
    for (const auto* source : {bgmSource.get(), bgmSource2.get()}) {
        if (source && source->IsPlaying() && source->Clip() == clip) return true;
    }
    for (const auto& source : seSources) {
        if (source->IsPlaying() && source->Clip() == clip) return true;
    }
    return false;
}

// The name is looked up among the effects only, not among music or jingles.
bool AudioManager::IsPlaying(const std::string& name) const {
    return IsPlaying(FindSEClip(name));
}

bool AudioManager::IsPlaying(const std::shared_ptr<AudioClipInfo>& info) const {
    return info && IsPlaying(ClipOf(info));
}

bool AudioManager::IsPlayingSE(const std::string& name) const {
    return IsPlaying(FindSEClip(name));
}

// Standard sounds.

void AudioManager::PlayButtonSE() {
    if (AudioManager* self = Instance()) self->PlayStandard(self->seButton);
}

void AudioManager::PlayCancelSE() {
    if (AudioManager* self = Instance()) self->PlayStandard(self->seCancel);
}

void AudioManager::PlayErrorSE() {
    if (AudioManager* self = Instance()) self->PlayStandard(self->seError);
}

// The sound's volume is passed on unscaled because PlaySE multiplies it by SEVolume.
void AudioManager::PlayStandard(const SoundClip& sound) {
    PlaySE(sound.clip, sound.loop, sound.volume, 0);
}

// Jingles.

void AudioManager::PlayJingle(const std::string& name, float /*volume*/) {
    PlayJingle(FindIn(dictJINGLE, ToUpperAscii(name)));
}

void AudioManager::PlayJingle(const std::shared_ptr<AudioClipInfo>& info) {
    // Takes the entry's own clip; unlike effects, a jingle does not borrow one through its name.
    if (info) PlayJingle(info->audioClip, info->volume);
}

void AudioManager::PlayJingle(const std::shared_ptr<platform::AudioClip>& clip, float volume) {
    // Without a clip nothing would ever unmute the music.
    if (!clip) return;
    playingJingle = clip;
    muteBGM(true);
    PlaySE(clip, false, volume, 0);
}

void AudioManager::StopJingle() {
    if (!playingJingle) return;
    // The clip is passed by reference to the member, so it must be stopped before the member is
    // cleared.
    StopSE(playingJingle);
    playingJingle = nullptr;
    muteBGM(false);
}

std::shared_ptr<AudioClipInfo> AudioManager::FindJingleClip(const std::string& name) const {
    return FindIn(dictJINGLE, name);
}

// Member voices.

void AudioManager::LoadMemberVoice(int memberId) {
    if (memberVoiceSet && memberVoiceSet->memberId == memberId) return;
    // The previous member's lines are released before the new ones are loaded.
    UnLoad();
    memberVoiceSet = MemberVoiceSet::Create(memberId);
    memberVoiceSet->LoadClip_Out();
}

void AudioManager::UnLoad() {
    if (memberVoiceSet) memberVoiceSet->Unload();
    memberVoiceSet = nullptr;
}

void AudioManager::PlayMemberVoice(int no) {
    if (memberVoiceSet) memberVoiceSet->Play(no);
}

void AudioManager::StopMemberVoice() {
    if (memberVoiceSet) memberVoiceSet->Stop();
}

void AudioManager::LoadMemberVoiceOnce(int memberId, int no, MemberVoiceSet::VoiceType type,
                                       MemberVoiceSet::OnClipLoaded onClipLoaded) {
    if (onClipLoaded)
        MemberVoiceSet::LoadMemberVoiceClip(memberId, MemberVoiceSet::VoiceKey(no), type,
                                            std::move(onClipLoaded));
}

void AudioManager::LoadMemberVoiceOnce(int memberId, int no, MemberVoiceSet::VoiceType type,
                                       platform::Ref<platform::SceneObject> receiver,
                                       MemberVoiceSet::OnClipLoaded onClipLoaded) {
    if (!onClipLoaded) return;
    MemberVoiceSet::LoadMemberVoiceClip(
        memberId, MemberVoiceSet::VoiceKey(no), type,
        [receiver, onClipLoaded = std::move(onClipLoaded)](std::shared_ptr<platform::AudioClip> clip,
                                                           std::string bundleName) {
            // Tested when the line arrives, not when it is requested, since the receiver may be
            // destroyed in between.
            if (receiver) {
                onClipLoaded(std::move(clip), std::move(bundleName));
            } else {
                UnloadMemberVoiceOnce(bundleName);
            }
        });
}

// VoiceVolume stays as it is. Music follows on the next frame, while effects already playing keep
// their volume.
void AudioManager::SetVolume(float volume) {
    BGMVolume = volume;
    SEVolume = volume;
}

}  // namespace morvane
