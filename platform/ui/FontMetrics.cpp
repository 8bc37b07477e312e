/*
 * Estimates character widths without a font and holds the metrics shared as the default.
 */
#include "platform/ui/FontMetrics.h"

namespace platform {

namespace {
const FontMetrics kBuiltIn;
const FontMetrics* current = &kBuiltIn;
}  // namespace

float FontMetrics::Advance(char32_t cp, float fontSize) const {
    if (cp == 0x200B) return 0;  // zero-width space
    const bool narrow = cp < 0x1100 || (cp >= 0xFF61 && cp <= 0xFFDC) || (cp >= 0xFFE8 && cp <= 0xFFEE);
    return fontSize * (narrow ? 0.5f : 1.0f);
}

const FontMetrics& FontMetrics::Default() {
    return *current;
}

// Null restores the built-in metrics. The pointer is kept without ownership, so the object must
// outlive its use.
void FontMetrics::SetDefault(const FontMetrics* metrics) {
    current = metrics ? metrics : &kBuiltIn;
}

}  // namespace platform
