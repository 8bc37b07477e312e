/*
 * Checks the kit's helpers by laying out real nodes in a headless harness, reading back their
 * screen rects and sending taps and drags through it. Layout and state changes are read after a
 * Step, so tests change the tree first, step, and then look. The last parts examine the theme's
 * pictures pixel by pixel and compare one full screen with a stored picture.
 */
#include <gtest/gtest.h>

#include "platform/testing/UiHarness.h"
#include "platform/ui/UiTestHelpers.h"
#include "ui/kit/Kit.h"
#include "ui/kit/ScreenshotFixture.h"
#include "ui/popup/DialogOKCancel.h"
#include "ui/popup/PopupTemplates.h"

namespace morvane {
namespace {

using platform::Rect2;
using platform::RectNear;
using platform::ScreenRect;

class KitTest : public ::testing::Test {
protected:
    // The harness is a member and so already exists when the constructor's body asks it for a
    // canvas.
    KitTest() { canvas = h.AddCanvas(); }
    platform::testing::UiHarness h;  // 1080 x 1920, one canvas unit per pixel
    platform::Canvas* canvas;
};

TEST_F(KitTest, RectHelpersPlaceNodesWhereTheirNamesSay) {
    struct Case {
        const char* name;
        platform::RectData rect;
        Rect2 expected;  // screen pixels, origin bottom-left
    };
    // Expected values are left, bottom, width and height. For "centred", the centre is (540 + 100,
    // 960 - 50) = (640, 910), and half of 200 x 80 less gives the corner (540, 870).
    const Case cases[] = {
        {"fill", Kit::Fill(), {0, 0, 1080, 1920}},
        {"inset", Kit::Inset(10, 20, 30, 40), {10, 20, 1040, 1860}},
        {"centred", Kit::Centered(100, -50, 200, 80), {540, 870, 200, 80}},
        {"top", Kit::Top(220), {0, 1700, 1080, 220}},
        {"top offset", Kit::Top(100, 20), {0, 1800, 1080, 100}},
        {"bottom", Kit::Bottom(200, 10), {0, 10, 1080, 200}},
        {"anchored", Kit::Anchored({1, 0}, {-10, 10}, {50, 60}), {1020, 10, 50, 60}},
    };
    // One step lays out all the nodes together. They are found again by name, so each case needs a
    // name of its own.
    for (const Case& c : cases) Kit::Node(*canvas, c.name, c.rect);
    h.Step();
    for (const Case& c : cases)
        EXPECT_TRUE(RectNear(ScreenRect(*canvas->Find(c.name)), c.expected)) << c.name;
}

TEST_F(KitTest, LabelsShowOutsideTextAsWrittenAndOnlyMarkupLabelsReadMarkup) {
    const std::string name = "<color=#ff0000>Player</color>";
    auto* plain = Kit::Label(*canvas, "Plain", name, Kit::Fill());
    auto* markup = Kit::MarkupLabel(*canvas, "Markup", name, Kit::Fill());
    EXPECT_EQ(plain->ShownText(), name);
    EXPECT_EQ(markup->ShownText(), "Player");
    EXPECT_FALSE(plain->raycastTarget);
}

struct Receiver : platform::SceneObject {
    using SceneObject::SceneObject;
    void OnTap() { ++taps; }
    int taps = 0;
};

TEST_F(KitTest, ButtonsCallTheirReceiverUntilItIsDestroyedAndGreyOutWhenUnusable) {
    auto* receiver = canvas->AddChild<Receiver>("Receiver");
    auto* button = Kit::LabelledButton(*canvas, "OK", "OK", Kit::Centered(0, 0, Theme::kButtonSize));
    Kit::OnClick(*button, *receiver, &Receiver::OnTap);
    ASSERT_TRUE(h.Tap(*button));
    EXPECT_EQ(receiver->taps, 1);

    // The disabled tint has an alpha of 0.75, which is what the check below 1 detects; enabling
    // the button again must bring back plain white.
    button->SetInteractable(false);
    h.Step();
    EXPECT_LT(button->GetColor().a, 1.0f);
    button->SetInteractable(true);
    h.Step();
    EXPECT_EQ(button->GetColor(), platform::Color::White());

    int seen = 0;
    // This second listener belongs to no receiver. It shows that the tap was delivered after the
    // receiver went, rather than nothing having happened at all.
    button->onClick.AddListener([&] { ++seen; });
    platform::Destroy(receiver);
    h.Step();
    ASSERT_TRUE(h.Tap(*button));
    EXPECT_EQ(seen, 1);  // the button still works; the destroyed receiver's handler is dropped
}

// The popup is added after the button and so lies over it. Switching the popup off must free the
// button again, which shows that the blocker alone was stopping the tap.
TEST_F(KitTest, ABlockerKeepsTapsFromWhatLiesBeneath) {
    auto* under = Kit::LabelledButton(*canvas, "Under", "", Kit::Centered(0, 0, Theme::kButtonSize));
    auto* popup = Kit::Root(*canvas, "Popup");
    Kit::Blocker(*popup);
    h.Step();
    EXPECT_FALSE(h.Tap(*under));
    popup->SetActive(false);
    h.Step();
    EXPECT_TRUE(h.Tap(*under));
}

TEST_F(KitTest, AListMovesItsContentWhenDraggedBetweenCells) {
    auto list = Kit::List(*canvas, "List", Kit::Centered(0, 0, 600, 600));
    // Without inertia the content does not glide on after the release, so the position read at the
    // end comes from the drag alone.
    list.scroll->inertia = false;
    // The content starts with zero height; 2000 in a 600 viewport leaves 1400 to scroll.
    list.content->Rect().sizeDelta.y = 2000;
    h.Step();
    const float before = list.content->Rect().anchoredPosition.y;
    // The list has no cells, so the press lands on the clear drag area. Dragging up by 200 must
    // move the content by more than 100, which leaves room for a distance used up before the drag
    // takes hold.
    const platform::Vec2 from = h.CenterOf(*list.scroll), to{from.x, from.y + 200};
    h.Press(from);
    h.Drag(to, 4);
    h.Release(to);
    EXPECT_GT(list.content->Rect().anchoredPosition.y, before + 100);
}

TEST_F(KitTest, ScreenSlotsSplitTheScreenIntoHeaderBodyAndFooter) {
    auto slots = Kit::Slots(*Kit::Root(*canvas, "Screen"));
    h.Step();
    EXPECT_TRUE(
        RectNear(ScreenRect(*slots.header), {0, 1920 - Theme::kHeaderHeight, 1080, Theme::kHeaderHeight}));
    EXPECT_TRUE(RectNear(ScreenRect(*slots.footer), {0, 0, 1080, Theme::kFooterHeight}));
    EXPECT_TRUE(RectNear(ScreenRect(*slots.body), {0, Theme::kFooterHeight, 1080,
                                                   1920 - Theme::kHeaderHeight - Theme::kFooterHeight}));
}

TEST(ThemePictures, AreNineSlicedWithAClearOutsideAndAnOpaqueFace) {
    // Count closes the enumeration, so a picture added before it is checked here without touching
    // the test.
    for (int i = 0; i < static_cast<int>(ThemePicture::Count); ++i) {
        const auto picture = static_cast<ThemePicture>(i);
        const auto sprite = Theme::Picture(picture);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite, Theme::Picture(picture)) << "drawn once and shared";
        const auto& tex = *sprite->texture;
        EXPECT_GT(sprite->border[0], 0) << ThemePictureName(picture);
        // Left and right borders together must be narrower than the texture, or no column would
        // remain to stretch.
        EXPECT_LT(sprite->border[0] * 2, tex.Width()) << "a stretchable middle is left";
        const platform::Color centre = platform::Texture::Unpack(tex.At(tex.Width() / 2, tex.Height() / 2));
        // The bound is low, so a translucent face passes and only a nearly clear one fails.
        EXPECT_GT(centre.a, 0.1f) << ThemePictureName(picture);
        if (picture != ThemePicture::Bar) {  // the bar is square-cornered; the others are rounded
            EXPECT_EQ(platform::Texture::Unpack(tex.At(0, 0)).a, 0) << ThemePictureName(picture);
        }
    }
}

class KitScreenshot : public testing::ScreenshotFixture {};

// An out-game screen made only of kit shapes, with a standard dialog open over it.
TEST_F(KitScreenshot, ScreenAndDialog) {
    // A missing font fails this test instead of skipping it.
    ASSERT_TRUE(HasFont());
    auto* screen = Kit::Node<platform::Image>(*canvas, "Screen", Kit::Fill());
    screen->SetColor(Theme::kScreen);
    auto slots = Kit::Slots(*screen);
    Kit::Bar(*slots.header, "Bar", Kit::Fill());
    Kit::Label(*slots.header, "Rank", "ランク 12", Kit::Anchored({0, 0.5f}, {40, 0}, {300, 80}),
               Theme::OnDark());
    Kit::LabelledButton(*slots.header, "Coin", "1,250",
                        Kit::Anchored({1, 0.5f}, {-40, 0}, Theme::kSmallButtonSize));
    Kit::Bar(*slots.footer, "Bar", Kit::Fill());
    // Centres run from -400 to 400 in steps of 200, and tabs 180 wide leave gaps of 20. Only the
    // first is drawn as active.
    for (int i = 0; i < 5; ++i) {
        Kit::Panel(*slots.footer, "Tab" + std::to_string(i), Kit::Centered(-400 + 200 * i, 0, 180, 140),
                   i == 0 ? ThemePicture::TabActive : ThemePicture::Tab);
    }
    // The first tab reaches from -490 to -310 across and up to 70, so the badge sits on its upper
    // right corner. It is added after the tabs to be drawn over them.
    Kit::Badge(*slots.footer, "New", "3", Kit::Centered(-330, 60, Theme::kBadgeSize));
    auto panel = Kit::TitledPanel(*slots.body, "Deck", Kit::Inset(40, 40, 40, 40), "デッキ編成");
    auto list = Kit::List(*panel.body, "List", Kit::Fill());
    // Three columns, two rows: cell 4 is in column 1 of row 1, at x = 20 + 320 = 340 and y = -20 -
    // 420 = -440. Cells of 300 x 400 keep 20 between them both ways.
    for (int i = 0; i < 6; ++i) {
        Kit::Panel(*list.content, "Cell" + std::to_string(i),
                   Kit::Anchored({0, 1}, {20.0f + 320 * (i % 3), -20.0f - 420 * (i / 3)}, {300, 400}),
                   ThemePicture::Slot)
            ->Rect()
            .pivot = {0, 1};
    }
    auto* dialog = platform::Instantiate<DialogOKCancel>(PopupTemplates::DialogYesNo(), canvas);
    ASSERT_NE(dialog, nullptr);
    // The message carries bold tags on purpose: the stored picture shows them as plain characters,
    // since outside text is not read as markup.
    dialog->Show("", "デッキを保存しますか？\n<b>名前</b>はそのまま表示されます。", nullptr);
    // Expect runs the layout step itself, so none is needed before it.
    Expect(ZEP52_KIT_SCREENSHOT_DIR, "kit_screen_and_dialog");
}

}  // namespace
}  // namespace morvane
