/*
 * Counts down the move time of the local seat and draws what is left. StartTimer refills the count
 * and keeps the callback; OnFrame then feeds the elapsed wall-clock time to the MoveTimer, which
 * works on the Game's timeBase and timeLong, and acts on its hint and time-up results. The text is
 * drawn from those two Game fields even while nothing is counting.
 */
#include "babanuki/views/TimerView.h"

#include <cmath>

#include "babanuki/model/Game.h"
#include "babanuki/views/NavigationView.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Text.h"

namespace morvane::babanuki {

void TimerView::Init(NavigationView* navigationView) {
    navigationView_ = navigationView;
    active = false;
    paused = false;
    time_cur = time_max = 30;
    if (objBase) objBase->SetActive(false);
}

double TimerView::Now() const {
    return static_cast<double>(GetRuntime()->GetClock().UnixMillis()) / 1000.0;
}

void TimerView::StartTimer(std::function<void()> onTimeUp) {
    onTimeUp_ = std::move(onTimeUp);
    Game& game = Game::Instance();
    // Only the per-action time is refilled; timeLong carries over from one start to the next.
    game.timeBase = Game::DEFAULT_TIME_BASE;
    timer_.Start();
    paused = false;
    active = game.enableTimer;
    // The first frame then counts only the time since this start, not since the last count.
    lastTime_ = Now();
    if (objBase) objBase->SetActive(true);
}

void TimerView::StopTimer() {
    if (objBase) objBase->SetActive(false);
    active = false;
}

void TimerView::OnFrame() {
    Game& game = Game::Instance();
    if (active && !paused) {
        const double now = Now();
        const float dt = static_cast<float>(now - lastTime_);
        lastTime_ = now;
        const MoveTimer::Count c = timer_.Advance(dt, game.timeBase, game.timeLong);
        if (c.hint && !game.autoPlayActive && navigationView_) navigationView_->SetGuide(c.hint, 0, true);
        if (c.timeUp) {
            active = false;
            if (onTimeUp_) {
                // The callback leaves the member before it runs, so it can call StartTimer and the
                // new callback and active flag survive.
                auto up = std::move(onTimeUp_);
                onTimeUp_ = nullptr;
                up();
            }
        }
    }
    time_max = 30;
    time_cur = game.timeBase + game.timeLong;
    if (!text_time) return;
    if (!game.enableTimer) {
        text_time->SetText("Free");
        return;
    }
    const int whole = static_cast<int>(time_cur);
    // Both parts are cut, not rounded: 19.96 gives 19 and 199 % 10 = 9, so it reads 19.9 and not
    // 20.0.
    const int tenth = static_cast<int>(time_cur * 10) % 10;
    text_time->SetText("<size=28>" + std::to_string(whole) + ".</size><size=20>" + std::to_string(tenth) +
                       "</size>");
}

}  // namespace morvane::babanuki
