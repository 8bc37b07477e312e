// Partial: the table, the record, the online flag and the notice queue only; the match set-ups come with the
// match.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>

#include "mahjong/match/state/Command.h"
#include "mahjong/match/state/Record.h"
#include "mahjong/rules/FieldData.h"

namespace morvane::mahjong {

// The one mahjong match state of the process.
class Game {
public:
    static Game& Instance();

    // Starts a fresh match state: a new table and a new record, every mode flag off except East-only play.
    // The notice queue and the last notice index are kept.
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

private:
    Game();
};

}  // namespace morvane::mahjong
