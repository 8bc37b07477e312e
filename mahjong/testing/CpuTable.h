#pragma once

#include <string>
#include <vector>

#include "mahjong/rules/MJLogicSys.h"
#include "mahjong/rules/MahjongConst.h"
#include "mahjong/rules/SeatActions.h"
#include "mahjong/testing/OfflineTable.h"
#include "mahjong/testing/TestHands.h"
#include "platform/runtime/Random.h"

// Test support: a table of four seats (local seat 0, computer seats 1-3) whose actions are recorded, not
// applied, so a test sees exactly what a seat decided.
namespace morvane::mahjong::test {

class RecordingInput : public SeatActions {
public:
    void Tsumohai(int) override {}
    void RinsyanTsumo(int) override {}
    void Sutehai(int who, int index) override { Note("Sutehai", who, index); }
    void Reach(int who, int index) override { Note("Reach", who, index); }
    void Chi(int who, int a, int b) override { Note("Chi", who, a * 100 + b); }
    void Pon(int who) override { Note("Pon", who, 0); }
    void Ankan(int who, int haiId) override { Note("Ankan", who, MahjongConst::Kind(haiId)); }
    void Kakan(int who, int haiId) override { Note("Kakan", who, MahjongConst::Kind(haiId)); }
    void Minkan(int who) override { Note("Minkan", who, 0); }
    void Hoora(int who) override { Note("Hoora", who, 0); }
    void Ron(int) override {}
    void FuroCancel(int) override {}
    void NextTaikyoku() override {}
    void Do99(int) override {}
    void Nukidora(int who) override { Note("Nukidora", who, 0); }

    std::vector<std::string> actions;

private:
    void Note(const char* what, int who, int arg) {
        actions.push_back(std::string(what) + " " + std::to_string(who) + " " + std::to_string(arg));
    }
};

class CpuTable {
public:
    // An offline table (OfflineTable) whose wall and computer players draw from one generator, dealt, with
    // no seat in its first go-around any more.
    explicit CpuTable(uint64_t seed = 7) : random_(seed) {
        field().Haipai();
        field().lastOya = MJLogicSys::OYA;
        for (auto& yaku : MJLogicSys::YAKU_DATA) yaku.ICHIJUN = false;
    }
    CpuTable(const CpuTable&) = delete;
    CpuTable& operator=(const CpuTable&) = delete;

    FieldData& field() const { return table_.field(); }
    Player& P(int seat) const { return table_.P(seat); }
    // Writes a seat's hand (notation of TestHands) and refreshes every seat's waits.
    void Hand(int seat, const std::string& text) {
        SetSeat(seat, text);
        table_.gc().UpdateLogic();
    }

    RecordingInput input;

private:
    platform::Random random_;
    OfflineTable table_{&input, {.wallRandom = &random_, .cpuRandom = &random_}};

public:
    RecordingScene& scene = table_.scene;
};

}  // namespace morvane::mahjong::test
