#pragma once

#include "platform/render/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEvents.h"

namespace morvane {

// A developer's drop probe: a picture that turns red while a dragged object is over it and snaps a
// dropped one onto its own centre.
class DropTarget : public platform::Image,
                   public platform::PointerEnterHandler,
                   public platform::PointerExitHandler,
                   public platform::DropHandler {
public:
    using Image::Image;

    void OnPointerEnter(platform::PointerEvent& e) override;
    void OnPointerExit(platform::PointerEvent&) override { isHit = false; }
    void OnDrop(platform::PointerEvent& e) override;

    bool isHit = false;
    platform::Color color_normal{1, 1, 1, 0.5f};
    platform::Color color_hit{1, 0, 0, 0.5f};

protected:
    void OnFirstFrame() override { isHit = false; }
    void OnFrame() override;
};

}  // namespace morvane
