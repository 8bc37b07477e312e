/*
 * Checks row, column and grid layout by comparing child rects with values worked out by hand. A
 * test builds a canvas in a UiHarness, sets the group's plain fields, and calls Step before it
 * reads any rect, since the expected rects are those after layout. ExpectRects compares through
 * ChildRects, which turns screen rects into offsets from the group's top-left corner, so expected
 * values read in the direction the groups place children.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/anim/Animator.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/UiTestHelpers.h"

namespace platform {
namespace {

using testing::UiHarness;

// Rects of the children relative to the group's top-left corner, y running down: {x, y, w, h}.
std::vector<Rect2> ChildRects(const SceneObject& group) {
    const Rect2 g = ScreenRect(group);
    std::vector<Rect2> out;
    for (size_t i = 0; i < group.ChildCount(); ++i) {
        const SceneObject* c = group.Child(i);
        // This filter is narrower than the group's own: a child with the ignoreLayout flag is
        // still reported, so a test can check that the group left it where it was.
        if (!c->ActiveSelf() || dynamic_cast<const LayoutIgnored*>(c)) continue;
        const Rect2 r = ScreenRect(*c);
        // Screen y runs up, so the distance down is taken between top edges: in a group 300 high
        // at y 0, a child at y 2 with height 4 has its top at 6 and reports 294.
        out.push_back({r.x - g.x, g.YMax() - r.YMax(), r.width, r.height});
    }
    return out;
}

void ExpectRects(const SceneObject& group, const std::vector<Rect2>& expected, const char* what) {
    const auto actual = ChildRects(group);
    // Stops this helper on a size mismatch, before the loop could index past the shorter list; the
    // calling test goes on.
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (size_t i = 0; i < actual.size(); ++i)
        EXPECT_TRUE(RectNear(actual[i], expected[i])) << what << " child " << i;
}

// One child's layout sizes, used for width and height alike. A flexW of -1 gives the child no
// share unless the group forces expansion.
struct Sizes {
    float minW, prefW, flexW;
};

template <class G>
G* MakeGroup(UiHarness& h, float w, float height, const std::vector<Sizes>& children) {
    auto* group = h.AddCanvas()->AddChild<G>("Group");
    Place(*group, 0, 0, w, height);
    for (size_t i = 0; i < children.size(); ++i) {
        // The template keyword is required because the type of group depends on G; without it the
        // < would parse as a comparison.
        auto* e = group->template AddChild<LayoutElement>("E" + std::to_string(i));
        e->layout.minWidth = e->layout.minHeight = children[i].minW;
        e->layout.preferredWidth = e->layout.preferredHeight = children[i].prefW;
        e->layout.flexibleWidth = e->layout.flexibleHeight = children[i].flexW;
    }
    return group;
}

// Covers the branches along the main axis. In the first case the preferred total is 20 + 50 + 5 +
// 70 = 145, so 55 is left for 4 shares of 13.75: the widths are 50 + 13.75 and 70 + 41.25, and the
// second child starts at 10 + 63.75 + 5 = 78.75.
TEST(LayoutGroups, HorizontalSharesTheWidth) {
    struct Case {
        const char* what;
        float width;
        bool expand;
        std::vector<Sizes> children;
        std::vector<float> xs, widths;
    };
    const Case cases[] = {
        // padding 10 left and right, spacing 5: 180 of room for preferred 50 + 70.
        {"room left over is shared by flexible children",
         200,
         false,
         {{20, 50, 1}, {20, 70, 3}},
         {10, 78.75f},
         {63.75f, 111.25f}},
        {"no flexible child: placed at the start",
         200,
         false,
         {{20, 50, -1}, {20, 70, -1}},
         {10, 65},
         {50, 70}},
        {"forced expansion makes all flexible",
         200,
         true,
         {{20, 50, -1}, {20, 70, -1}},
         {10, 92.5f},
         {77.5f, 97.5f}},
        {"between min and preferred: interpolated",
         95,
         false,
         {{20, 50, 1}, {20, 70, 1}},
         {10, 46.25f},
         {31.25f, 38.75f}},
        {"below min: min sizes overflow", 40, false, {{20, 50, 1}, {30, 70, 1}}, {10, 35}, {20, 30}},
    };
    for (const Case& c : cases) {
        // A new harness for each case keeps the groups of earlier cases out of the layout.
        UiHarness h;
        auto* group = MakeGroup<HorizontalLayoutGroup>(h, c.width, 100, c.children);
        group->padding = {10, 10, 4, 6};
        group->spacing = 5;
        group->childForceExpandWidth = c.expand;
        // Height expansion stays off in all cases, so only a child with its own flexible size
        // fills the 90 of height.
        group->childForceExpandHeight = false;
        h.Step();
        std::vector<Rect2> expected;
        for (size_t i = 0; i < c.xs.size(); ++i) {
            // Heights: preferred (the same values), clamped to the 90 of room; top padding 4.
            const float hgt = std::min(90.0f, c.children[i].prefW);
            // The flexible limit is the full 100, but the room inside the padding is 90, and that
            // is what the child gets.
            expected.push_back({c.xs[i], 4, c.widths[i], c.children[i].flexW > 0 ? 90 : hgt});
        }
        ExpectRects(*group, expected, c.what);
    }
}

TEST(LayoutGroups, VerticalAlignsAndSkipsWhatIsNotLaidOut) {
    UiHarness h;
    auto* group = MakeGroup<VerticalLayoutGroup>(h, 100, 300, {{0, 40, -1}, {0, 60, -1}, {0, 20, -1}});
    group->childAlignment = TextAnchor::LowerRight;
    group->childForceExpandWidth = group->childForceExpandHeight = false;
    group->spacing = 10;
    // An inactive child must give up its spacing as well as its 60 of height, otherwise the
    // content would be 80 or more instead of 70.
    group->Child(1)->SetActive(false);
    group->AddChild<Animator>("Animator");  // lives among the children, never laid out
    auto* ignored = group->AddChild<LayoutElement>("Ignored");
    ignored->layout.ignoreLayout = true;
    // Place counts y from the bottom, so this rect shows up as 294 from the top in the expected
    // list.
    Place(*ignored, 1, 2, 3, 4);
    h.Step();
    // 40 + 10 + 20 = 70 at the bottom of 300; widths preferred 40 and 20, at the right.
    ExpectRects(*group, {{60, 230, 40, 40}, {80, 280, 20, 20}, {1, 294, 3, 4}}, "vertical, lower right");
}

// With control off the group reads each child's sizeDelta and changes only its position. The
// widths add up to 80, so the row starts at (300 - 80) / 2 = 110, and each child is centred in
// height at (100 - 20) / 2 = 40.
TEST(LayoutGroups, ChildrenKeepTheirSizeWhenTheGroupDoesNotControlIt) {
    UiHarness h;
    auto* group = h.AddCanvas()->AddChild<HorizontalLayoutGroup>("Group");
    Place(*group, 0, 0, 300, 100);
    group->childControlWidth = group->childControlHeight = false;
    group->childForceExpandWidth = group->childForceExpandHeight = false;
    group->childAlignment = TextAnchor::MiddleCenter;
    for (float w : {50.0f, 30.0f}) group->AddChild<SceneObject>("C")->Rect().sizeDelta = {w, 20};
    h.Step();
    ExpectRects(*group, {{110, 40, 50, 20}, {160, 40, 30, 20}}, "centred own sizes");
}

// Column steps are 40 + 10 = 50 and row steps 30 + 5 = 35. Four columns need 4 * 40 + 3 * 10 =
// 190, exactly the room inside the padding, so the fifth cell wraps to y 40. From the upper right
// the order is mirrored within the two columns in use; the block itself stays at the left padding.
TEST(LayoutGroups, GridFillsCellsFromTheStartCorner) {
    struct Case {
        const char* what;
        GridLayoutGroup::Corner corner;
        GridLayoutGroup::Axis axis;
        GridLayoutGroup::Constraint constraint;
        int count;
        std::vector<std::pair<float, float>> cells;  // x, y of each child
    };
    // Cells 40 x 30 with spacing 10 x 5 and padding 5 on every side, five children, in 200 x 200.
    const Case cases[] = {
        {"flexible: as many columns as fit",
         GridLayoutGroup::Corner::UpperLeft,
         GridLayoutGroup::Axis::Horizontal,
         GridLayoutGroup::Constraint::Flexible,
         0,
         {{5, 5}, {55, 5}, {105, 5}, {155, 5}, {5, 40}}},
        {"two columns",
         GridLayoutGroup::Corner::UpperLeft,
         GridLayoutGroup::Axis::Horizontal,
         GridLayoutGroup::Constraint::FixedColumnCount,
         2,
         {{5, 5}, {55, 5}, {5, 40}, {55, 40}, {5, 75}}},
        {"two columns from the upper right",
         GridLayoutGroup::Corner::UpperRight,
         GridLayoutGroup::Axis::Horizontal,
         GridLayoutGroup::Constraint::FixedColumnCount,
         2,
         {{55, 5}, {5, 5}, {55, 40}, {5, 40}, {55, 75}}},
        {"two rows, filled down first",
         GridLayoutGroup::Corner::UpperLeft,
         GridLayoutGroup::Axis::Vertical,
         GridLayoutGroup::Constraint::FixedRowCount,
         2,
         {{5, 5}, {5, 40}, {55, 5}, {55, 40}, {105, 5}}},
    };
    for (const Case& c : cases) {
        UiHarness h;
        auto* grid = h.AddCanvas()->AddChild<GridLayoutGroup>("Grid");
        Place(*grid, 0, 0, 200, 200);
        grid->cellSize = {40, 30};
        grid->spacing = {10, 5};
        grid->padding = {5, 5, 5, 5};
        grid->startCorner = c.corner;
        grid->startAxis = c.axis;
        grid->constraint = c.constraint;
        grid->constraintCount = c.count;
        // Five children leave the last row or column partly filled in every case, which shows
        // where filling resumes.
        for (int i = 0; i < 5; ++i) grid->AddChild<SceneObject>("Cell");
        h.Step();
        std::vector<Rect2> expected;
        for (const auto& [x, y] : c.cells) expected.push_back({x, y, 40, 30});
        ExpectRects(*grid, expected, c.what);
    }
}

TEST(LayoutGroups, FittedContentTakesItsPreferredSize) {
    UiHarness h;
    auto* group = h.AddCanvas()->AddChild<VerticalLayoutGroup>("List");
    // Stretched between the canvas's left and right edges at the top, so the width follows the
    // canvas, while the height is left to the fit.
    group->Rect() = {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0}};
    group->verticalFit = SizeFit::PreferredSize;
    group->padding = {0, 0, 10, 10};
    group->spacing = 4;
    group->childForceExpandHeight = false;
    // "Preferred = texture size": an image with a 64 x 48 sprite at 100 pixels per unit.
    auto sprite = std::make_shared<Sprite>();
    sprite->rect[2] = 64;
    sprite->rect[3] = 48;
    group->AddChild<Image>("Icon")->SetSprite(sprite);
    group->AddChild<LayoutElement>("Row")->layout.preferredHeight = 30;
    h.Step();
    EXPECT_NEAR(ScreenRect(*group).height, 10 + 48 + 4 + 30 + 10, 0.01);
    // The second row starts at 10 + 48 + 4 = 62. Both are as wide as the list because width
    // expansion is still on by default.
    ExpectRects(*group, {{0, 10, 1080, 48}, {0, 62, 1080, 30}}, "fitted list");
    // A new row grows the list in the next pass.
    group->AddChild<LayoutElement>("Row2")->layout.preferredHeight = 20;
    // The new row counts only after another Step, as the height is worked out during layout.
    h.Step();
    EXPECT_NEAR(ScreenRect(*group).height, 10 + 48 + 4 + 30 + 4 + 20 + 10, 0.01);
}

// The inner row reports 3 * 20 + 2 * 10 = 80 as its preferred width, so the outer row places the
// next child at 80.
TEST(LayoutGroups, NestedGroupsUseTheirContentAsPreferredSize) {
    UiHarness h;
    auto* outer = h.AddCanvas()->AddChild<HorizontalLayoutGroup>("Outer");
    Place(*outer, 0, 0, 500, 100);
    outer->childForceExpandWidth = outer->childForceExpandHeight = false;
    auto* inner = outer->AddChild<HorizontalLayoutGroup>("Inner");
    inner->spacing = 10;
    inner->childForceExpandWidth = false;  // else the inner group is flexible and takes the free width
    for (int i = 0; i < 3; ++i) inner->AddChild<LayoutElement>("E")->layout.preferredWidth = 20;
    // No preferred height is set and the outer group does not expand heights, so this child is
    // expected to be 0 high.
    outer->AddChild<LayoutElement>("After")->layout.preferredWidth = 40;
    h.Step();
    // The inner group's children expand in height, which makes the inner group flexible in height too.
    ExpectRects(*outer, {{0, 0, 80, 100}, {80, 0, 40, 0}}, "outer");
    ExpectRects(*inner, {{0, 0, 20, 100}, {30, 0, 20, 100}, {60, 0, 20, 100}}, "inner");
}

}  // namespace
}  // namespace platform
