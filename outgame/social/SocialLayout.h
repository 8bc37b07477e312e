#pragma once
// The shapes shared by the templates of the friends, rankings, play records and message popups.

#include "ui/kit/Kit.h"

namespace morvane::social {

// Where a list over a panel's bottom row of buttons (entry::BottomButton, which stand
// Theme::kButtonSize.y / 2 above the body's bottom) ends, a gap above them.
constexpr float kAboveButtons = Theme::kButtonSize.y * 1.5f + Theme::kGap;

// A rect of the size placed by its upper left corner, x right and y down from the parent's.
inline platform::RectData TopLeft(float x, float y, float width, float height) {
    return Kit::Anchored({0, 1}, {x, -y}, {width, height});
}

}  // namespace morvane::social
