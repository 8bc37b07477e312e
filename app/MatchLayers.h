#pragma once

#include <cstdint>

#include "core/Main.h"

namespace zep52 {

// What Main drives of the mahjong match state and its online client.
class MahjongMatchLayer : public morvane::Main::MatchLayer {
public:
    void InitSinglePlay(morvane::Protocol& reply) override;
    void StartOchimodori() override;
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
