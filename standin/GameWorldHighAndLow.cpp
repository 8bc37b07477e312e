// The high-and-low event of the local world: the player calls whether the next card, drawn by the world,
// is higher or lower than the middle rank 7 (a 7 loses either call). The first call of a streak stakes
// chips; every win doubles the winnings, a loss takes them, and the tenth straight win ends the streak
// and pays them; a payback takes them at any win before.
#include "standin/GameWorldImpl.h"

namespace standin {
namespace {

constexpr int kMiddleRank = 7;
constexpr int kLongestStreak = 10;
constexpr int kHigh = 1, kLow = 2;

int Chips(GameWorld::Impl& w, int64_t userId) {
    const json& events = w.fixture->Raw("events");
    const int start = events.contains("highLowInfo") ? events.at("highLowInfo").value("chipCnt", 0) : 0;
    return static_cast<int>(w.Counter(userId, "chips9").value_or(start));
}

// The winnings of the running streak.
int64_t Winnings(int64_t stake, int64_t streak) {
    return streak > 0 ? stake << streak : 0;
}

json Record(GameWorld::Impl& w, int64_t userId) {
    const json& events = w.fixture->Raw("events");
    json info = events.contains("highLowInfo") ? events.at("highLowInfo") : json::object();
    w.HighLowInfo(userId, info);
    return info;
}

}  // namespace

void GameWorld::Impl::HighLowInfo(int64_t userId, json& info) {
    const int64_t streak = Counter(userId, "highLowStreak").value_or(0);
    info["chipCnt"] = Chips(*this, userId);
    info["consecutiveWinCnt"] = streak;
    info["payBackCnt"] = Winnings(Counter(userId, "highLowStake").value_or(0), streak);
}

json GameWorld::Impl::selectHighLow(Call& call) {
    const int bet = call.req.Int("betCnt"), select = call.req.Int("selectType");
    if (select != kHigh && select != kLow) throw Refusal{BAD_REQUEST, "selectType"};
    int64_t chips = Chips(*this, call.userId), streak = Counter(call.userId, "highLowStreak").value_or(0),
            stake = Counter(call.userId, "highLowStake").value_or(0);
    if (streak == 0) {
        // The first call of a streak stakes what the player holds at most.
        if (bet < 1 || bet > chips) throw Refusal{BAD_REQUEST, "betCnt"};
        chips -= bet;
        stake = bet;
    } else if (bet != 0) {
        throw Refusal{BAD_REQUEST, "betCnt"};
    }
    const int suit = 1 + static_cast<int>(random() % 4), rank = 1 + static_cast<int>(random() % 13);
    const bool success = select == kHigh ? rank > kMiddleRank : rank < kMiddleRank;
    if (!success) {
        streak = stake = 0;
    } else if (++streak >= kLongestStreak) {
        chips += Winnings(stake, streak);
        streak = stake = 0;
    }
    SetCounter(call.userId, "chips9", chips);
    SetCounter(call.userId, "highLowStreak", streak);
    SetCounter(call.userId, "highLowStake", stake);
    return {{"isSuccess", success},
            {"resultCardId", suit * 100 + rank},
            {"highLowInfo", Record(*this, call.userId)}};
}

json GameWorld::Impl::payBackHighLow(Call& call) {
    const int64_t streak = Counter(call.userId, "highLowStreak").value_or(0),
                  stake = Counter(call.userId, "highLowStake").value_or(0);
    if (streak == 0) throw Refusal{BAD_REQUEST, "払い戻すチップがありません。"};
    SetCounter(call.userId, "chips9", Chips(*this, call.userId) + Winnings(stake, streak));
    SetCounter(call.userId, "highLowStreak", 0);
    SetCounter(call.userId, "highLowStake", 0);
    return {{"highLowInfo", Record(*this, call.userId)}};
}

}  // namespace standin
