/*
 * Runs a countdown over two stores of time and shows each as a number and a bar. TimerStart
 * refills the short time and notes the clock; OnFrame then charges the time since the last frame
 * through Spend, asks DueHint for a hint, writes the times back to the local player and redraws.
 * The display goes on while the timer is stopped, without anything being spent. Spend and DueHint
 * are static and use no view state.
 */
#include "mahjong/match/views/TimerView.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

#include "mahjong/rules/FieldData.h"
#include "mahjong/rules/Player.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/kit/Kit.h"

namespace morvane::mahjong {
namespace {

// The hurry hints of a decision and the seconds after which each is due, in order.
struct HurryHint {
    int id;
    float after;
};
// Must stay sorted by after: DueHint looks at one entry at a time, so a later hint waits for those
// before it.
constexpr HurryHint kHurryHints[] = {{19001, 4}, {19002, 10}, {19003, 20}, {19004, 25}};

std::string Seconds(float s) {
    if (std::isinf(s)) return "∞";
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(s));
    return text;
}

// Values above full clamp to a full bar: a bank of 60 s against 25 gives 1, as an unlimited one
// does.
float Fill(float value, float full) {
    if (std::isinf(value)) return 1;
    return std::clamp(value / full, 0.0f, 1.0f);
}

}  // namespace

void TimerView::Spend(float& shortTime, float& bank, float d) {
    if (shortTime > 0) {
        shortTime -= d;
        if (shortTime <= 0) {
            // shortTime is 0 or negative here, so adding it takes the overshoot off the bank: 1 s
            // left and d = 2 leaves -1, and a bank of 20 becomes 19.
            bank += shortTime;
            shortTime = 0;
        }
    } else if (bank > 0) {
        bank -= d;
    }
    bank = std::max(bank, 0.0f);
}

int TimerView::DueHint(int shown, float elapsed) {
    if (shown < 0 || shown >= static_cast<int>(std::size(kHurryHints))) return 0;
    const HurryHint& next = kHurryHints[shown];
    return elapsed >= next.after ? next.id : 0;
}

void TimerView::Init(ShowHint showHint) {
    showHint_ = std::move(showHint);
    active = false;
    onTimeUp_ = nullptr;
    // A second Init only replaces the hint call and stops the timer; building again would add a
    // second set of widgets.
    if (bar_short) return;
    Kit::Panel(*this, "Frame", Kit::Fill());
    const auto row = [this](const std::string& name, float y, platform::Color color, platform::Image*& bar,
                            platform::Text*& number) {
        auto* back =
            Kit::Node<platform::Image>(*this, name + "Back", Kit::Anchored({0, 0.5f}, {20, y}, {170, 24}));
        back->Rect().pivot = {0, 0.5f};
        back->SetColor({0, 0, 0, 0.5f});
        bar = Kit::Node<platform::Image>(*back, name, Kit::Fill());
        bar->SetColor(color);
        bar->type = platform::Image::Type::Filled;
        number = Kit::Label(*this, name + "Number", "", Kit::Anchored({1, 0.5f}, {-16, y}, {100, 50}),
                            Theme::Body());
        number->Rect().pivot = {1, 0.5f};
    };
    row("Short", 22, {0.95f, 0.75f, 0.2f, 1}, bar_short, number_short);
    row("Long", -22, {0.35f, 0.7f, 0.95f, 1}, bar_long, number_long);
}

double TimerView::Now() const {
    return GetRuntime()->GetClock().RealTime();
}

void TimerView::TimerStart(OnTimeUp onTimeUp) {
    onTimeUp_ = std::move(onTimeUp);
    if (Player* me = FieldData::Current().MyPlayer()) {
        me->time_short = kShortTime;
        me->time_reaction = 0;
    }
    elapsedTime = 0;
    naviTimeIndex = 0;
    // Without this the first frame would also charge the time that passed before the start.
    lastTime_ = Now();
    active = true;
    Show();
}

void TimerView::OnFrame() {
    Player* me = FieldData::Current().MyPlayer();
    // Without a local player both times read 0, so a running timer expires on its next frame.
    float s = me ? me->time_short : 0;
    float b = me ? me->time_long : 0;
    bool timeUp = false;
    if (active) {
        const double now = Now();
        // Subtracted as doubles first, since a large clock value held in a float would lose
        // fractions of a second.
        const float d = static_cast<float>(now - lastTime_);
        lastTime_ = now;
        elapsedTime += d;
        if (const int hint = DueHint(naviTimeIndex, elapsedTime)) {
            ++naviTimeIndex;
            if (showHint_) showHint_(hint);
        }
        Spend(s, b, d);
        // Spend stops both times at 0, so the sum can reach 0 but not pass it; an infinite bank
        // never gets there.
        timeUp = s + b <= 0;
    }
    // Written back before the time-up call: if that call starts the timer again, s must not
    // overwrite the fresh short time.
    if (me) {
        me->time_short = s;
        me->time_long = b;
    }
    if (number_short) number_short->SetText(Seconds(s));
    if (number_long) number_long->SetText(Seconds(b));
    if (bar_short) bar_short->SetFillAmount(me ? Fill(s, kShortTime) : 0);
    if (bar_long) bar_long->SetFillAmount(me ? Fill(b, kLongBar) : 0);
    if (!timeUp) return;
    // Cleared before the call, so that a restart inside it can set active again.
    active = false;
    // Forgotten before it runs: the call may start the timer again.
    OnTimeUp up = std::move(onTimeUp_);
    onTimeUp_ = nullptr;
    if (up) up();
}

}  // namespace morvane::mahjong
