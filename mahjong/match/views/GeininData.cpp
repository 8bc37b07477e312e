/*
 * Looks up a guest's name and work when the object is built, and fetches the picture later through
 * a callback that lowers the pending count.
 */
#include "mahjong/match/views/GeininData.h"

#include "core/GameData.h"
#include "data/MasterData.h"
#include "data/MstTalentList.h"
#include "ui/content/ImageLoder.h"

namespace morvane::mahjong {

GeininData::GeininData(int memberId_) : memberId(memberId_) {
    const MasterData& master = MasterData::Instance();
    if (!master.mstTalentList) return;
    if (const MstTalent* talent = master.mstTalentList->FindById(memberId)) {
        txt_name = talent->talentName;
        txt_desc = talent->work;
    }
}

void GeininData::LoadResource() {
    loadingCnt = 0;
    ImageLoder* loader = ImageLoder::Instance();
    // With downloads off or no loader the count stays 0, so the guest is ready at once without a
    // picture.
    if (!GameData::Instance().enableDownloadBundle || !loader) return;
    loadingCnt = 1;
    // The object must already be owned by a shared_ptr; otherwise this reference is empty and the
    // callback leaves the count at 1.
    const std::weak_ptr<GeininData> self = weak_from_this();
    loader->LoadSprite(
        FolderName(memberId), AssetName(memberId),
        [self](std::shared_ptr<platform::Sprite> sprite) {
            if (const std::shared_ptr<GeininData> data = self.lock()) {
                data->sprite_geinin = std::move(sprite);
                --data->loadingCnt;
            }
        },
        true);
}

}  // namespace morvane::mahjong
