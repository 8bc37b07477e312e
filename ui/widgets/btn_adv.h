#pragma once

#include "platform/runtime/SceneObject.h"
#include "platform/ui/Text.h"

namespace morvane {

// The rewarded-advert button: usable (lit, glowing), not usable, or waiting with the time left.
class btn_adv : public platform::SceneObject {
public:
    enum MODE : int { ENABLE = 0, DISABLE = 1, WAIT = 2 };

    using SceneObject::SceneObject;

    platform::SceneObject* frame_active = nullptr;
    platform::SceneObject* frame_wait = nullptr;
    platform::SceneObject* fukidashi = nullptr;
    platform::SceneObject* obj_efx = nullptr;
    platform::Text* text_time = nullptr;
    MODE mode = ENABLE;
    int waitSecond = 0;

    void SetMode(MODE m);
    // Negative waits show 00:00; minutes are not capped (3600 s shows 60:00).
    void SetWaitTime(int seconds);

private:
    void Refresh();
};

}  // namespace morvane
