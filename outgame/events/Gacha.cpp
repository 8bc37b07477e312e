#include "outgame/events/Gacha.h"

#include "core/GameData.h"
#include "core/Main.h"
#include "platform/ui/Text.h"
#include "ui/audio/AudioManager.h"
#include "ui/widgets/SceneChanger.h"

namespace morvane {
namespace {

constexpr int kIconDraw = 2;

}  // namespace

void Gacha::OnFirstFrame() {
    if (SceneChanger* changer = SceneChanger::Instance()) changer->Open(false);
    const GameData& game = GameData::Instance();
    const char* kind = game.gacha_prizeType == kIconDraw ? "アイコン" : "カード";
    std::string lines;
    for (const winPrize& prize : game.gacha_winPrizeList) {
        lines +=
            std::string(kind) + " No." + std::to_string(prize.prizeId) + (prize.isNew ? "  NEW" : "") + "\n";
    }
    if (lines.empty()) lines = "なし";
    if (txtPrizes) txtPrizes->SetText(lines);
}

void Gacha::OnClose() {
    AudioManager::PlayButtonSE();
    Main::LoadMenu();
}

}  // namespace morvane
