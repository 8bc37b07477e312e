/*
 * Turns the screen's safe rectangle, given in pixels, into margins in canvas units.
 */
#include "ui/widgets/SafeArea.h"

#include "platform/ui/Canvas.h"

namespace morvane {

SafeArea::Insets SafeArea::GetSafeRect(const platform::Canvas* canvas) {
    if (!canvas) return {};
    const platform::ScreenInfo& screen = canvas->Screen();
    const platform::Rect2& safe = screen.safeArea;
    const float w = static_cast<float>(screen.width), h = static_cast<float>(screen.height);
    Insets insets{safe.x, safe.y, w - safe.XMax(), h - safe.YMax()};
    // Without a screen size there is nothing to divide by, so the margins are returned unscaled.
    if (w <= 0 || h <= 0) return insets;
    // A reference width of 1080 on 2160 pixels gives 0.5, so a 100 pixel notch becomes 50 units.
    const float scale = canvas->matchWidthOrHeight == 0 ? canvas->referenceResolution.x / w
                                                        : canvas->referenceResolution.y / h;
    insets.left *= scale;
    insets.bottom *= scale;
    insets.right *= scale;
    insets.top *= scale;
    return insets;
}

}  // namespace morvane
