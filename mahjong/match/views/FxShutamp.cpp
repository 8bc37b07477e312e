/*
 * Swaps the stamp in a seat's bubble; without a picture or an icon the bubble stays as it was.
 */
#include "mahjong/match/views/FxShutamp.h"

#include <utility>

#include "platform/ui/Image.h"

namespace morvane::mahjong {

void FxShutamp::Show(std::shared_ptr<platform::Sprite> picture) {
    if (!picture || !shutampIcon) return;
    shutampIcon->SetSprite(std::move(picture));
    SetActive(false);
    SetActive(true);
}

}  // namespace morvane::mahjong
