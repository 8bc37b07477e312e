#pragma once

#include <cstdint>
#include <functional>

namespace morvane {

// The options shared by the digit-picture numbers: which extra glyphs they draw, where each sits in the
// sprite list (entries 0-9 are the digits) and its advance. Units are those of the widget.
struct DigitOptions {
    enum ALIGNMENT : int { LEFT = 0, CENTER = 1, RIGHT = 2 };

    float pitch = 0;
    ALIGNMENT alignment = CENTER;
    bool zeropad = false;
    int maxDigits = 1;
    bool digitBreak = false;
    int indexOfBreak = 0;
    float pitchOfBreak = 0;
    bool zeroIsNil = false;
    int indexOfNil = 0;
    float pitchOfNil = 0;  // kept for the scene data; the nil glyph is placed without an advance
    bool plus = false;
    int indexOfPlus = 0;
    float pitchOfPlus = 0;
    bool minus = false;
    int indexOfMinus = 0;
    float pitchOfMinus = 0;
    bool multiple = false;
    int indexOfMultiple = 0;
    float pitchOfMultiple = 0;
    bool unit = false;
    int indexOfUnit = 0;
    float pitchOfUnit = 0;
    bool isFloat = false;
    int numberOfDecimalPlaces = 1;
    float scaleOfDecimalPlaces = 1;
    int indexOfDot = 0;
    float pitchOfDot = 0;
};

// Lays a number out from right to left as the digit-picture numbers draw it. The magnitude of a value
// is taken unsigned, so the most negative 64-bit value is shown like any other.
class DigitLayout {
public:
    // Draws one glyph centred at (x, y) at a scale; the sink skips indices it has no sprite for.
    using Sink = std::function<void(float x, float y, int index, float scale)>;

    // The content width (without the nil case, which depends on the nil sprite).
    static float Width(const DigitOptions& o, int64_t value);
    // Places every glyph, the pen starting at the content's right end. `glyphCount` is the length of the
    // sprite list (the unit, dot and separator advance only when their index lies inside it);
    // `heightOf` gives a digit sprite's height for lowering the smaller fraction digits.
    static void Place(const DigitOptions& o, int64_t value, float penRight, float y, int glyphCount,
                      const std::function<float(int index)>& heightOf, const Sink& sink);
    // Whether the value is drawn as the nil glyph alone.
    static bool IsNil(const DigitOptions& o, int64_t value) { return value == 0 && o.zeroIsNil; }
    static uint64_t Magnitude(int64_t value) {
        return value < 0 ? uint64_t{0} - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    }
};

}  // namespace morvane
