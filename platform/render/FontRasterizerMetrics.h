#pragma once

#include "platform/render/FontRasterizer.h"
#include "platform/ui/FontMetrics.h"

namespace platform {

// Text measuring by a real font, so that wrapping and alignment match the glyphs drawn. Sizes are
// rounded to whole pixels as the font renders them.
class FontRasterizerMetrics : public FontMetrics {
public:
    explicit FontRasterizerMetrics(FontRasterizer& font) : font_(font) {}
    float Advance(char32_t codePoint, float fontSize) const override;
    float LineHeight(float fontSize) const override;

private:
    FontRasterizer& font_;
};

}  // namespace platform
