#include "ui/widgets/FxCutinItem.h"

namespace morvane {

float FxCutinItem::Show(std::shared_ptr<platform::Sprite> sprite) {
    if (spriteMember) {
        spriteMember->enabled = sprite != nullptr;
        spriteMember->sprite = std::move(sprite);
    }
    // Hidden and shown again, so its animation starts over.
    SetActive(false);
    SetActive(true);
    return waitTime;
}

}  // namespace morvane
