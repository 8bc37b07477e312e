#include "ui/kit/Theme.h"

#include <array>

namespace morvane {

std::shared_ptr<platform::Sprite> Theme::Picture(ThemePicture picture) {
    // Main thread only, like every widget.
    static std::array<std::shared_ptr<platform::Sprite>, static_cast<size_t>(ThemePicture::Count)> drawn;
    auto& sprite = drawn[static_cast<size_t>(picture)];
    if (!sprite) sprite = DrawThemePicture(picture);
    return sprite;
}

}  // namespace morvane
