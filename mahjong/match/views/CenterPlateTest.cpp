/*
 * Builds a plate without a match, feeds RefreshRest a row of wall counts and checks which digit
 * images are active and which sprite each holds.
 */
#include "mahjong/match/views/CenterPlate.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/render/Sprite.h"
#include "platform/testing/UiHarness.h"
#include "platform/ui/Image.h"

namespace morvane::mahjong {
namespace {

// The wall count shows one digit below 10 (0 for a count below 0) and two digits from 10 on.
TEST(CenterPlate, TheWallCountShowsOneOrTwoDigits) {
    platform::testing::UiHarness h;
    auto* plate = h.AddCanvas()->AddChild<CenterPlate>("CenterPlate");
    plate->Build(nullptr);
    // Sprites are compared by pointer, so each digit needs an object of its own; shared or null
    // ones would let a wrong digit pass.
    for (auto& digit : plate->number) digit = std::make_shared<platform::Sprite>();
    struct Case {
        int rest;
        int single;  // -1: two digits
        int tens, ones;
    };
    // The counts lie on both sides of the switch at 10, and 136 expects only its last two digits.
    const Case cases[] = {{9, 9, 0, 0},   {0, 0, 0, 0},   {-3, 0, 0, 0},
                          {10, -1, 1, 0}, {70, -1, 7, 0}, {136, -1, 3, 6}};
    // One plate runs through all cases, so 10 after -3 also checks that the single digit is hidden
    // again.
    for (const Case& c : cases) {
        plate->RefreshRest(c.rest);
        const bool one = c.single >= 0;
        EXPECT_EQ(plate->num->ActiveSelf(), one) << c.rest;
        EXPECT_EQ(plate->num10->ActiveSelf(), !one) << c.rest;
        EXPECT_EQ(plate->num01->ActiveSelf(), !one) << c.rest;
        if (one) {
            EXPECT_EQ(plate->num->GetSprite(), plate->number[static_cast<size_t>(c.single)]) << c.rest;
        } else {
            EXPECT_EQ(plate->num10->GetSprite(), plate->number[static_cast<size_t>(c.tens)]) << c.rest;
            EXPECT_EQ(plate->num01->GetSprite(), plate->number[static_cast<size_t>(c.ones)]) << c.rest;
        }
    }
}

}  // namespace
}  // namespace morvane::mahjong
