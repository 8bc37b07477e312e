#include "platform/render/FontRasterizerMetrics.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {
int Pixels(float size) {
    return std::max(1, static_cast<int>(std::lround(size)));
}
}  // namespace

float FontRasterizerMetrics::Advance(char32_t codePoint, float fontSize) const {
    const Glyph* g = font_.GetGlyph(codePoint, Pixels(fontSize));
    // A character the font lacks is measured as the default does, so layout never collapses.
    if (!g) return FontMetrics::Advance(codePoint, fontSize);
    return static_cast<float>(g->advance) * fontSize / static_cast<float>(Pixels(fontSize));
}

float FontRasterizerMetrics::LineHeight(float fontSize) const {
    return static_cast<float>(font_.LineHeight(Pixels(fontSize))) * fontSize /
           static_cast<float>(Pixels(fontSize));
}

}  // namespace platform
