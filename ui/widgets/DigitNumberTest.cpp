/*
 * Checks the digit layout on its own and the two widgets that draw with it. The DigitLayout tests
 * call Place and Width directly and turn the emitted glyphs back into text, so a case reads like
 * the number on screen. The ImageNumber tests then look at the resulting quads, the cached size
 * and the value conversions, while the last two cover the timed pop and the glyph objects of
 * SpriteNumber. All of them rely on one picture order: indices 0 to 9 are the digits and 10 to 16
 * the extras named below.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/testing/UiHarness.h"
#include "ui/widgets/DigitLayout.h"
#include "ui/widgets/ImageNumber.h"
#include "ui/widgets/ImageNumber_fx.h"
#include "ui/widgets/SpriteNumber.h"

namespace morvane {
namespace {

// Glyph indices of the extra pictures after the ten digits.
constexpr int kBreak = 10, kDot = 11, kPlus = 12, kMinus = 13, kTimes = 14, kUnit = 15, kNil = 16;

// The advances differ by kind (digit 10, separator and dot 4, signs 8, multiple 12, unit 16), so a
// wrong total width usually tells which glyph was counted or left out.
DigitOptions Options() {
    DigitOptions o;
    o.pitch = 10;
    o.indexOfBreak = kBreak;
    o.pitchOfBreak = 4;
    o.indexOfDot = kDot;
    o.pitchOfDot = 4;
    o.indexOfPlus = kPlus;
    o.pitchOfPlus = 8;
    o.indexOfMinus = kMinus;
    o.pitchOfMinus = 8;
    o.indexOfMultiple = kTimes;
    o.pitchOfMultiple = 12;
    o.indexOfUnit = kUnit;
    o.pitchOfUnit = 16;
    o.indexOfNil = kNil;
    return o;
}

// The glyphs left to right as text: digits, ',' '.' '+' '-' 'x' 'u'; a fraction digit in brackets.
std::string Glyphs(const DigitOptions& o, int64_t value, float* width = nullptr) {
    struct Placed {
        float x;
        int index;
        float scale;
    };
    std::vector<Placed> placed;
    // The pen starts at 0 with 17 pictures available, each reported as 20 high, so every index set
    // by Options() counts as present.
    DigitLayout::Place(
        o, value, 0, 0, 17, [](int) { return 20.0f; },
        [&](float x, float, int index, float scale) {
            placed.push_back({x, index, scale});
        });
    std::string text;
    // Place emits from the rightmost glyph to the leftmost, hence the reverse walk to get reading
    // order.
    for (auto it = placed.rbegin(); it != placed.rend(); ++it) {
        // The string follows the index order from 10 on, so index 13 picks extra[3], the minus.
        // The nil index 16 has no letter here, and the cases that use this helper leave zeroIsNil
        // alone.
        const char* extra = ",.+-xu";
        std::string glyph = it->index < 10 ? std::string(1, static_cast<char>('0' + it->index))
                                           : std::string(1, extra[it->index - 10]);
        // Brackets mark a glyph drawn at a scale other than 1, which makes scaled fraction digits
        // visible in the expected text.
        text += it->scale != 1 ? "[" + glyph + "]" : glyph;
    }
    if (width) *width = DigitLayout::Width(o, value);
    return text;
}

// Each width is the sum of the advances from Options(). For example "1,234,567" is 7 x 10 + 2 x 4
// = 78, and "0.[0][5]" is 10 + 4 + 5 + 5 = 24, because the half scale also halves the advance of
// the fraction digits.
TEST(DigitLayout, PlacesPaddingSeparatorsSignsAndFractionDigits) {
    struct Case {
        const char* what;
        int64_t value;
        // A plain function pointer is enough because the lambdas capture nothing; a setup that
        // captures would not convert to it.
        void (*setup)(DigitOptions&);
        const char* glyphs;
        float width;
    };
    const Case cases[] = {
        {"plain", 42, [](DigitOptions&) {}, "42", 20},
        {"negative without minus", -42, [](DigitOptions&) {}, "42", 20},
        {"minus", -42, [](DigitOptions& o) { o.minus = true; }, "-42", 28},
        {"plus on zero", 0, [](DigitOptions& o) { o.plus = true; }, "+0", 18},
        {"plus is not shown for negatives", -5, [](DigitOptions& o) { o.plus = true; }, "5", 10},
        {"zero padding", 42, [](DigitOptions& o) { o.zeropad = true, o.maxDigits = 5; }, "00042", 50},
        // Separators are drawn among the padded zeros; the width counts the significant ones only.
        {"padding and separators", 42,
         [](DigitOptions& o) { o.zeropad = true, o.maxDigits = 5, o.digitBreak = true; }, "00,042", 50},
        {"seven digits", 1234567, [](DigitOptions& o) { o.digitBreak = true; }, "1,234,567", 78},
        {"one decimal place", 123, [](DigitOptions& o) { o.isFloat = true; }, "12.3", 34},
        {"half scale fraction", 5,
         [](DigitOptions& o) {
             o.isFloat = true, o.numberOfDecimalPlaces = 2, o.scaleOfDecimalPlaces = 0.5f;
         },
         "0.[0][5]", 24},
        {"unit and multiple", 3, [](DigitOptions& o) { o.unit = true, o.multiple = true; }, "x3u", 38},
        {"every digit of a 64-bit value", std::numeric_limits<int64_t>::max(), [](DigitOptions&) {},
         "9223372036854775807", 190},
        {"the most negative value", std::numeric_limits<int64_t>::min(),
         [](DigitOptions& o) { o.minus = true; }, "-9223372036854775808", 198},
    };
    for (const Case& c : cases) {
        // Every case starts from fresh options, so flags set by one setup do not reach the next.
        DigitOptions o = Options();
        c.setup(o);
        float width = 0;
        EXPECT_EQ(Glyphs(o, c.value, &width), c.glyphs) << c.what;
        EXPECT_FLOAT_EQ(width, c.width) << c.what;
    }
}

// Index 99 lies beyond the 17 pictures. The digits sit at the centres of their 10 wide cells, -5
// to -35, with no 4 wide gap where the separator would be. The plus then takes 8 from -40, which
// puts its centre at -44, and it is still handed to the draw callback.
TEST(DigitLayout, GlyphsOutsideTheListKeepOrDropTheirAdvanceByKind) {
    DigitOptions o = Options();
    o.digitBreak = o.unit = o.plus = true;
    o.indexOfBreak = o.indexOfUnit = o.indexOfPlus = 99;
    std::vector<std::pair<float, int>> placed;
    DigitLayout::Place(
        o, 1234, 0, 0, 17, [](int) { return 0.0f; },
        [&](float x, float, int index, float) {
            placed.push_back({x, index});
        });
    // Unit and separator take no room; the plus sign keeps its advance though it cannot be drawn.
    const std::vector<std::pair<float, int>> expected{{-5, 4}, {-15, 3}, {-25, 2}, {-35, 1}, {-44, 99}};
    EXPECT_EQ(placed, expected);
}

// Cuts cell `index` out of a strip of 10 x 20 cells; 17 of them fill the 170 wide atlas. The
// central pivot makes a glyph's position the middle of its picture.
std::shared_ptr<platform::Sprite> GlyphSprite(const std::shared_ptr<platform::Texture>& atlas, int index) {
    auto s = std::make_shared<platform::Sprite>();
    s->texture = atlas;
    s->rect[0] = 10.0f * index, s->rect[1] = 0, s->rect[2] = 10, s->rect[3] = 20;
    s->pivot = {0.5f, 0.5f};
    return s;
}

class ImageNumberTest : public ::testing::Test {
protected:
    ImageNumberTest() {
        auto atlas = std::make_shared<platform::Texture>("digits", 170, 20);
        number = h.AddCanvas()->AddChild<ImageNumber>("Number");
        number->spr_numbers.clear();
        for (int i = 0; i < 17; ++i) number->spr_numbers.push_back(GlyphSprite(atlas, i));
        // Assigns only the DigitOptions part of the widget, so the sprites pushed just above stay.
        // The sprite list must follow the same index order as these options.
        static_cast<DigitOptions&>(*number) = Options();
        number->Rect().sizeDelta = {200, 40};
    }
    platform::testing::UiHarness h;
    ImageNumber* number;
};

TEST_F(ImageNumberTest, DrawsOneQuadPerGlyphWithItsPivotOnThePenAndItsAtlasCell) {
    number->value(-7);
    number->minus = true;
    number->color = {1, 0.5f, 0, 1};
    // minus and color are plain fields that do not mark the layout as stale, so the change is
    // announced by hand after value(-7) has already done its own refresh.
    number->Refresh();
    h.Step();
    const auto& quads = number->Mesh();
    ASSERT_EQ(quads.size(), 2u);
    // Centred in a 200 x 40 rect with the pivot in the middle: content 18 wide from -9 to 9.
    EXPECT_FLOAT_EQ(quads[0][0].position.x, 9 - 5 - 5);  // the 7, bottom-left corner
    EXPECT_FLOAT_EQ(quads[0][0].position.y, -10);
    EXPECT_FLOAT_EQ(quads[0][2].uv[0], 80.0f / 170);  // right edge of cell 7
    EXPECT_FLOAT_EQ(quads[1][0].position.x, -10);     // the minus: advance 8, centred at -5, picture 10 wide
    EXPECT_EQ(quads[1][0].color, number->color);
    EXPECT_EQ(number->MainTexture(), number->spr_numbers[0]->texture);
}

// Plus and unit are switched on to show that the nil picture replaces the whole number: with them
// the width would be 10 + 8 + 16 = 34 instead of 10. Nine sprites are one short of the ten digits,
// which is the least that PopulateMesh draws with.
TEST_F(ImageNumberTest, ZeroAsNilShowsTheNilGlyphAloneAndTooFewSpritesDrawNothing) {
    number->zeroIsNil = number->plus = number->unit = true;
    number->value(0);
    h.Step();
    ASSERT_EQ(number->Mesh().size(), 1u);
    EXPECT_FLOAT_EQ(number->width, 10);  // the nil sprite's width
    number->spr_numbers.resize(9);
    number->Refresh();
    EXPECT_TRUE(number->Mesh().empty());
}

TEST_F(ImageNumberTest, TheValueSetterRedoesTheLayoutOnlyOnChange) {
    EXPECT_EQ(number->value(), 1234567890);  // shown until a caller sets another
    number->SetNativeSize();
    EXPECT_FLOAT_EQ(number->Rect().sizeDelta.x, 100);
    number->value(12);
    EXPECT_TRUE(number->modified);
    // SetNativeSize runs the layout and clears `modified`, so the flag read after the second
    // value(12) can only come from that call.
    number->SetNativeSize();
    EXPECT_FLOAT_EQ(number->width, 20);
    number->value(12);
    EXPECT_FALSE(number->modified);
}

TEST_F(ImageNumberTest, FloatValuesTruncateInSinglePrecisionAndClampToThe32BitRange) {
    number->isFloat = true;
    number->numberOfDecimalPlaces = 2;
    // 0.53f is slightly below 0.53, and times 100 it stays just under 53 in single precision, so
    // truncation gives 52 and reading it back gives 0.52.
    number->fvalue(0.53f);
    EXPECT_EQ(number->value(), 52);
    EXPECT_FLOAT_EQ(number->fvalue(), 0.52f);
    number->fvalue(-1e12f);
    EXPECT_EQ(number->value(), std::numeric_limits<int32_t>::min());
    number->fvalue(1e12f);
    // The upper clamp is the largest float below 2^31, 2147483520, not the integer maximum, so the
    // check is a lower bound instead of an equality.
    EXPECT_GT(number->value(), 2147483000);
    number->isFloat = false;
    number->fvalue(-3.9f);
    EXPECT_EQ(number->value(), -3);
}

TEST(ImageNumber_fx, PopsForThreeTenthsOfASecondThenStopsDrawing) {
    platform::testing::UiHarness h;
    auto* number = h.AddCanvas()->AddChild<ImageNumber_fx>("Pop");
    number->visible(false);
    h.Step();
    number->Play();
    // Halfway through the 0.3 seconds the alpha is near 0.5. The next advance brings the total to
    // 0.35, past the end, where the number must have hidden itself.
    h.Advance(0.15);
    EXPECT_TRUE(number->visible());
    EXPECT_NEAR(number->anime_scale, 1.45f, 0.06f);
    EXPECT_NEAR(number->anime_alpha, 0.5f, 0.06f);
    h.Advance(0.2);
    EXPECT_FALSE(number->visible());
    EXPECT_EQ(number->anime_alpha, 0);
}

// Five digits create five glyph objects. Going down to one digit keeps all five and deactivates
// four, so a later longer number can use them again.
TEST(SpriteNumber, ReusesItsGlyphObjectsAndNeverHoldsMoreThanTheLongestNumber) {
    platform::testing::UiHarness h;
    auto atlas = std::make_shared<platform::Texture>("digits", 170, 20);
    auto* number = h.Scene().AddChild<SpriteNumber>("Number");
    for (int i = 0; i < 17; ++i) number->spr_numbers.push_back(GlyphSprite(atlas, i));
    number->pitch = 10;
    number->alignment = DigitOptions::LEFT;
    number->value(12345);
    h.Step();
    EXPECT_EQ(number->objects.size(), 5u);
    number->value(7);
    EXPECT_EQ(number->objects.size(), 5u);
    int shown = 0;
    for (auto* glyph : number->objects) shown += glyph->ActiveSelf() ? 1 : 0;
    EXPECT_EQ(shown, 1);
    // The single digit is 10 wide and left aligned, so its centre is 5 pixels from the origin.
    EXPECT_FLOAT_EQ(number->objects[0]->LocalTransform().position.x, 0.05f);  // 5 pixels at 100 per unit
    EXPECT_EQ(number->objects[0]->sprite, number->spr_numbers[7]);
    number->ClearObjects();
    h.Step();
    EXPECT_EQ(number->ChildCount(), 0u);
    EXPECT_TRUE(number->objects.empty());
}

}  // namespace
}  // namespace morvane
