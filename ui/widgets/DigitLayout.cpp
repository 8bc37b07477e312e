/*
 * Measures and places the glyphs of a number made of digit pictures. Width() gives the space the
 * content takes, from which a caller can find its right end; Place() starts there and moves a pen
 * leftwards through unit, fraction, whole digits, sign and multiple glyph. With a fraction, the
 * value is a scaled integer: 1234 with two places is drawn as 12.34.
 */
#include "ui/widgets/DigitLayout.h"

#include <algorithm>

namespace morvane {
namespace {

int DigitCount(uint64_t a) {
    int n = 1;
    while (a >= 10) {
        a /= 10;
        ++n;
    }
    return n;
}

int FractionPlaces(const DigitOptions& o) {
    return o.isFloat && o.numberOfDecimalPlaces > 0 ? o.numberOfDecimalPlaces : 0;
}

// a div 10^p without overflow for any p.
uint64_t DropDigits(uint64_t a, int p) {
    for (int i = 0; i < p && a > 0; ++i) a /= 10;
    return a;
}

}  // namespace

// With pitch 10 and a separator of 4, 12345 takes 5 * 10 + 4 = 54.
float DigitLayout::Width(const DigitOptions& o, int64_t value) {
    float width = 0;
    uint64_t a = Magnitude(value);
    if (const int p = FractionPlaces(o)) {
        width += o.pitchOfDot + o.pitch * o.scaleOfDecimalPlaces * static_cast<float>(p);
        a = DropDigits(a, p);
    }
    int n = DigitCount(a);
    const int separators = (n - 1) / 3;  // of the significant digits only
    if (o.zeropad) n = std::max(n, o.maxDigits);
    width += o.pitch * static_cast<float>(n);
    if (o.digitBreak) width += o.pitchOfBreak * static_cast<float>(separators);
    if (o.unit) width += o.pitchOfUnit;
    if (o.plus && value >= 0) {
        width += o.pitchOfPlus;
    } else if (o.minus && value < 0) {
        width += o.pitchOfMinus;
    }
    if (o.multiple) width += o.pitchOfMultiple;
    return width;
}

void DigitLayout::Place(const DigitOptions& o, int64_t value, float penRight, float y, int glyphCount,
                        const std::function<float(int index)>& heightOf, const Sink& sink) {
    float pen = penRight;
    // Glyphs are centred, so each is drawn half its advance left of the pen before the pen moves
    // on.
    auto put = [&](int index, float advance, float dy = 0, float scale = 1) {
        sink(pen - advance / 2, y + dy, index, scale);
        pen -= advance;
    };
    auto inList = [&](int index) { return index >= 0 && index < glyphCount; };

    if (o.unit && inList(o.indexOfUnit)) put(o.indexOfUnit, o.pitchOfUnit);
    uint64_t b = Magnitude(value);
    if (const int p = FractionPlaces(o)) {
        uint64_t f = b;
        const float s = o.scaleOfDecimalPlaces;
        for (int i = 0; i < p; ++i) {
            const int digit = static_cast<int>(f % 10);
            f /= 10;
            const float h = heightOf(digit);
            // Lines up the bottoms of scaled and full digits: for height 20 at scale 0.5 the
            // centre drops by 5.
            put(digit, o.pitch * s, -(h - h * s) / 2, s);
        }
        if (inList(o.indexOfDot)) put(o.indexOfDot, o.pitchOfDot);
        b = DropDigits(b, p);
    }
    int n = DigitCount(b);
    if (o.zeropad) n = std::max(n, o.maxDigits);
    for (int j = 0; j < n; ++j) {
        if (j > 0 && j % 3 == 0 && o.digitBreak && inList(o.indexOfBreak))
            put(o.indexOfBreak, o.pitchOfBreak);
        // Once b is used up this yields 0, which supplies the padding zeros and the 0 before the
        // dot.
        put(static_cast<int>(b % 10), o.pitch);
        b /= 10;
    }
    if (o.plus && value >= 0) {
        put(o.indexOfPlus, o.pitchOfPlus);
    } else if (o.minus && value < 0) {
        put(o.indexOfMinus, o.pitchOfMinus);
    }
    if (o.multiple) put(o.indexOfMultiple, o.pitchOfMultiple);
}

}  // namespace morvane
