#pragma once

#include <array>

#include "platform/runtime/Template.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/widgets/ImageNumber.h"
#include "ui/widgets/SyougouBase.h"

namespace morvane {

// The title badge drawn with interface images: the background picture of the title with its name over
// it (coloured by the title's colour entry, with a shadow), and either a row of five stars rating the
// count or a panel with the event's number.
class SyougouUI : public SyougouBase {
public:
    struct EventNumber {
        platform::SceneObject* goPanel = nullptr;
        ImageNumber* numberEvent = nullptr;
        ImageNumber* numberEventShadow = nullptr;
    };

    using SyougouBase::SyougouBase;

    platform::Image* imgSyougouBg = nullptr;
    platform::SceneObject* goSyougouText = nullptr;
    // The name; its shadow is the text's own.
    platform::Text* txtSyougou = nullptr;
    EventNumber eventNumber;
    EventNumber eventGPNumber;
    platform::SceneObject* goStars = nullptr;
    std::array<platform::Image*, 5> paradiseStars{};

    // A badge of that size centred in its parent; the kit's plate stands behind the name until the
    // title's picture arrives (with downloads off it stays).
    static platform::Template Standard(platform::Vec2 size = {360, 90});

protected:
    void SetSyougouData() override;

private:
    // The background picture asked for last; an answer for an earlier one is dropped.
    int shownBg_ = 0;
};

}  // namespace morvane
