#include "ui/widgets/common_frame.h"

#include <algorithm>

#include "platform/ui/Canvas.h"
#include "platform/ui/RectGeometry.h"

namespace morvane {

void common_frame::UpdateFrameSize() {
    const platform::SceneObject* parent = Parent();
    if (!parent) return;
    // A canvas is sized by the screen; any other parent by its own size delta.
    const auto* canvas = dynamic_cast<const platform::Canvas*>(parent);
    const float parentHeight = canvas ? canvas->CanvasRect().height : parent->Rect().sizeDelta.y;
    const float height = std::clamp(parentHeight, minHeight, maxHeight);
    if (platform::RectOf(*this).height != height) platform::SetSizeWithCurrentAnchors(*this, 1, height);
}

}  // namespace morvane
