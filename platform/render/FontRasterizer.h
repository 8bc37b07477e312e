#pragma once

#include <memory>

#include "platform/render/Texture.h"

namespace platform {

// One rendered character: a white bitmap whose alpha is the coverage, and its metrics in pixels.
struct Glyph {
    std::shared_ptr<Texture> bitmap;  // null for blank characters
    int advance = 0;
    int offsetX = 0;  // from the pen position to the bitmap's left edge
    int offsetY = 0;  // from the baseline up to the bitmap's top edge
};

// Turns characters into glyph bitmaps for text runs; the desktop form uses a CJK font, so Japanese text
// renders. Implementations cache what they render.
class FontRasterizer {
public:
    virtual ~FontRasterizer() = default;
    // Null when the character cannot be rendered at all.
    virtual const Glyph* GetGlyph(char32_t codePoint, int pixelSize) = 0;
    virtual int Ascent(int pixelSize) = 0;
    virtual int LineHeight(int pixelSize) = 0;
};

}  // namespace platform
