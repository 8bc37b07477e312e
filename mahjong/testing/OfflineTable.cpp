/*
 * Builds a four-seat table on top of the engine's process-wide state and lets go of that state
 * when destroyed. The constructor resets the engine and settles the match context first, because
 * field() reads match_ and the seats are built through it. The wall and computer generators are
 * bound before any seat exists. A refused set-up or a missing seat prints a message and aborts.
 */
#include "mahjong/testing/OfflineTable.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "mahjong/cpu/CpuRandom.h"
#include "mahjong/cpu/MyPlayer.h"
#include "mahjong/cpu/NpcPlayer.h"
#include "mahjong/rules/CardMemberLookup.h"
#include "mahjong/rules/MJLogicSys.h"
#include "mahjong/rules/Rule.h"
#include "mahjong/rules/Yama.h"

namespace morvane::mahjong::test {
namespace {

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "offline table: %s\n", what);
    std::abort();
}

}  // namespace

OfflineTable::OfflineTable(SeatActions* actions, const Options& options) {
    MJLogicSys::ResetAll();
    if (options.match != nullptr) {
        match_ = options.match;
        // Only a caller's match leaves a context to put back, so the destructor restores previous_
        // only while own_ is empty.
        previous_ = MatchContext::SetCurrent(match_);
    } else {
        own_.emplace();
        match_ = &*own_;
    }
    Yama::Instance().Clear();
    Yama::Instance().SetRandom(options.wallRandom);
    CpuRandom::Set(options.cpuRandom);
    SetCardMemberLookup(nullptr);
    Rule::Instance()->Setup();
    const int me = options.myPlayerIndex;
    const bool built = field().Init(me, [&](int seat) {
        std::unique_ptr<Player> player;
        if (seat == me) {
            player = std::make_unique<MyPlayer>(seat, actions);
        } else {
            player = std::make_unique<NpcPlayer>(seat, actions);
        }
        player->playerName = "seat" + std::to_string(seat);
        player->SetPoints(options.startPoints);
        return player;
    });
    if (!built) Fail("the table refused its set-up");
    scene.gameController.Init(&scene);
}

OfflineTable::~OfflineTable() {
    // The generators belong to the caller and may die before the singletons that point to them.
    Yama::Instance().SetRandom(nullptr);
    CpuRandom::Set(nullptr);
    if (!own_) MatchContext::SetCurrent(previous_);
}

Player& OfflineTable::P(int seat) const {
    Player* p = field().player(seat);
    if (p == nullptr) Fail("no such seat");
    return *p;
}

}  // namespace morvane::mahjong::test
