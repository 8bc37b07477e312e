#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "ui/content/DownloadedAssetBundle.h"

namespace morvane {

// The voice lines of one member, loaded from the member's voice bundles (one per kind) into a map keyed
// by the five-digit voice id, and played through the sound service at the voice volume. A set fills as
// its bundles arrive and ends with Unload, which gives the bundles back. Held by shared pointer: a
// bundle that arrives after the set was released or unloaded is given back at once. Main thread only.
class MemberVoiceSet : public std::enable_shared_from_this<MemberVoiceSet> {
public:
    enum VoiceType { outGame = 0, inGame = 1, inGameExtra = 2 };
    using OnBundleLoaded = std::function<void(std::shared_ptr<DownloadedAssetBundle>)>;
    using OnClipLoaded = std::function<void(std::shared_ptr<platform::AudioClip>, std::string bundleName)>;

    static constexpr const char* bundleNameFormat = "voice_zep_{0}_{1}";
    static constexpr const char* voiceFileFormat = "zep_{0}_{1}";
    static constexpr const char* voiceFolderFormat = "Voice/voice_zep_{0}/";
    static const std::vector<std::string> voiceFileTypes;
    static const std::vector<std::string> outGameVoiceIds;
    static const std::vector<std::string> inGameVoiceIds;
    static const std::vector<std::string> inGameExtraVoiceIds;

    static std::shared_ptr<MemberVoiceSet> Create(int memberId);
    explicit MemberVoiceSet(int memberId) : memberId(memberId) {}

    const int memberId;
    int loadingCount = 0;
    // A listed id whose asset is missing maps to null; none once the set is unloaded.
    std::optional<std::map<std::string, std::shared_ptr<platform::AudioClip>>> clips{std::in_place};
    std::vector<std::string> loadBundles;
    std::shared_ptr<platform::AudioClip> lastClip;

    void LoadClip_Out() { LoadKind(outGame); }
    void LoadClip_In() { LoadKind(inGame); }
    void LoadClip_InEx() { LoadKind(inGameExtra); }

    // Stops the last line and plays this one; the clip played, or null when the id is not loaded.
    std::shared_ptr<platform::AudioClip> Play(const std::string& key);
    std::shared_ptr<platform::AudioClip> Play(int voiceId) { return Play(VoiceKey(voiceId)); }
    void Stop();
    bool IsPlaying() const;
    std::shared_ptr<platform::AudioClip> GetClip(const std::string& key) const;
    std::shared_ptr<platform::AudioClip> GetClip(int voiceId) const { return GetClip(VoiceKey(voiceId)); }
    bool IsClip(const std::string& key) const { return clips && clips->count(key) != 0; }
    bool IsClip(int voiceId) const { return IsClip(VoiceKey(voiceId)); }
    // Unloads every clip's audio and gives every bundle back; the set is not used afterwards.
    void Unload();

    // Gives one voice bundle back; an empty name does nothing.
    static void Unload(const std::string& bundleName);
    // One line on demand: the callback gets (clip or null, bundle name) and then holds the bundle,
    // which it gives back with Unload(bundle name). Without a bundle the callback is not called.
    static void LoadMemberVoiceClip(int memberId, const std::string& voiceId, VoiceType type,
                                    OnClipLoaded onClipLoaded);
    // The clip "zep_{member}_{no}" of a loaded bundle, or null.
    static std::shared_ptr<platform::AudioClip> LoadVoiceFromAssetBundle(
        const std::shared_ptr<DownloadedAssetBundle>& bundle, int memberId, int no);
    static std::shared_ptr<platform::AudioClip> LoadVoiceFromResources(int memberId, int no);

    // "00157" for 157.
    static std::string VoiceKey(int voiceId);
    static std::string MemberText(int memberId);
    static std::string BundleName(int memberId, VoiceType type);
    static std::string AssetName(int memberId, const std::string& voiceId);
    static const std::vector<std::string>& VoiceIds(VoiceType type);

private:
    void LoadKind(VoiceType type);
    void AddLines(VoiceType type, const std::string& bundleName, const DownloadedAssetBundle& bundle);
    bool unloaded_ = false;
};

}  // namespace morvane
