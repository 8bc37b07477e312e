#pragma once

#include <memory>

#include "platform/runtime/SceneObject.h"

namespace platform {
class Image;
struct Sprite;
}  // namespace platform

namespace morvane::babanuki {

// The table's full-screen cut-ins and the joker effect. Each cut-in shows for its display time and
// reports that time, so the scene waits as long as it is seen. The finish and shuffle cut-ins carry the
// guide member's picture when it has loaded; a cut-in without one hides its member picture.
class FxView : public platform::SceneObject {
public:
    struct Cutin {
        platform::SceneObject* node = nullptr;
        platform::Image* member = nullptr;
        float time = 1;
    };

    using SceneObject::SceneObject;

    // Scene values.
    platform::SceneObject* fxJoker = nullptr;
    Cutin cutinJoker, cutinJokerGlasses, cutinShuffle, cutinAgari, cutinLose;

    void Init();
    void Clear();
    float ShowFxJoker();
    float ShowCutinJoker() { return Show(cutinJoker, nullptr); }
    float ShowCutinJokerGlasses() { return Show(cutinJokerGlasses, nullptr); }
    float ShowCutinShuffle();
    float ShowCutinAgari();
    float ShowCutinLose() { return Show(cutinLose, nullptr); }

private:
    float Show(const Cutin& cutin, std::shared_ptr<platform::Sprite> member);
};

}  // namespace morvane::babanuki
