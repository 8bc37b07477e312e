/*
 * Gathers the pictures a match needs: Init walks the seats held by the Game singleton, then asks
 * for the guide member's pictures and the stamps. The cut-in bundle arrives through a callback,
 * and loadingCnt is raised on the request and lowered in that callback. Requested stamp ids are
 * remembered, so a later lookup can tell a stamp whose picture is missing from an id that was not
 * asked for.
 */
#include "babanuki/scene/IngameAssets.h"

#include <algorithm>

#include "babanuki/model/Game.h"
#include "babanuki/model/Player.h"
#include "core/GameData.h"
#include "platform/content/ContentBundle.h"
#include "ui/content/AssetBundleManager.h"
#include "ui/content/BundleManager.h"
#include "ui/content/LocalContent.h"
#include "ui/widgets/Common_Card_Base.h"

namespace morvane::babanuki {

namespace {

std::shared_ptr<platform::Sprite> SpriteOf(platform::ContentBundle& bundle, const std::string& name) {
    const auto asset = bundle.LoadAsset(name, platform::AssetType::Sprite);
    return asset ? LocalContent::SpriteFromAsset(*asset) : nullptr;
}

}  // namespace

void IngameAssets::Init() {
    const Game& game = Game::Instance();
    for (const auto& player : game.players) {
        if (!player) continue;
        LoadIconFace(player->iconId);
        // 0 stands for no favourite card, so nothing is cached for that seat.
        if (player->oshiCardId != 0)
            Common_Card_Base::CacheCardImage(player->oshiCardId, Common_Card_Base::card_small);
    }
    LoadMemberAsset(game.guideMemberId);
    LoadGuideAsset(game.guideMemberId);
    // The match's stamps, and the local player's own for the panel (online the server lists the table's).
    std::vector<int> stamps(game.stampList.begin(), game.stampList.end());
    // Adds the local deck without repeats: match stamps 5, 8 and a deck of 8, 0, 9 give 5, 8, 9.
    for (const int32_t id : GameData::Instance().shutampDeck) {
        if (id != 0 && std::find(stamps.begin(), stamps.end(), id) == stamps.end()) stamps.push_back(id);
    }
    if (!stamps.empty()) LoadStamp(stamps);
}

void IngameAssets::LoadStamp(const std::vector<int>& stampIds) {
    // Recorded before the base load, so the placeholder is available even if that load brings no
    // picture.
    for (const int id : stampIds) {
        if (id != 0) matchStamps_.insert(id);
    }
    IngameAssetsBase::LoadStamp(stampIds);
}

std::shared_ptr<platform::Sprite> IngameAssets::GetShutamp(int stampId) const {
    if (auto picture = IngameAssetsBase::GetShutamp(stampId)) return picture;
    return matchStamps_.count(stampId) != 0 ? spriteShutampDefault : nullptr;
}

void IngameAssets::LoadMemberAsset(int32_t memberId) {
    BundleManager* bundles = BundleManager::Instance();
    if (!GameData::Instance().enableDownloadBundle || !bundles) return;
    // Counted before the request, so the callback has a count to lower however soon it runs.
    ++loadingCnt;
    const std::string id = std::to_string(memberId);
    const std::string bundleName = "fxmember" + id;
    const auto self = RefAs<IngameAssets>();
    bundles->LoadAssetBundle(bundleName,
                             [self, id, bundleName](std::shared_ptr<DownloadedAssetBundle> loaded) {
                                 // The scene may be gone when the bundle arrives; the Ref then
                                 // yields null and nothing is touched.
                                 IngameAssets* assets = self.Get();
                                 if (!assets) return;
                                 // Lowered before the result is checked, so a failed load also
                                 // stops counting as pending.
                                 --assets->loadingCnt;
                                 if (!loaded || !loaded->assetBundle) return;
                                 assets->cutinAgari = SpriteOf(*loaded->assetBundle, "cutin_ron02_" + id);
                                 assets->cutinShuffle = SpriteOf(*loaded->assetBundle, "cutin_naki_" + id);
                                 if (AssetBundleManager* store = AssetBundleManager::Instance())
                                     store->UnloadAssetBundle(bundleName, false);
                             });
}

}  // namespace morvane::babanuki
