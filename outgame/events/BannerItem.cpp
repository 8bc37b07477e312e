/*
 * Puts a downloaded texture into the row's image, making the image visible only after texture and
 * colour are set.
 */
#include "outgame/events/BannerItem.h"

#include "platform/ui/RawImage.h"

namespace morvane {

void BannerItem::SetImage(std::shared_ptr<platform::Texture> texture) {
    if (!texture || !imgBanner) return;
    imgBanner->SetTexture(std::move(texture));
    imgBanner->SetColor(platform::Color::White());
    imgBanner->SetActive(true);
}

}  // namespace morvane
