#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "mahjong/rules/FieldData.h"
#include "mahjong/rules/GameController.h"
#include "mahjong/testing/OfflineTable.h"
#include "mahjong/testing/SilentSeatActions.h"
#include "platform/runtime/Random.h"

// Test support: an offline table driven through the round controller, with stacked walls and a fixed
// playing policy for every seat.
namespace morvane::mahjong::test {

// "NAME[seats]=payload", e.g. "SUTEHAI[0]", "CHI[3]=0", "CHANKAN[2]={0,1}", "RON[0123]=wins:1".
std::string Describe(const ControllerEvent& ev);

class ScriptedTable {
public:
    // A fresh offline table (OfflineTable) of its own match with the given starting score, whose seats'
    // decisions go nowhere; the first hand begun.
    explicit ScriptedTable(int startPoints = 25000, int myPlayerIndex = 0);
    ScriptedTable(const ScriptedTable&) = delete;
    ScriptedTable& operator=(const ScriptedTable&) = delete;

    GameController& gc() { return table_.gc(); }
    FieldData& field() const { return table_.field(); }
    Player& P(int seat) const { return table_.P(seat); }
    TestMatch& match() { return *table_.testMatch(); }

    // The hand start as the scene does it: the per-hand reset and the view refresh's copy of the counters.
    void BeginHand();
    // Events raised since the last call, described.
    std::vector<std::string> TakeEvents();
    // Scores plus the riichi sticks on the table.
    int TableTotal() const;

    // Plays a hand on a shuffled wall from the given seed with the fixed policy, from the deal to its end
    // (the hand is advanced); returns the id of the event that ended it.
    int PlayRandomHand(uint64_t seed);

private:
    // The computer seats' decisions reach this and do nothing: the table is driven from outside.
    SilentSeatActions input_;
    platform::Random random_;
    OfflineTable table_;

public:
    RecordingScene& scene = table_.scene;

private:
    // The fixed policy: win when allowed, kan when allowed, riichi when allowed, keep tenpai, otherwise
    // throw the least connected tile; pon dragons; every seat that may ron does.
    int PlayFrom(int who, bool drew);
    int TurnAction(int who);
    int AfterDiscard(int discarder);
    int AfterKan(int who);
    int ChooseDiscard(int who) const;
    bool HandOver();

    size_t seen_ = 0;
    int endEvent_ = 0;
};

// A wall stacked for a test: the deal hands each seat exactly its given tiles (the dealer's fourteenth is
// its slot-13 tile), the live draws after the deal come in the given order, and every other position
// holds the remaining tiles of the set.
class WallBuilder {
public:
    WallBuilder(int oya, const std::array<std::string, 4>& hands);
    // The next live draws, in draw order.
    WallBuilder& Draws(const std::string& tiles);
    // count more live draws taken from the remaining tiles that satisfy the test.
    WallBuilder& DrawsWhere(int count, bool (*test)(int code));
    // Replacement tiles from slot 0 on.
    WallBuilder& Rinsyan(const std::string& tiles);
    // The first dora indicator and its ura indicator.
    WallBuilder& Dora(const std::string& indicator, const std::string& ura);
    // Loads the wall (rest 122, as after the dead wall is split off offline) and deals from it.
    void Deal(FieldData& field);

private:
    int Take(int code);
    int TakeWhere(bool (*test)(int code));

    int oya_;
    std::vector<int> pool_;
    std::vector<int> wall_;
    std::array<int, 14> wampai_{};
    int next_ = 53;
    int rinsyan_ = 0;
};

}  // namespace morvane::mahjong::test
