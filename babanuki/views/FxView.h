#pragma once

#include <string>

#include "platform/runtime/SceneObject.h"

namespace platform {
class Text;
}

namespace morvane::babanuki {

// The table's full-screen cut-ins and the joker effect. Each cut-in shows for its display time and
// reports that time, so the scene waits as long as it is seen.
class FxView : public platform::SceneObject {
public:
    struct Cutin {
        platform::SceneObject* node = nullptr;
        float time = 1;
    };

    using SceneObject::SceneObject;

    // Scene values.
    platform::SceneObject* fxJoker = nullptr;
    Cutin cutinJoker, cutinJokerGlasses, cutinShuffle, cutinAgari, cutinLose;

    void Init();
    void Clear();
    float ShowFxJoker();
    float ShowCutinJoker() { return Show(cutinJoker); }
    float ShowCutinJokerGlasses() { return Show(cutinJokerGlasses); }
    float ShowCutinShuffle() { return Show(cutinShuffle); }
    float ShowCutinAgari() { return Show(cutinAgari); }
    float ShowCutinLose() { return Show(cutinLose); }

private:
    float Show(const Cutin& cutin);
};

}  // namespace morvane::babanuki
