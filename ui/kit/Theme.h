#pragma once

#include <memory>

#include "platform/render/Color.h"
#include "platform/render/Sprite.h"
#include "platform/runtime/Math.h"
#include "platform/ui/LayoutGroup.h"
#include "ui/kit/ThemePicture.h"

namespace morvane {

// How a text looks: size in canvas units (the reference screen is 1080 x 1920), colour, alignment.
struct TextStyle {
    int fontSize;
    platform::Color color;
    platform::TextAnchor alignment = platform::TextAnchor::MiddleCenter;
};

// The one look of every screen and popup: font sizes, colours, spacing and the kit's pictures.
// Screens take their numbers from here rather than writing their own, so that they match.
class Theme {
public:
    // Colours.
    static constexpr platform::Color kInk{0.22f, 0.17f, 0.22f, 1};       // text on light faces
    static constexpr platform::Color kInkMuted{0.48f, 0.43f, 0.48f, 1};  // secondary text
    static constexpr platform::Color kInkOnDark{1, 1, 1, 1};             // text on bars, tabs, buttons
    static constexpr platform::Color kAccent{0.93f, 0.42f, 0.60f, 1};    // the game's pink
    static constexpr platform::Color kGold{1.0f, 0.82f, 0.25f, 1};       // counts, rewards
    static constexpr platform::Color kWarning{0.86f, 0.18f, 0.2f, 1};    // errors, badges
    static constexpr platform::Color kScreen{0.99f, 0.90f, 0.93f, 1};    // a screen's own background
    // The blocker under a popup: black at this alpha.
    static constexpr float kDimAlpha = 0.55f;

    // Font sizes.
    static constexpr int kFontLarge = 72;    // big numbers, a screen's headline
    static constexpr int kFontTitle = 52;    // a panel's title
    static constexpr int kFontButton = 44;   // a button's label
    static constexpr int kFontBody = 40;     // messages
    static constexpr int kFontSmall = 32;    // list rows, bars
    static constexpr int kFontCaption = 26;  // badges, notes under a picture

    // Spacing and sizes.
    static constexpr float kPad = 40;  // inside a panel, from its edge to its contents
    static constexpr float kGap = 24;  // between neighbours
    static constexpr float kTitleHeight = 110;
    static constexpr float kHeaderHeight = 220;
    static constexpr float kFooterHeight = 200;
    static constexpr platform::Vec2 kDialogSize{900, 700};
    static constexpr platform::Vec2 kButtonSize{340, 120};
    static constexpr platform::Vec2 kSmallButtonSize{240, 96};
    static constexpr platform::Vec2 kIconButtonSize{120, 120};
    static constexpr platform::Vec2 kBadgeSize{56, 56};

    // Text styles.
    static constexpr TextStyle Title() { return {kFontTitle, kInkOnDark}; }
    static constexpr TextStyle Body() { return {kFontBody, kInk}; }
    static constexpr TextStyle ButtonLabel() { return {kFontButton, kInkOnDark}; }
    static constexpr TextStyle SecondaryButtonLabel() { return {kFontButton, kInk}; }
    static constexpr TextStyle Small() { return {kFontSmall, kInk}; }
    static constexpr TextStyle OnDark() { return {kFontSmall, kInkOnDark}; }
    static constexpr TextStyle Caption() { return {kFontCaption, kInkMuted}; }
    static constexpr TextStyle Number() { return {kFontLarge, kInk}; }

    // The kit's picture, drawn once per process and shared by every image that shows it.
    static std::shared_ptr<platform::Sprite> Picture(ThemePicture picture);
};

}  // namespace morvane
