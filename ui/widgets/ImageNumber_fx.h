#pragma once

#include "ui/widgets/ImageNumber.h"

namespace morvane {

// A digit-picture number that pops: after Play it grows from 1x to 1.9x while fading out over 0.3 s
// of frame time, then is no longer drawn.
class ImageNumber_fx : public ImageNumber {
public:
    using ImageNumber::ImageNumber;

    void Play();

    float anime_time = 0;

protected:
    void OnFrame() override;
};

}  // namespace morvane
