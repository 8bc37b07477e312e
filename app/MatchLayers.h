#pragma once
// Partial: the match layers as far as the match states and clients exist: the mahjong state is cleared
// for a single match; no game has its online match client yet, so rejoins and matchmaking end at once.

#include <cstdint>

#include "core/Main.h"

namespace zep52 {

// What Main drives of one game's match state and match client.
class MatchLayer : public morvane::Main::MatchLayer {
public:
    explicit MatchLayer(int32_t gameType) : gameType_(gameType) {}

    void InitSinglePlay(morvane::Protocol& reply) override;
    // Without a match client the recorded match cannot be rejoined: the record is cleared and login
    // allowed again.
    void StartOchimodori() override;
    // Without a match client there is no matchmaking: it ends as if cancelled.
    void StartMatching(int32_t gameType, morvane::Main::OnCancelMatching onCancel) override;
    void Disconnect() override;

    // Registers the layers of both games with Main.
    static void RegisterAll();

private:
    int32_t gameType_;
};

}  // namespace zep52
