/*
 * Loads the face icons, stamps and guide pictures a match needs and keeps them for lookup by id or
 * index. Each load that starts raises loadingCnt and its callback lowers it, on failure too, so 0
 * means nothing is pending. The getters can be called at any time and return a default or null for
 * a picture that has not arrived.
 */
#include "match/ingame/IngameAssetsBase.h"

#include <cstdio>

#include "core/GameData.h"
#include "platform/render/Sprite.h"
#include "ui/content/AssetBundleManager.h"
#include "ui/content/BundleManager.h"
#include "ui/content/LocalContent.h"
#include "ui/widgets/IconManager.h"

namespace morvane {
namespace {

constexpr const char* kStampBundle = "iconshutamp";

std::shared_ptr<platform::Sprite> Picture(const DownloadedAssetBundle& bundle, const std::string& name) {
    if (!bundle.assetBundle) return nullptr;
    const auto asset = bundle.assetBundle->LoadAsset(name, platform::AssetType::Sprite);
    return asset ? LocalContent::SpriteFromAsset(*asset) : nullptr;
}

// The bundle goes back without unloading what was taken from it: the pictures stay for the match.
void Release(const std::string& bundleName) {
    if (AssetBundleManager* bundles = AssetBundleManager::Instance())
        bundles->UnloadAssetBundle(bundleName, false);
}

}  // namespace

IngameAssetsBase::~IngameAssetsBase() {
    // Cleared only if it still points here, so a newer instance that has taken over stays
    // registered.
    if (instance_ == this) instance_ = nullptr;
}

void IngameAssetsBase::OnDestroyed() {
    if (instance_ == this) instance_ = nullptr;
}

std::string IngameAssetsBase::ShutampName(int stampId) {
    char name[32];
    // The id is padded to eight digits: 12 gives "icon_shutamp_00000012". Even the longest int
    // fits in the 32 characters.
    std::snprintf(name, sizeof name, "icon_shutamp_%08d", stampId);
    return name;
}

void IngameAssetsBase::LoadIconFace(int iconId) {
    if (iconId == 0 || spriteIconFaces.count(iconId) != 0) return;
    // The null entry marks the id as requested, so a repeated call starts no second load, either
    // while the first is running or after it failed.
    spriteIconFaces[iconId] = nullptr;
    ++loadingCnt;
    platform::Ref<IngameAssetsBase> self = RefAs<IngameAssetsBase>();
    IconManager::GetPlayerIcon(iconId, [self, iconId](std::shared_ptr<platform::Sprite> sprite) {
        IngameAssetsBase* me = self.Get();
        if (!me) return;
        --me->loadingCnt;
        me->spriteIconFaces[iconId] = std::move(sprite);
    });
}

std::shared_ptr<platform::Sprite> IngameAssetsBase::GetIconFace(int iconId) const {
    const auto found = spriteIconFaces.find(iconId);
    // An id that was never requested, is still loading or came back empty gets the default face.
    return found != spriteIconFaces.end() && found->second ? found->second : spriteIconFaceDefault;
}

void IngameAssetsBase::LoadStamp(const std::vector<int>& stampIds) {
    BundleManager* bundles = BundleManager::Instance();
    if (!GameData::Instance().enableDownloadBundle || !bundles) return;
    ++loadingCnt;
    platform::Ref<IngameAssetsBase> self = RefAs<IngameAssetsBase>();
    bundles->LoadAssetBundle(kStampBundle, [self, stampIds](std::shared_ptr<DownloadedAssetBundle> bundle) {
        IngameAssetsBase* me = self.Get();
        if (!me) return;
        --me->loadingCnt;
        if (!bundle) return;
        for (int id : stampIds) {
            // Pictures already held are kept. One missing from the bundle is stored as null, which
            // GetShutamp returns just as it does for an unknown id.
            if (me->spriteShutamp.count(id) == 0) me->spriteShutamp[id] = Picture(*bundle, ShutampName(id));
        }
        // Runs after the loop because the pictures are read from the bundle there.
        Release(kStampBundle);
    });
}

std::shared_ptr<platform::Sprite> IngameAssetsBase::GetShutamp(int stampId) const {
    const auto found = spriteShutamp.find(stampId);
    return found != spriteShutamp.end() ? found->second : nullptr;
}

void IngameAssetsBase::LoadGuideAsset(int memberId) {
    BundleManager* bundles = BundleManager::Instance();
    if (!GameData::Instance().enableDownloadBundle || !bundles) return;
    ++loadingCnt;
    const std::string bundleName = "guidemember" + std::to_string(memberId);
    platform::Ref<IngameAssetsBase> self = RefAs<IngameAssetsBase>();
    bundles->LoadAssetBundle(
        bundleName, [self, memberId, bundleName](std::shared_ptr<DownloadedAssetBundle> bundle) {
            IngameAssetsBase* me = self.Get();
            if (!me) return;
            --me->loadingCnt;
            if (!bundle) return;
            // Replaces the whole set, so only the guide member whose load finished last is held.
            me->guideSprite.assign(guideSpritePrefix.size(), nullptr);
            for (size_t k = 0; k < guideSpritePrefix.size(); ++k) {
                me->guideSprite[k] = Picture(
                    *bundle, std::string("guide_") + guideSpritePrefix[k] + "_" + std::to_string(memberId));
            }
            Release(bundleName);
        });
}

std::shared_ptr<platform::Sprite> IngameAssetsBase::GetGuideSprite(int index) const {
    if (guideSprite.empty()) return nullptr;
    // Indexes 1 to 4 map to positions 0 to 3, and anything else falls back to the first picture: 3
    // gives position 2, while 0 and 5 give position 0.
    const size_t at = index >= 1 && index <= 4 ? static_cast<size_t>(index - 1) : 0;
    return at < guideSprite.size() ? guideSprite[at] : nullptr;
}

}  // namespace morvane
