/*
 * Sets a UTF-8 string on a single line, one textured quad per glyph. Measure adds up the same
 * advances that Draw moves its pen by, so the two agree when given the same text and size.
 */
#include "platform/render/TextPainter.h"

#include "platform/text/Utf8.h"

namespace platform {

int TextPainter::Measure(const std::string& text, int pixelSize) {
    int width = 0;
    // The loop has no step of its own: DecodeUtf8 moves pos on, also past bytes it cannot decode.
    for (size_t pos = 0; pos < text.size();) {
        const char32_t cp = DecodeUtf8(text, pos);
        if (cp == InvalidCodePoint) continue;
        if (const Glyph* g = font_.GetGlyph(cp, pixelSize)) width += g->advance;
    }
    return width;
}

void TextPainter::Draw(Renderer& renderer, const std::string& text, float x, float y, int pixelSize,
                       Color color, const ClipRect* clip) {
    // y is the top of the line, and glyphs hang from the baseline below it. With y = 10, an ascent
    // of 20 and offsetY 15, the bitmap's top is at 15.
    const float baseline = y + static_cast<float>(font_.Ascent(pixelSize));
    float pen = x;
    for (size_t pos = 0; pos < text.size();) {
        const char32_t cp = DecodeUtf8(text, pos);
        if (cp == InvalidCodePoint) continue;
        const Glyph* g = font_.GetGlyph(cp, pixelSize);
        if (!g) continue;
        // A glyph without a bitmap draws nothing but still moves the pen.
        if (g->bitmap) {
            const float left = pen + static_cast<float>(g->offsetX);
            const float top = baseline - static_cast<float>(g->offsetY);
            const float w = static_cast<float>(g->bitmap->Width()),
                        h = static_cast<float>(g->bitmap->Height());
            const DrawVertex tl{left, top, 0, 1, color}, tr{left + w, top, 1, 1, color};
            const DrawVertex br{left + w, top + h, 1, 0, color}, bl{left, top + h, 0, 0, color};
            renderer.DrawTriangles({tl, tr, br, tl, br, bl}, g->bitmap.get(), nullptr, clip);
        }
        pen += static_cast<float>(g->advance);
    }
}

}  // namespace platform
