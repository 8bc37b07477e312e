/*
 * Fills one featured icon entry: the name is set at once from the master data, while the picture
 * comes through a callback from IconManager.
 */
#include "outgame/events/GachaInformationIconItem.h"

#include "data/MasterData.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/widgets/IconManager.h"

namespace morvane {

void GachaInformationIconItem::SetData(int iconId) {
    const auto& icons = MasterData::Instance().mstIconList;
    const MstIcon* icon = icons ? icons->FindById(iconId) : nullptr;
    if (!icon) return;
    if (imgIcon) {
        // The callback keeps a Ref and not the raw pointer, because the image may be destroyed
        // before its picture arrives; Get then answers null.
        const platform::Ref<platform::Image> target = imgIcon->RefAs<platform::Image>();
        IconManager::GetPlayerIcon(iconId, [target](std::shared_ptr<platform::Sprite> sprite) {
            platform::Image* image = target.Get();
            if (!image || !sprite) return;
            image->SetSprite(std::move(sprite));
            image->SetActive(true);
        });
    }
    if (txtIconName) txtIconName->SetText(icon->iconName);
}

}  // namespace morvane
