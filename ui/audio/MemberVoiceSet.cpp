/*
 * Turns a member number and a kind of line into bundle and asset names, fetches the bundles
 * through BundleManager and plays the clips found in them through AudioManager. LoadKind starts a
 * request, its callback hands the arrived bundle to AddLines, and AddLines fills the map that Play
 * and GetClip read. Each bundle taken in is recorded by name so that Unload can give it back. The
 * on-demand loaders at the end share the naming helpers but touch no set.
 */
#include "ui/audio/MemberVoiceSet.h"

#include <cstdio>

#include "ui/audio/AudioManager.h"
#include "ui/content/BundleManager.h"
#include "ui/content/LocalContent.h"

namespace morvane {
namespace {

// Ids from..to inclusive, each written with five digits, appended in order.
struct IdRange {
    int from, to;
};

// Order and position follow the ranges as written: {1, 2}, {151, 183} puts 00151 at index 2 and
// 00183 at index 34.
std::vector<std::string> Ids(std::initializer_list<IdRange> ranges) {
    std::vector<std::string> ids;
    for (const IdRange& range : ranges) {
        for (int id = range.from; id <= range.to; ++id) ids.push_back(MemberVoiceSet::VoiceKey(id));
    }
    return ids;
}

// Null covers three cases alike: no asset bundle inside, no asset of that name, or an asset
// without a clip.
std::shared_ptr<platform::AudioClip> ClipOf(const DownloadedAssetBundle& bundle,
                                            const std::string& assetName) {
    if (!bundle.assetBundle) return nullptr;
    auto asset = bundle.assetBundle->LoadAsset(assetName, platform::AssetType::AudioClip);
    return asset ? asset->clip : nullptr;
}

}  // namespace

// Indexed by the VoiceType value, so the order must match the enum: 0 gives "o", 1 gives "i", 2
// gives "ex".
const std::vector<std::string> MemberVoiceSet::voiceFileTypes = {"o", "i", "ex"};
// The out-game lines: 36 ids.
const std::vector<std::string> MemberVoiceSet::outGameVoiceIds = Ids({{1, 2}, {151, 183}, {11004, 11004}});
// The in-match lines of every member: 8 ids.
const std::vector<std::string> MemberVoiceSet::inGameVoiceIds = Ids({{6, 13}});
// The further in-match lines: 152 ids.
const std::vector<std::string> MemberVoiceSet::inGameExtraVoiceIds =
    Ids({{14, 85},       {11001, 11003}, {12001, 12004}, {12101, 12104}, {13001, 13008}, {14001, 14019},
         {15001, 15001}, {16001, 16007}, {17001, 17004}, {18001, 18004}, {19001, 19004}, {20001, 20002},
         {21001, 21003}, {22001, 22001}, {23001, 23001}, {24001, 24001}, {25001, 25001}, {26001, 26001},
         {27001, 27004}, {28001, 28002}, {29001, 29006}});

std::shared_ptr<MemberVoiceSet> MemberVoiceSet::Create(int memberId) {
    return std::make_shared<MemberVoiceSet>(memberId);
}

// Five is a minimum width: 6 becomes "00006", while a six-digit id keeps all its digits. Map keys
// and the asset names of listed lines both use this text, so a change here moves both.
std::string MemberVoiceSet::VoiceKey(int voiceId) {
    char text[16];
    std::snprintf(text, sizeof text, "%05d", voiceId);
    return text;
}

// Pads to at least three digits: 7 gives "007" and 1000 stays "1000".
std::string MemberVoiceSet::MemberText(int memberId) {
    char text[16];
    std::snprintf(text, sizeof text, "%03d", memberId);
    return text;
}

// For member 7 and inGameExtra this gives "voice_zep_007_ex". The type is used as an index and
// must be one of the three enum values.
std::string MemberVoiceSet::BundleName(int memberId, VoiceType type) {
    return "voice_zep_" + MemberText(memberId) + "_" + voiceFileTypes[type];
}

// The id is inserted as given, so padding is the caller's choice.
std::string MemberVoiceSet::AssetName(int memberId, const std::string& voiceId) {
    return "zep_" + MemberText(memberId) + "_" + voiceId;
}

const std::vector<std::string>& MemberVoiceSet::VoiceIds(VoiceType type) {
    switch (type) {
        case outGame:
            return outGameVoiceIds;
        case inGame:
            return inGameVoiceIds;
        case inGameExtra:
            break;
    }
    return inGameExtraVoiceIds;
}

// The set must be owned by a shared pointer. For one on the stack weak_from_this is empty, so the
// callback would give the bundle back and never lower loadingCount.
void MemberVoiceSet::LoadKind(VoiceType type) {
    BundleManager* bundles = BundleManager::Instance();
    if (!bundles || unloaded_) return;
    // Counted before the request, so the count is right even if the callback runs inside the call.
    ++loadingCount;
    const std::string bundleName = BundleName(memberId, type);
    std::weak_ptr<MemberVoiceSet> weak = weak_from_this();
    bundles->LoadAssetBundle(bundleName,
                             [weak, type, bundleName](std::shared_ptr<DownloadedAssetBundle> bundle) {
                                 auto self = weak.lock();
                                 // Lowered before the bundle is looked at, so a failed load also
                                 // ends the wait. A count of 0 therefore means finished, not
                                 // successful.
                                 if (self) --self->loadingCount;
                                 if (!bundle) return;
                                 if (!self || self->unloaded_) {
                                     Unload(bundleName);  // nobody holds the set any more
                                     return;
                                 }
                                 self->AddLines(type, bundleName, *bundle);
                             });
}

// Needs the map to exist, which holds because the callback checks unloaded_ first. A kind loaded
// twice is recorded twice and so given back twice, while its ids keep their first entry, even a
// null one.
void MemberVoiceSet::AddLines(VoiceType type, const std::string& bundleName,
                              const DownloadedAssetBundle& bundle) {
    loadBundles.push_back(bundleName);
    for (const std::string& id : VoiceIds(type)) {
        if (!clips->count(id)) clips->emplace(id, ClipOf(bundle, AssetName(memberId, id)));
    }
}

std::shared_ptr<platform::AudioClip> MemberVoiceSet::Play(const std::string& key) {
    Stop();
    // A line that is not loaded leaves nothing playing, so nothing of the line before is answered.
    lastClip = nullptr;
    if (clips) {
        auto it = clips->find(key);
        if (it != clips->end()) {
            lastClip = it->second;
            // The clip is answered even when there is no sound service. A listed id whose asset is
            // missing hands a null clip on and answers null.
            if (AudioManager* audio = AudioManager::Instance()) audio->PlayVoice(lastClip, false, 1, 0);
        }
    }
    return lastClip;
}

// The line is stopped by its clip, and forgetting the clip makes a second Stop do nothing.
void MemberVoiceSet::Stop() {
    if (!lastClip) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->StopSE(lastClip);
    lastClip = nullptr;
}

// lastClip stays set after a line has run out, so the service has to be asked.
bool MemberVoiceSet::IsPlaying() const {
    AudioManager* audio = AudioManager::Instance();
    return lastClip && audio && audio->IsPlaying(lastClip);
}

// Null can mean an unknown id, a missing asset or an unloaded set; IsClip is true only for the
// missing asset among these.
std::shared_ptr<platform::AudioClip> MemberVoiceSet::GetClip(const std::string& key) const {
    if (!clips) return nullptr;
    auto it = clips->find(key);
    return it == clips->end() ? nullptr : it->second;
}

void MemberVoiceSet::Unload() {
    // The flag makes a bundle that arrives later go back from the callback, since it is not yet in
    // loadBundles. A second call finds no map and no names and changes nothing.
    unloaded_ = true;
    if (clips) {
        for (auto& [id, clip] : *clips) {
            if (clip) clip->Unload();
        }
        clips.reset();
    }
    for (const std::string& bundleName : loadBundles) Unload(bundleName);
    loadBundles.clear();
}

void MemberVoiceSet::Unload(const std::string& bundleName) {
    if (bundleName.empty()) return;
    if (BundleManager* bundles = BundleManager::Instance()) bundles->UnloadAssetBundle(bundleName);
}

void MemberVoiceSet::LoadMemberVoiceClip(int memberId, const std::string& voiceId, VoiceType type,
                                         OnClipLoaded onClipLoaded) {
    BundleManager* bundles = BundleManager::Instance();
    // Without a callback no request is made, as nobody would receive the bundle name needed to
    // give the bundle back.
    if (!onClipLoaded || !bundles) return;
    const std::string assetName = AssetName(memberId, voiceId);
    const std::string bundleName = BundleName(memberId, type);
    bundles->LoadAssetBundle(bundleName, [assetName, bundleName, onClipLoaded = std::move(onClipLoaded)](
                                             std::shared_ptr<DownloadedAssetBundle> bundle) {
        if (bundle) onClipLoaded(ClipOf(*bundle, assetName), bundleName);
    });
}

std::shared_ptr<platform::AudioClip> MemberVoiceSet::LoadVoiceFromAssetBundle(
    const std::shared_ptr<DownloadedAssetBundle>& bundle, int memberId, int no) {
    return bundle ? ClipOf(*bundle, AssetName(memberId, std::to_string(no))) : nullptr;
}

// Member 2 and number 10001 give "Voice/voice_zep_002/zep_002_10001". The number is not padded,
// and no bundle is involved that would have to be given back.
std::shared_ptr<platform::AudioClip> MemberVoiceSet::LoadVoiceFromResources(int memberId, int no) {
    return LocalContent::LoadClip("Voice/voice_zep_" + MemberText(memberId) + "/" +
                                  AssetName(memberId, std::to_string(no)));
}

}  // namespace morvane
