/*
 * Shows one drawn icon and its new mark, with the picture arriving through a callback.
 */
#include "outgame/events/IconGetItem.h"

#include "platform/ui/Image.h"
#include "ui/widgets/IconManager.h"

namespace morvane {

void IconGetItem::SetIconData(int iconId, bool isNew) {
    if (goNew) goNew->SetActive(isNew);
    if (!imgIcon) return;
    imgIcon->SetActive(false);
    // The callback holds a reference instead of the raw pointer, so an image that is gone by then
    // is skipped; without a sprite it stays hidden.
    const platform::Ref<platform::Image> target = imgIcon->RefAs<platform::Image>();
    IconManager::GetPlayerIcon(iconId, [target](std::shared_ptr<platform::Sprite> sprite) {
        platform::Image* image = target.Get();
        if (!image || !sprite) return;
        image->SetSprite(std::move(sprite));
        image->SetActive(true);
    });
}

}  // namespace morvane
