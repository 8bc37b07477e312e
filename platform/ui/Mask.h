#pragma once

#include "platform/ui/Image.h"

namespace platform {

// Clips its children to its own shape, for drawing and for the pointer; its own picture is drawn
// only when showMaskGraphic is set.
class Mask : public Image {
public:
    using Image::Image;
    bool showMaskGraphic = true;
};

}  // namespace platform
