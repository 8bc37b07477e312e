/*
 * Constructing the table clears the shared game, wall and rule state, gives the wall and the
 * computer seats one seeded generator, starts a game with 25000 points a seat and deals. A test
 * then writes hands, lets a seat decide and compares the strings the recording input gathered. As
 * the state lies in singletons, only one table can be in use at a time, and its destructor has to
 * detach the generator.
 */
#pragma once

#include <string>
#include <vector>

#include "mahjong/cpu/CpuRandom.h"
#include "mahjong/match/input/InputManager.h"
#include "mahjong/match/input/StartTable.h"
#include "mahjong/match/scene/MahjongScene.h"
#include "mahjong/match/state/Game.h"
#include "mahjong/match/state/StartGameInfo.h"
#include "mahjong/rules/MJLogicSys.h"
#include "mahjong/rules/Rule.h"
#include "mahjong/rules/TestHands.h"
#include "mahjong/rules/Yama.h"

// Test support: a table of four seats (local seat 0, computer seats 1-3) whose actions are recorded, not
// applied, so a test sees exactly what a seat decided.
namespace morvane::mahjong::test {

class RecordingInput : public InputManager {
public:
    // The overrides with an empty body leave no entry, so a test cannot tell from actions whether
    // they were called.
    void Tsumohai(int) override {}
    void RinsyanTsumo(int) override {}
    void Sutehai(int who, int index) override { Note("Sutehai", who, index); }
    void Reach(int who, int index) override { Note("Reach", who, index); }
    void Chi(int who, int a, int b) override { Note("Chi", who, a * 100 + b); }
    // Packs both arguments into one number: 3 and 4 become 304. This stays unambiguous while b is
    // below 100.
    void Pon(int who) override { Note("Pon", who, 0); }
    // Keeps the suit and number bits and drops those above them, so an expected string does not
    // depend on which copy of the tile was used: 0x55 is noted as 21 (0x15).
    void Ankan(int who, int haiId) override { Note("Ankan", who, haiId & 0x3F); }
    void Kakan(int who, int haiId) override { Note("Kakan", who, haiId & 0x3F); }
    void Minkan(int who) override { Note("Minkan", who, 0); }
    void Hoora(int who) override { Note("Hoora", who, 0); }
    void Ron(int) override {}
    void FuroCancel(int) override {}
    void NextTaikyoku() override {}
    void Do99(int) override {}
    void Nukidora(int who) override { Note("Nukidora", who, 0); }

    std::vector<std::string> actions;

private:
    // Entries have the form "Chi 1 304": action, seat, argument. The argument is 0 for actions
    // that need none.
    void Note(const char* what, int who, int arg) {
        actions.push_back(std::string(what) + " " + std::to_string(who) + " " + std::to_string(arg));
    }
};

class CpuTable {
public:
    // The order matters: the old state is cleared first, and the generator is in place before the
    // deal, so that the same seed gives the same table.
    explicit CpuTable(uint64_t seed = 7) : random_(seed) {
        MJLogicSys::ResetAll();
        Game::Instance().Clear();
        Yama::Instance().Clear();
        Yama::Instance().SetRandom(&random_);
        CpuRandom::Set(&random_);
        Rule::Instance()->Setup();
        StartGameInfo info;
        for (int seat = 0; seat < 4; ++seat) {
            StartGameInfo::MemberInfo member;
            member.point = 25000;
            info.memberInfoList.push_back(member);
        }
        StartTable(false, &input, info);
        scene.gameController.Init(&scene);
        field().Haipai();
        field().lastOya = MJLogicSys::OYA;
        // A hand under way: no seat is in its first go-around any more.
        for (auto& yaku : MJLogicSys::YAKU_DATA) yaku.ICHIJUN = false;
    }
    // random_ dies with the table while the wall and CpuRandom outlive it; without these calls
    // they would keep pointers to a destroyed generator.
    ~CpuTable() {
        Yama::Instance().SetRandom(nullptr);
        CpuRandom::Set(nullptr);
    }
    // A copy would leave the globals pointing at the first table's members, and the destruction of
    // either would detach the generator from the other.
    CpuTable(const CpuTable&) = delete;
    CpuTable& operator=(const CpuTable&) = delete;

    // Looked up anew at each call; the field belongs to the shared game state and not to this
    // table.
    FieldData& field() const { return FieldData::Current(); }
    Player& P(int seat) const { return *field().player(seat); }
    // Writes a seat's hand (notation of TestHands) and refreshes every seat's waits.
    void Hand(int seat, const std::string& text) {
        SetSeat(seat, text);
        scene.gameController.UpdateLogic();
    }

    MahjongScene scene;
    RecordingInput input;

private:
    platform::Random random_;
};

}  // namespace morvane::mahjong::test
