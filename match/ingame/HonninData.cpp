/*
 * Loads a member's entrance pictures and voice line from a content bundle. The constructor looks
 * up the team, LoadResource starts the load, and its callback fills the fields, while loadingCnt
 * lets isReady tell when the wait is over. UnloadResource hands the bundle back afterwards.
 */
#include "match/ingame/HonninData.h"

#include "core/GameData.h"
#include "data/MasterData.h"
#include "data/MstIdolMemberList.h"
#include "platform/content/ContentBundle.h"
#include "ui/audio/MemberVoiceSet.h"
#include "ui/content/AssetBundleManager.h"
#include "ui/content/BundleManager.h"
#include "ui/content/DownloadedAssetBundle.h"
#include "ui/content/LocalContent.h"

namespace morvane {
namespace {

std::shared_ptr<platform::Sprite> SpriteOf(platform::ContentBundle& bundle, const std::string& name) {
    const auto asset = bundle.LoadAsset(name, platform::AssetType::Sprite);
    return asset ? LocalContent::SpriteFromAsset(*asset) : nullptr;
}

}  // namespace

HonninData::HonninData(int memberId_) : memberId(memberId_) {
    const MasterData& master = MasterData::Instance();
    if (master.mstIdolMemberList) {
        if (const MstIdolMember* member = master.mstIdolMemberList->FindById(memberId))
            teamType = member->teamType;
    }
}

void HonninData::LoadResource() {
    loadingCnt = 0;
    BundleManager* bundles = BundleManager::Instance();
    // With downloads off the count stays 0, so isReady is true at once and the fields keep their
    // empty values.
    if (!GameData::Instance().enableDownloadBundle || !bundles) return;
    loadingCnt = 1;
    const std::string name = BundleName(memberId);
    // The object must be owned by a shared_ptr, or this pointer is empty and the callback treats
    // the entrance as gone. Being weak, it does not keep the entrance alive during the load.
    const std::weak_ptr<HonninData> self = weak_from_this();
    bundles->LoadAssetBundle(name, [self, name](std::shared_ptr<DownloadedAssetBundle> loaded) {
        const std::shared_ptr<HonninData> data = self.lock();
        if (!data) {
            // The entrance is gone: the reference the load took goes back.
            AssetBundleManager* manager = AssetBundleManager::Instance();
            if (loaded && manager) manager->UnloadAssetBundle(name, false);
            return;
        }
        // Lowered before the result is checked, so a failed load also ends the wait.
        --data->loadingCnt;
        if (!loaded || !loaded->assetBundle) return;
        // Recorded only once a bundle has arrived; UnloadResource relies on this to give back just
        // what was taken.
        data->assetBundleName = name;
        const std::string id = std::to_string(data->memberId);
        platform::ContentBundle& bundle = *loaded->assetBundle;
        data->sprite_member = SpriteOf(bundle, "fx_honnin_member_" + id);
        data->sprite_member_ef = SpriteOf(bundle, "fx_honnin_member_ef_" + id);
        data->sprite_member_tx = SpriteOf(bundle, "fx_honnin_tx_" + id);
        data->voice =
            SoundClip{MemberVoiceSet::LoadVoiceFromAssetBundle(loaded, data->memberId, kVoiceNo), 1, false};
    });
}

void HonninData::UnloadResource() {
    if (assetBundleName.empty()) return;
    if (AssetBundleManager* manager = AssetBundleManager::Instance())
        manager->UnloadAssetBundle(assetBundleName, false);
    // Clearing the name makes a second call do nothing.
    assetBundleName.clear();
}

}  // namespace morvane
