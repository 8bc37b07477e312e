#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/runtime/SingleInstance.h"
#include "platform/runtime/Template.h"
#include "ui/audio/AudioBgmInfo.h"
#include "ui/audio/AudioClipInfo.h"
#include "ui/audio/MemberVoiceSet.h"
#include "ui/audio/SoundClip.h"

namespace platform {
class AudioDevice;
}

namespace morvane {

// The single sound service of the process; it survives scene loads.
//
// Music plays through two sources of its own, so that an intro is followed by its loop on the exact
// sample (the loop is scheduled on the audio clock). Effects, voices and jingles share one pool of at
// most MaxSEChannel sources: a clip never plays on two sources at once (a new play stops the old one),
// and a sound beyond a full pool is dropped. A jingle mutes the music until it has ended.
//
// Sounds are found by name in three maps built once at creation from the scene data lists (bgmList,
// clipsJINGLE, clipsSE; set them before OnCreate, as a template does), keyed by the ASCII upper-cased
// name, the first entry of a name winning. Unlisted names and missing clips are ignored. Without a
// device nothing is heard and nothing fails. Main thread only.
class AudioManager : public platform::SingleInstance<AudioManager> {
public:
    explicit AudioManager(platform::AudioDevice* device = nullptr);
    ~AudioManager() override;

    float BGMVolume = 0.8f;
    float SEVolume = 0.8f;
    float VoiceVolume = 0.8f;
    int MaxSEChannel = 10;
    SoundClip seButton;
    SoundClip seCancel;
    SoundClip seError;
    std::vector<std::shared_ptr<AudioBgmInfo>> bgmList;
    std::vector<std::shared_ptr<AudioClipInfo>> clipsJINGLE;
    std::vector<std::shared_ptr<AudioClipInfo>> clipsSE;
    std::shared_ptr<AudioBgmInfo> currentBGM;
    std::shared_ptr<platform::AudioClip> playingJingle;
    // The current member's out-game voice lines.
    std::shared_ptr<MemberVoiceSet> memberVoiceSet;

    // Music.
    void PlayBGM(const std::string& name);
    // Nothing for the entry already playing: the music goes on rather than restarting.
    void PlayBGM(const std::shared_ptr<AudioBgmInfo>& bgm);
    void StopBGM();
    void PauseBGM(bool pause);
    // The play position of the loop source, in seconds.
    void SetBGMTime(float seconds);
    // The entry under exactly this key (keys are upper-cased), or none.
    std::shared_ptr<AudioBgmInfo> FindBGM(const std::string& name) const;
    void muteBGM(bool mute);

    // Effects. The volume is SEVolume x volume; a delay > 0 starts the sound that many seconds later.
    void PlaySE(const std::string& name, float delay = 0);
    void PlaySE(const std::shared_ptr<AudioClipInfo>& info, float delay = 0);
    void PlaySE(const std::shared_ptr<platform::AudioClip>& clip, bool loop, float volume, float delay);
    // Stops every pool source, keeping their clips.
    void StopSE();
    // Stops every pool source that holds the clip and clears its clip.
    void StopSE(const std::shared_ptr<platform::AudioClip>& clip);
    void StopSE(const std::string& name);
    void StopSE(const std::shared_ptr<AudioClipInfo>& info);
    void PauseSE(bool pause);
    // The effect entry under the upper-cased name, or none.
    std::shared_ptr<AudioClipInfo> FindSEClip(const std::string& name) const;
    // True while a music source or a pool source plays the clip.
    bool IsPlaying(const std::shared_ptr<platform::AudioClip>& clip) const;
    bool IsPlaying(const std::string& name) const;
    bool IsPlaying(const std::shared_ptr<AudioClipInfo>& info) const;
    bool IsPlayingSE(const std::string& name) const;

    // The standard sounds of the current service, at once with their own loop flag and volume (not
    // squared); nothing when the sound or the service is missing.
    static void PlayButtonSE();
    static void PlayCancelSE();
    static void PlayErrorSE();

    // Voices: through the pool at VoiceVolume x volume.
    void PlayVoice(const std::shared_ptr<platform::AudioClip>& clip, bool loop, float volume, float delay);
    void StopVoice(const std::shared_ptr<platform::AudioClip>& clip) { StopSE(clip); }

    // Jingles: the music is muted until the jingle ends. The named form plays the entry at the entry's
    // own volume (the volume argument is not used).
    void PlayJingle(const std::string& name, float volume = 1);
    void PlayJingle(const std::shared_ptr<platform::AudioClip>& clip, float volume);
    void PlayJingle(const std::shared_ptr<AudioClipInfo>& info);
    void StopJingle();
    // The jingle entry under exactly this key, or none.
    std::shared_ptr<AudioClipInfo> FindJingleClip(const std::string& name) const;

    // Sets BGMVolume and SEVolume.
    void SetVolume(float volume);
    void SetBGMVolume(float volume) { BGMVolume = volume; }
    void SetSEVolume(float volume) { SEVolume = volume; }
    void SetVoiceVolume(float volume) { VoiceVolume = volume; }

    // Member voices. Makes that member's out-game lines current (nothing when they already are).
    void LoadMemberVoice(int memberId);
    // Releases the current member's lines (before a content update).
    void UnLoad();
    void UnoadMemberVoice() { UnLoad(); }
    // Line "{no:D5}" of the current member; nothing without a current member.
    void PlayMemberVoice(int no);
    void StopMemberVoice();
    // One line on demand: the callback gets (clip or null, bundle name) and holds the bundle, which it
    // gives back with UnloadMemberVoiceOnce. Bound to a receiver, it runs only while the receiver
    // lives; a line arriving for a destroyed receiver gives its bundle back at once. Without a callback
    // nothing happens; without the bundle the callback is not called.
    void LoadMemberVoiceOnce(int memberId, int no, MemberVoiceSet::VoiceType type,
                             MemberVoiceSet::OnClipLoaded onClipLoaded);
    void LoadMemberVoiceOnce(int memberId, int no, MemberVoiceSet::VoiceType type,
                             platform::Ref<platform::SceneObject> receiver,
                             MemberVoiceSet::OnClipLoaded onClipLoaded);
    static void UnloadMemberVoiceOnce(const std::string& bundleName) { MemberVoiceSet::Unload(bundleName); }

    // For tests and the options screen: the pool as it stands (it never shrinks).
    size_t SourceCount() const { return seSources.size(); }
    const platform::AudioSource* BgmSource() const { return bgmSource.get(); }
    const platform::AudioSource* BgmIntroSource() const { return bgmSource2.get(); }

    static std::string ToUpperAscii(std::string text);

    // The service with the packaged placeholder sounds as its scene data (music, jingles, effects and
    // the standard sounds), read through LocalContent.
    static platform::Template Standard(platform::AudioDevice* device);

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void PlayStandard(const SoundClip& sound);
    void PlayThroughPool(const std::shared_ptr<platform::AudioClip>& clip, bool loop, float volume,
                         float delay);
    platform::AudioSource* ChooseSource();
    // The clip of an entry, or of the effect entry its name points to.
    std::shared_ptr<platform::AudioClip> ClipOf(const std::shared_ptr<AudioClipInfo>& info) const;

    platform::AudioDevice* device_;
    std::unique_ptr<platform::AudioSource> bgmSource;   // the loop
    std::unique_ptr<platform::AudioSource> bgmSource2;  // the intro
    std::vector<std::unique_ptr<platform::AudioSource>> seSources;
    std::map<std::string, std::shared_ptr<AudioBgmInfo>> dictBGM;
    std::map<std::string, std::shared_ptr<AudioClipInfo>> dictJINGLE;
    std::map<std::string, std::shared_ptr<AudioClipInfo>> dictSE;
};

}  // namespace morvane
