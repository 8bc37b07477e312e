#pragma once
// Partial: the mahjong layer only clears the mahjong match state for a single match; without a mahjong
// match client its rejoins and matchmaking end at once. The Old Maid layer is whole.

#include <cstdint>

#include "core/Main.h"

namespace zep52 {

// What Main drives of the mahjong match state (no online client yet).
class MahjongMatchLayer : public morvane::Main::MatchLayer {
public:
    void InitSinglePlay(morvane::Protocol& reply) override;
    // Without a match client the recorded match cannot be rejoined: the record is cleared and login
    // allowed again.
    void StartOchimodori() override;
    // Without a match client there is no matchmaking: it ends as if cancelled.
    void StartMatching(int32_t gameType, morvane::Main::OnCancelMatching onCancel) override;
    void Disconnect() override;
};

// What Main drives of the Old Maid match state and its online client.
class BabanukiMatchLayer : public morvane::Main::MatchLayer {
public:
    void InitSinglePlay(morvane::Protocol& reply) override;
    void StartOchimodori() override;
    void StartMatching(int32_t gameType, morvane::Main::OnCancelMatching onCancel) override;
    void Disconnect() override;
};

// Registers the layers of both games with Main.
void RegisterMatchLayers();

}  // namespace zep52
