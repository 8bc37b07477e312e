/*
 * Supplies frame steps, real time and dates, either from the machine or from a counter moved by
 * hand. SystemClock measures frames on the steady clock, so a change of the system time does not
 * disturb them. ManualClock derives its Unix time and its date from realTime_, so the same steps
 * give the same dates.
 */
#include "platform/runtime/Clock.h"

#include <ctime>

namespace platform {

WallTime Clock::LocalNow() const {
    const int64_t ms = UnixMillis();
    const std::time_t secs = static_cast<std::time_t>(ms / 1000);
    std::tm local{};
    localtime_r(&secs, &local);
    WallTime w;
    w.year = local.tm_year + 1900;
    w.month = local.tm_mon + 1;
    w.day = local.tm_mday;
    w.hour = local.tm_hour;
    w.minute = local.tm_min;
    w.second = local.tm_sec;
    w.millisecond = static_cast<int>(ms % 1000);
    w.dayOfWeek = local.tm_wday;
    return w;
}

SystemClock::SystemClock() : start_(std::chrono::steady_clock::now()) {}

double SystemClock::RealTime() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

double SystemClock::NextFrameDelta() {
    const double now = RealTime();
    double delta = now - lastFrame_;
    lastFrame_ = now;
    constexpr double kMaxDelta = 1.0 / 3.0;
    // lastFrame_ already holds the uncapped time, so the part of a stall above a third of a second
    // is dropped, not carried into later frames.
    return delta > kMaxDelta ? kMaxDelta : delta;
}

int64_t SystemClock::UnixMillis() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

ManualClock::ManualClock(int framesPerSecond) : fps_(framesPerSecond) {}

double ManualClock::NextFrameDelta() {
    const double delta = held_ ? 0.0 : 1.0 / fps_;
    realTime_ += delta;
    return delta;
}

int64_t ManualClock::UnixMillis() const {
    return unixStart_ + static_cast<int64_t>(realTime_ * 1000.0 + 0.5);
}

WallTime ManualClock::LocalNow() const {
    return WallTimeFromUnixMillis(UnixMillis());
}

WallTime WallTimeFromUnixMillis(int64_t ms) {
    // Days from civil, inverted (proleptic Gregorian calendar).
    int64_t secs = ms >= 0 ? ms / 1000 : (ms - 999) / 1000;
    // Both divisions round down, so the remainders stay positive before 1970: ms = -1 gives secs =
    // -1, days = -1 and 23:59:59.999.
    int64_t days = secs >= 0 ? secs / 86400 : (secs - 86399) / 86400;
    int64_t rem = secs - days * 86400;
    WallTime w;
    w.hour = static_cast<int>(rem / 3600);
    w.minute = static_cast<int>(rem % 3600 / 60);
    w.second = static_cast<int>(rem % 60);
    w.millisecond = static_cast<int>(ms - secs * 1000);
    w.dayOfWeek = static_cast<int>(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday
    // Counts days from 1 March of year 0, so that a leap day falls at the end of a counted year.
    int64_t z = days + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Months are numbered from March as 0: day 0 of 1970 gives doy 306, mp 10, hence day 1, month
    // 1, and the year moves up by one.
    const int64_t mp = (5 * doy + 2) / 153;
    w.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    w.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    w.year = static_cast<int>(yoe + era * 400 + (w.month <= 2 ? 1 : 0));
    return w;
}

}  // namespace platform
