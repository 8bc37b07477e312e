#pragma once

#include <functional>

#include "platform/runtime/SceneObject.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace morvane::mahjong {

// The local seat's move timer of an online match: a short time of 5 s for each decision, then the seat's
// long time bank, which carries over from decision to decision. It counts on the real-time clock between
// frames, so a stalled frame counts in full; the guide hurries the player at 4, 10, 20 and 25 s of a
// decision (one hint per frame), and the time-up call runs once per start. The times live on the local
// seat (time_short, time_long) and are written back every frame.
class TimerView : public platform::SceneObject {
public:
    using SceneObject::SceneObject;
    using OnTimeUp = std::function<void()>;
    using ShowHint = std::function<void(int hintId)>;

    static constexpr float kShortTime = 5;
    // The bank's bar is full at this many seconds.
    static constexpr float kLongBar = 25;

    // Takes d seconds off the short time, the overshoot and any time after it off the bank; neither ends
    // below 0 (an unlimited bank stays unlimited).
    static void Spend(float& shortTime, float& bank, float d);
    // The hurry hint due after elapsed seconds of a decision when shown hints were given, or 0.
    static int DueHint(int shown, float elapsed);

    // Builds the bars and numbers under this node, not counting; hints go to showHint.
    void Init(ShowHint showHint);
    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }
    // Restarts the short time (the bank keeps its value) and counts until TimerStop or the time-up.
    void TimerStart(OnTimeUp onTimeUp);
    // Stops counting; the view keeps its values.
    void TimerStop() { active = false; }

    bool active = false;
    // Seconds since the timer was started, and the hurry hints shown since (0-4).
    float elapsedTime = 0;
    int naviTimeIndex = 0;

    platform::Image* bar_short = nullptr;
    platform::Image* bar_long = nullptr;
    platform::Text* number_short = nullptr;
    platform::Text* number_long = nullptr;

protected:
    void OnFrame() override;

private:
    double Now() const;

    OnTimeUp onTimeUp_;
    ShowHint showHint_;
    double lastTime_ = 0;
};

}  // namespace morvane::mahjong
