#pragma once

#include <functional>

#include "platform/runtime/SceneObject.h"
#include "platform/runtime/Template.h"

namespace morvane {

class FxIntroHonnin;
class HonninData;

// One introduction of a member in the in-game checker: the table's entrance effect with the member's
// pictures, ended after 4.5 s or at a tap; each ends once, calling its finish first.
class CheckerFxIntroHonnin : public platform::SceneObject {
public:
    using SceneObject::SceneObject;
    static constexpr float kShowTime = 4.5f;

    static platform::Template Standard();

    // Shows the data's pictures (its line is the caller's to play).
    void Show(const HonninData& data, std::function<void()> onFinish);
    void OnStopHonnin();

    FxIntroHonnin* effect = nullptr;

protected:
    // Ended with the scene, it still finishes.
    void OnDestroyed() override;

private:
    void End();

    std::function<void()> onFinish_;
    bool ended_ = false;
};

}  // namespace morvane
