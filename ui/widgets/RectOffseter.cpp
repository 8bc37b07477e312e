/*
 * Applies the safe-area margins of the enclosing canvas to a node's layout, either by shrinking
 * its rect or by shifting its position. Each call works on the present values, so a second one
 * would add the margin again; without a canvas the node stays as it is.
 */
#include "ui/widgets/RectOffseter.h"

#include "platform/ui/Canvas.h"
#include "ui/widgets/SafeArea.h"

namespace morvane {

void RectOffseter::UpdateLayout() {
    const platform::Canvas* canvas = platform::CanvasOf(*this);
    if (!canvas) return;
    const SafeArea::Insets in = SafeArea::GetSafeRect(canvas);
    platform::RectData r = Rect();
    const platform::Vec2 pivot = r.pivot;
    if (top) {
        // With a top margin of 40 and pivot 0.5 the height loses 40 and the centre drops 20, so
        // the top edge moves down 40 and the bottom edge stays.
        r.sizeDelta.y -= in.top;
        r.anchoredPosition.y -= in.top * pivot.y;
    }
    if (bottom) {
        r.sizeDelta.y -= in.bottom;
        r.anchoredPosition.y += in.bottom * (1 - pivot.y);
    }
    if (left) {
        r.sizeDelta.x -= in.left;
        r.anchoredPosition.x += in.left * pivot.x;
    }
    if (right) {
        r.sizeDelta.x -= in.right;
        r.anchoredPosition.x -= in.right * (1 - pivot.x);
    }
    Rect() = r;
}

void HeaderOffseter::UpdateLayout() {
    const platform::Canvas* canvas = platform::CanvasOf(*this);
    if (!canvas) return;
    LocalTransform().position.y -= SafeArea::GetSafeRect(canvas).top;
}

void FooterOffseter::UpdateLayout() {
    const platform::Canvas* canvas = platform::CanvasOf(*this);
    if (!canvas) return;
    LocalTransform().position.y += SafeArea::GetSafeRect(canvas).bottom;
}

}  // namespace morvane
