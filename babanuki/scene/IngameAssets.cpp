#include "babanuki/scene/IngameAssets.h"

#include <cstdio>

#include "babanuki/model/Game.h"
#include "babanuki/model/Player.h"
#include "core/GameData.h"
#include "platform/content/ContentBundle.h"
#include "ui/content/AssetBundleManager.h"
#include "ui/content/BundleManager.h"
#include "ui/content/LocalContent.h"
#include "ui/widgets/Common_Card_Base.h"
#include "ui/widgets/IconManager.h"

namespace morvane::babanuki {

namespace {

std::shared_ptr<platform::Sprite> SpriteOf(platform::ContentBundle& bundle, const std::string& name) {
    const auto asset = bundle.LoadAsset(name, platform::AssetType::Sprite);
    return asset ? LocalContent::SpriteFromAsset(*asset) : nullptr;
}

}  // namespace

std::string IngameAssets::ShutampAssetName(int32_t stampId) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%08d", static_cast<int>(stampId));
    return std::string("icon_shutamp_") + digits;
}

void IngameAssets::Init() {
    const Game& game = Game::Instance();
    for (const auto& player : game.players) {
        if (!player) continue;
        LoadIconFace(player->iconId);
        if (player->oshiCardId != 0)
            Common_Card_Base::CacheCardImage(player->oshiCardId, Common_Card_Base::card_small);
    }
    LoadMemberAsset(game.guideMemberId);
    LoadGuideAsset(game.guideMemberId);
    if (!game.stampList.empty()) LoadStamp(game.stampList);
}

void IngameAssets::LoadIconFace(int32_t iconId) {
    if (iconId == 0 || spriteIconFaces_.count(iconId)) return;
    spriteIconFaces_[iconId] = nullptr;
    ++loadingCnt_;
    const auto self = RefAs<IngameAssets>();
    IconManager::GetPlayerIcon(iconId, [self, iconId](std::shared_ptr<platform::Sprite> sprite) {
        if (IngameAssets* assets = self.Get()) {
            --assets->loadingCnt_;
            assets->spriteIconFaces_[iconId] = std::move(sprite);
        }
    });
}

std::shared_ptr<platform::Sprite> IngameAssets::GetIconFace(int32_t iconId) const {
    const auto it = spriteIconFaces_.find(iconId);
    return it != spriteIconFaces_.end() && it->second ? it->second : spriteIconFaceDefault;
}

void IngameAssets::LoadBundle(const std::string& bundleName,
                              std::function<void(IngameAssets&, platform::ContentBundle&)> take) {
    BundleManager* bundles = BundleManager::Instance();
    if (!GameData::Instance().enableDownloadBundle || !bundles) return;
    ++loadingCnt_;
    const auto self = RefAs<IngameAssets>();
    bundles->LoadAssetBundle(bundleName, [self, bundleName, take = std::move(take)](
                                             std::shared_ptr<DownloadedAssetBundle> loaded) {
        IngameAssets* assets = self.Get();
        if (assets) --assets->loadingCnt_;
        if (!loaded) return;
        if (assets && loaded->assetBundle) take(*assets, *loaded->assetBundle);
        if (AssetBundleManager* store = AssetBundleManager::Instance())
            store->UnloadAssetBundle(bundleName, false);
    });
}

void IngameAssets::LoadStamp(const std::vector<int32_t>& stampIds) {
    LoadBundle("iconshutamp", [stampIds](IngameAssets& assets, platform::ContentBundle& bundle) {
        for (const int32_t id : stampIds) {
            if (!assets.spriteShutamp_.count(id))
                assets.spriteShutamp_[id] = SpriteOf(bundle, ShutampAssetName(id));
        }
    });
}

std::shared_ptr<platform::Sprite> IngameAssets::GetShutamp(int32_t stampId) const {
    const auto it = spriteShutamp_.find(stampId);
    return it == spriteShutamp_.end() ? nullptr : it->second;
}

void IngameAssets::LoadGuideAsset(int32_t memberId) {
    LoadBundle("guidemember" + std::to_string(memberId), [memberId](IngameAssets& assets,
                                                                    platform::ContentBundle& bundle) {
        for (size_t k = 0; k < guideSpritePrefix.size(); ++k) {
            assets.guideSprite_[k] = SpriteOf(
                bundle, std::string("guide_") + guideSpritePrefix[k] + "_" + std::to_string(memberId));
        }
    });
}

std::shared_ptr<platform::Sprite> IngameAssets::GetGuideSprite(int32_t index) const {
    return guideSprite_[index >= 1 && index <= 4 ? index - 1 : 0];
}

void IngameAssets::LoadMemberAsset(int32_t memberId) {
    const std::string id = std::to_string(memberId);
    LoadBundle("fxmember" + id, [id](IngameAssets& assets, platform::ContentBundle& bundle) {
        assets.cutinAgari = SpriteOf(bundle, "cutin_ron02_" + id);
        assets.cutinShuffle = SpriteOf(bundle, "cutin_naki_" + id);
    });
}

}  // namespace morvane::babanuki
