// The drag-and-drop probes driven by the pointer: the dragged object follows the finger and lets the
// pointer through to the target, which lights while something is dragged over it and takes the drop.
#include <gtest/gtest.h>

#include "devtools/DropTarget.h"
#include "devtools/SpriteHitTest.h"
#include "platform/testing/UiHarness.h"
#include "platform/ui/RectGeometry.h"
#include "ui/kit/Kit.h"

namespace morvane {
namespace {

TEST(DragAndDrop, ADraggedObjectLightsTheTargetAndSnapsOntoIt) {
    platform::testing::UiHarness h;
    platform::Canvas* canvas = h.AddCanvas();
    auto* target = Kit::Node<DropTarget>(*canvas, "DropTarget", Kit::Centered(300, 0, 200, 200));
    auto* dragged = Kit::Node<SpriteHitTest>(*canvas, "SpriteHitTest", Kit::Centered(-300, 0, 100, 100));
    Kit::Node<platform::Image>(*dragged, "Picture", Kit::Fill());
    h.Step();
    EXPECT_EQ(target->GetColor(), target->color_normal);

    const platform::Vec2 start = h.CenterOf(*dragged);
    h.Press(start);
    h.Drag({start.x + 100, start.y}, 4);
    // The drag begins at the first move, 25 on: from there the object follows the finger.
    EXPECT_NEAR(dragged->Rect().anchoredPosition.x, -225, 1);
    EXPECT_FALSE(dragged->blocksRaycasts);
    const platform::Vec2 over = h.CenterOf(*target);
    h.Drag({over.x + 30, over.y + 20}, 6);
    h.Step();
    EXPECT_TRUE(target->isHit);
    EXPECT_EQ(target->GetColor(), target->color_hit);
    h.Release({over.x + 30, over.y + 20});
    h.Step();
    EXPECT_FALSE(target->isHit);
    EXPECT_TRUE(dragged->blocksRaycasts);
    EXPECT_EQ(target->GetColor(), target->color_normal);
    EXPECT_NEAR(dragged->Rect().anchoredPosition.x, 300, 1);
    EXPECT_NEAR(dragged->Rect().anchoredPosition.y, 0, 1);
}

// Passing over the target without dragging does not light it.
TEST(DragAndDrop, AFingerWithoutADragLeavesTheTargetDark) {
    platform::testing::UiHarness h;
    auto* target = Kit::Node<DropTarget>(*h.AddCanvas(), "DropTarget", Kit::Centered(0, 0, 200, 200));
    h.Step();
    h.Press(h.CenterOf(*target));
    h.Step();
    EXPECT_FALSE(target->isHit);
    h.Release(h.CenterOf(*target));
}

}  // namespace
}  // namespace morvane
