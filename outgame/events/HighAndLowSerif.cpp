/*
 * Carries the guide from a member id to a spoken line. SetSerif settles the line pattern first,
 * then waits for the picture bundle; TakePictures and the early exit both end in Loaded, which
 * fires the waiting callback. Serif afterwards reads the stored pattern and sprites, so it belongs
 * after SetSerif, or it speaks pattern 1 without a picture.
 */
#include "outgame/events/HighAndLowSerif.h"

#include <algorithm>
#include <string>

#include "core/GameData.h"
#include "data/MasterData.h"
#include "outgame/events/HighAndLowSerifData.h"
#include "outgame/events/NodeHelpers.h"
#include "ui/content/BundleManager.h"

namespace morvane {

// For example 0 gives 1 and 9 gives 5, so pattern - 1 is always a valid index into the five texts.
int HighAndLowSerif::PatternOf(int voicePattern) {
    // Members beyond the five line patterns speak the last one.
    return std::clamp(voicePattern, 1, kPatternCount);
}

int HighAndLowSerif::GuideMemberId() {
    const userData* data = GameData::Instance()._userData.get();
    if (!data) return 0;
    // A home card without a positive memberId falls through to the player's own member; 0 means
    // there is no user data.
    if (data->oshiIdolCardHome && data->oshiIdolCardHome->memberId > 0)
        return data->oshiIdolCardHome->memberId;
    return data->memberId;
}

void HighAndLowSerif::SetSerif(std::function<void()> onLoaded) {
    onLoadResource = std::move(onLoaded);
    // Emptied first, so a failed load can't leave the previous member's pictures behind.
    sprites = {};
    const int memberId = GuideMemberId();
    const auto& members = MasterData::Instance().mstIdolMemberList;
    const MstIdolMember* member = members ? members->FindById(memberId) : nullptr;
    BundleManager* bundles = BundleManager::Instance();
    // Without the member's record there are no pictures to wait for: the first pattern, shown at once.
    pattern = member ? PatternOf(member->voicePattern) : 1;
    if (!member || !bundles) {
        Loaded();
        return;
    }
    bundles->LoadAssetBundle(
        "guidemember" + std::to_string(memberId),
        platform::Guard(RefAs<HighAndLowSerif>(),
                        [memberId](HighAndLowSerif& self, std::shared_ptr<DownloadedAssetBundle> bundle) {
                            self.TakePictures(memberId, bundle.get());
                        }));
}

void HighAndLowSerif::TakePictures(int memberId, const DownloadedAssetBundle* bundle) {
    if (bundle && bundle->assetBundle) {
        for (size_t i = 0; i < sprites.size(); ++i) {
            // Member 2 asks for guide_A_2 to guide_D_2; a missing asset leaves just its own slot
            // empty.
            const std::string name =
                std::string("guide_") + voicePaternIndexChar[i] + "_" + std::to_string(memberId);
            const auto asset = bundle->assetBundle->LoadAsset(name, platform::AssetType::Sprite);
            if (asset) sprites[i] = LocalContent::SpriteFromAsset(*asset);
        }
    }
    // The pictures are taken: the bundle goes back.
    if (BundleManager* bundles = BundleManager::Instance(); bundles && bundle)
        bundles->UnloadAssetBundle("guidemember" + std::to_string(memberId));
    Loaded();
}

void HighAndLowSerif::Loaded() {
    // Moved out and cleared before the call, so a callback that starts SetSerif again keeps its
    // new onLoadResource.
    const std::function<void()> loaded = std::move(onLoadResource);
    onLoadResource = nullptr;
    if (loaded) loaded();
}

void HighAndLowSerif::Serif(int id) {
    const HighAndLowSerifData::Serif* serif = HighAndLowSerifData::GetSerif(id);
    if (!serif) return;
    SetLabel(txtSerif, serif->msg[static_cast<size_t>(pattern - 1)]);
    if (imgMember) {
        // This pattern is the entry's picture number, not the member's line pattern: entry 9 takes
        // sprites[3], the D picture, whoever speaks.
        const auto& picture = sprites[static_cast<size_t>(std::clamp(serif->pattern, 1, 4) - 1)];
        imgMember->SetSprite(picture);
        imgMember->SetActive(picture != nullptr);
    }
}

}  // namespace morvane
