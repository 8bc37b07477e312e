#pragma once

#include <string>

#include "platform/render/Color.h"
#include "platform/render/FontRasterizer.h"
#include "platform/render/Renderer.h"

namespace platform {

// Lays a single line of UTF-8 text out with a font and draws it as one textured quad per glyph.
class TextPainter {
public:
    explicit TextPainter(FontRasterizer& font) : font_(font) {}

    // Width in pixels of the line at the size.
    int Measure(const std::string& text, int pixelSize);
    // Draws with the top-left of the line box at (x, y).
    void Draw(Renderer& renderer, const std::string& text, float x, float y, int pixelSize, Color color,
              const ClipRect* clip = nullptr);

private:
    FontRasterizer& font_;
};

}  // namespace platform
