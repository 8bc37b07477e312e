#pragma once

#include <array>

#include "platform/render/SpriteRenderer.h"
#include "platform/runtime/Template.h"
#include "platform/ui/Text.h"
#include "ui/widgets/SpriteNumber.h"
#include "ui/widgets/SyougouBase.h"

namespace morvane {

// The title badge drawn with sprites, for scenes drawn with sprites (the table's seat plates): the
// background picture, the name written twice (the lower copy is the shadow) on a small world canvas,
// the star row of a star title and the event number panels. Sizes are world units at the pictures'
// 100 pixels per unit.
class SyougouSprite : public SyougouBase {
public:
    struct EventNumber {
        platform::SceneObject* goPanel = nullptr;
        SpriteNumber* numberEvent = nullptr;
        SpriteNumber* numberEventShadow = nullptr;
    };

    using SyougouBase::SyougouBase;

    platform::SpriteRenderer* imgSyougouBg = nullptr;
    platform::Text* txtSyougou = nullptr;
    platform::Text* txtShadowSyougou = nullptr;
    EventNumber eventNumber;
    EventNumber eventGPNumber;
    platform::SceneObject* goStars = nullptr;
    std::array<platform::SpriteRenderer*, 5> paradiseStars{};

    // A badge of that size in world units, its sprites drawn at that sorting order (the texts and the
    // numbers in front of the background).
    static platform::Template Standard(platform::Vec2 size = {3.2f, 0.8f}, int sortingOrder = 0);

protected:
    void OnCreate() override;
    void SetSyougouData() override;

private:
    int shownBg_ = 0;
};

}  // namespace morvane
