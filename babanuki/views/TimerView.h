#pragma once

#include <cstdint>
#include <functional>

#include "babanuki/model/Roulette.h"
#include "platform/runtime/SceneObject.h"

namespace platform {
class Text;
}

namespace morvane::babanuki {

class NavigationView;

// The online move timer of the local seat: the per-action time, then the long time of the match, both
// counted on the wall clock between frames; four hurry hints and one time-up call per start. In single
// play it reads "Free" and never fires.
class TimerView : public platform::SceneObject {
public:
    using SceneObject::SceneObject;

    static TimerView* Instance() { return instance_.Get(); }

    platform::SceneObject* objBase = nullptr;
    platform::Text* text_time = nullptr;

    void Init(NavigationView* navigationView);
    void StartTimer(std::function<void()> onTimeUp);
    void StopTimer();

    bool active = false;
    // Counting suspended; the wall-clock time of a pause is counted in the first frame after it.
    bool paused = false;
    float time_cur = 30;
    float time_max = 30;

protected:
    void OnCreate() override { instance_ = RefAs<TimerView>(); }
    void OnFrame() override;

private:
    double Now() const;

    static inline platform::Ref<TimerView> instance_;
    NavigationView* navigationView_ = nullptr;
    std::function<void()> onTimeUp_;
    MoveTimer timer_;
    double lastTime_ = 0;
};

}  // namespace morvane::babanuki
