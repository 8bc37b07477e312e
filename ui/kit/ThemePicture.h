#pragma once

#include <memory>

#include "platform/render/Sprite.h"

namespace morvane {

// The kit's own pictures: rounded, nine-sliced frames drawn in code, so every screen shares one look
// without any art. Each is small and stretches through its border (sliced images).
enum class ThemePicture {
    Panel,            // a dialog or window: cream face, pink rim
    TitleBand,        // the title ribbon across the top of a titled panel
    ButtonPrimary,    // the button that goes on (OK, yes, decide)
    ButtonSecondary,  // the button that goes back (cancel, close, later)
    Tab,              // a tab that is not selected
    TabActive,        // the selected tab
    Badge,            // a round count or notice mark
    Bar,              // the header and footer bars
    Slot,             // a cell of a list or a frame for a card
    Count,
};

// Draws one kit picture: a fresh texture with its nine-slice border set. Pure pixel code, so the
// resource generator writes the same pictures into the packaged resources.
std::shared_ptr<platform::Sprite> DrawThemePicture(ThemePicture picture);

// The file name of a kit picture in the packaged resources ("kit_panel" and so on).
const char* ThemePictureName(ThemePicture picture);

}  // namespace morvane
