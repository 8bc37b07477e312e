// Partial: the table, the record, the online flag and the notice queue only; the match set-ups come with the
// match.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>

#include "mahjong/match/state/Command.h"
#include "mahjong/match/state/Record.h"
#include "mahjong/rules/FieldData.h"
#include "mahjong/rules/MatchContext.h"

namespace morvane::mahjong {

// The one mahjong match state of the process; the rules reach it as their MatchContext.
class Game : public MatchContext {
public:
    static Game& Instance();

    // Starts a fresh match state: a new table and a new record, every mode flag off except East-only play;
    // it becomes the rules' current match. The notice queue and the last notice index are kept.
    void Init();
    // Init after emptying the notice queue.
    void Clear();

    std::unique_ptr<FieldData> takuFieldData;
    Record record;
    bool isOnlineMulti = false;
    bool isTonpu = true;
    // Received notices waiting to be executed, in arrival order.
    std::deque<std::shared_ptr<Command>> noticeCommands;
    int32_t lastCommandIndex = 0;

    FieldData& Table() override { return *takuFieldData; }
    bool IsOnlineMulti() const override { return isOnlineMulti; }
    void CountLocalFuro() override { record.furoCnt++; }

private:
    Game();
};

}  // namespace morvane::mahjong
