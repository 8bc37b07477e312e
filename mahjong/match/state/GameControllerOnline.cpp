// The round controller's two operations on the match server's notices: the rejoin replay and the online
// end of the match. They live with the match state that owns the notices, so the rules never include it.
#include "core/Main.h"
#include "mahjong/match/state/Game.h"
#include "mahjong/match/state/GameResult.h"
#include "mahjong/match/state/SuccessOchimodori.h"
#include "mahjong/match/state/TableNotices.h"
#include "mahjong/rules/FieldData.h"
#include "mahjong/rules/GameController.h"
#include "mahjong/rules/MahjongConst.h"

namespace morvane::mahjong {

bool GameController::Ochimodori(const SuccessOchimodori* ochimodoriDat) {
    if (ochimodoriDat == nullptr || ochimodoriDat->commandList.empty()) return false;
    Game& game = Game::Instance();
    const auto& commands = ochimodoriDat->commandList;
    inOchimodori_ = true;
    const NoticeCommand* lastExecuted = nullptr;
    for (size_t i = 0; i + 1 < commands.size(); ++i) {
        commands[i]->Execute(*this);
        game.lastCommandIndex = commands[i]->commandIndex;
        lastExecuted = commands[i].get();
    }
    inOchimodori_ = false;
    game.noticeCommands.push_front(commands.back());
    if (dynamic_cast<const NoticeHaipai*>(lastExecuted) != nullptr) StartGame();
    if (Player* me = field->MyPlayer()) me->time_long = ochimodoriDat->remainChoukoTime;
    return true;
}

void GameController::SyukyokuWithResult(const NoticeSyukyoku& noticeSyukyoku) {
    Main::EndMultiMahjong();
    // The match server has said its last word: the match connection closes.
    Game::Instance().Disconnect();
    auto result = std::make_shared<GameResult>();
    if (noticeSyukyoku.resultJson) result->ParseJSON(*noticeSyukyoku.resultJson);
    Raise(ControllerEvent(MahjongConst::EVENT_SYUKYOKU, nullptr,
                          std::shared_ptr<const GameResult>(std::move(result))));
}

}  // namespace morvane::mahjong
