#pragma once

namespace platform {

// Widths and heights of text in canvas units, for measuring and wrapping without drawing. The default
// treats the Latin and half-width characters as half an em wide and every other character (kana,
// kanji, full-width forms) as a whole em; a renderer with real fonts installs its own metrics.
class FontMetrics {
public:
    virtual ~FontMetrics() = default;
    virtual float Advance(char32_t codePoint, float fontSize) const;
    virtual float LineHeight(float fontSize) const { return fontSize * 1.2f; }

    // The metrics texts use unless they are given their own; never null.
    static const FontMetrics& Default();
    static void SetDefault(const FontMetrics* metrics);
};

}  // namespace platform
