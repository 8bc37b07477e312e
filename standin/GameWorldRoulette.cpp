// The roulette event of the local world: the server draws each spin on the wheel of the bet the player
// names, by the prizes' weights, takes the chips and hands out the prize. Single matches earn chips.
#include "standin/GameWorldImpl.h"

namespace standin {
namespace {

constexpr int kRoulette = 11;
// Chips a finished single match earns, by placing.
constexpr int kMatchChips[] = {3, 2, 1, 1};

// The reward of a wheel drawn by weight; a wheel without weight is a miss.
json Draw(const json& rewards, std::mt19937_64& random) {
    int64_t sum = 0;
    for (const json& reward : rewards) sum += std::max(0, reward.value("prob", 0));
    if (sum <= 0) return json::object();
    int64_t at = std::uniform_int_distribution<int64_t>(0, sum - 1)(random);
    for (const json& reward : rewards) {
        at -= std::max(0, reward.value("prob", 0));
        if (at < 0) return reward;
    }
    return json::object();
}

}  // namespace

json GameWorld::Impl::playRoulette(Call& call) {
    const int bet = call.req.Int("betCnt");
    const json info = EventRecord(call.userId, kRoulette);
    const json levels = info.value("betRewardList", json::array());
    const auto level = std::find_if(levels.begin(), levels.end(),
                                    [bet](const json& l) { return l.value("betCnt", 0) == bet; });
    if (bet < 1 || level == levels.end()) throw Refusal{BAD_REQUEST, "betCnt"};
    const int chips = info.value("chipCnt", 0);
    if (bet > chips) throw Refusal{NOT_ENOUGH_CHIP, "チップが足りません。"};
    SetEventChips(call.userId, kRoulette, chips - bet);
    const json won = Draw(level->value("rewardList", json::array()), random);
    const int type = won.value("rewardType", 0), id = won.value("rewardId", 0),
              cnt = won.value("rewardCnt", 0);
    if (type != 0) Grant(call.userId, type, id, cnt);
    return {{"rewardType", type},
            {"rewardId", id},
            {"rewardCnt", cnt},
            {"discription", won.value("discription", "")},
            {"rouletteInfo", EventRecord(call.userId, kRoulette)}};
}

void GameWorld::Impl::GiveRouletteChips(int64_t userId, int rank) {
    const json info = EventRecord(userId, kRoulette);
    if (info.contains("chipCnt"))
        SetEventChips(userId, kRoulette, info.value("chipCnt", 0) + kMatchChips[std::clamp(rank, 1, 4) - 1]);
}

}  // namespace standin
