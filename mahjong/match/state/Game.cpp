/*
 * Sets up the process-wide match state for a single, online or rejoined match and carries server
 * notices into it. Each way of starting goes through Init first and then fills in what its mode
 * needs, so a value set before Init may be lost. A received name becomes a message object in
 * ParseNoticeCommand, and ExecuteNotice later decides by its index whether it still reaches the
 * round controller.
 */
#include "mahjong/match/state/Game.h"

#include <functional>
#include <map>

#include "core/GameData.h"
#include "core/protocol/beginSingleGame.h"
#include "mahjong/match/state/MahjongSocket.h"
#include "mahjong/match/state/MatchNotices.h"
#include "mahjong/match/state/SuccessOchimodori.h"
#include "mahjong/match/state/TableNotices.h"
#include "mahjong/rules/Rule.h"

namespace morvane::mahjong {
namespace {

using Factory = std::function<std::shared_ptr<Command>()>;

// Each call makes a new object, so two notices of the same name never share fields.
template <class T>
Factory Make() {
    return [] { return std::make_shared<T>(); };
}

// Every notice the match scene executes, by its name on the wire.
const std::map<std::string, Factory>& Notices() {
    static const std::map<std::string, Factory> notices = {
        {"noticePlayerList", Make<NoticePlayerList>()},
        {"noticeTalk", Make<NoticeTalk>()},
        {"noticeShakeCyalume", Make<NoticeShakeCyalume>()},
        {"noticeBeginGame", Make<NoticeBeginGame>()},
        {"noticeHaipai", Make<NoticeHaipai>()},
        {"noticeTsumohai", Make<NoticeTsumohai>()},
        {"noticeRinsyantsumohai", Make<NoticeRinsyantsumohai>()},
        {"noticeNukiRinsyantsumohai", Make<NoticeNukiRinsyantsumohai>()},
        {"noticeSutehai", Make<NoticeSutehai>()},
        {"noticeChi", Make<NoticeChi>()},
        {"noticePon", Make<NoticePon>()},
        {"noticeMinkan", Make<NoticeMinkan>()},
        {"noticeAnkan", Make<NoticeAnkan>()},
        {"noticeKakan", Make<NoticeKakan>()},
        {"noticeNuki", Make<NoticeNuki>()},
        {"noticeHoora", Make<NoticeHoora>()},
        {"noticeRon", Make<NoticeRon>()},
        {"noticeRyukyoku", Make<NoticeRyukyoku>()},
        {"noticeNextTaikyoku", Make<NoticeNextTaikyoku>()},
        {"noticeSyukyoku", Make<NoticeSyukyoku>()},
    };
    return notices;
}

}  // namespace

Game& Game::Instance() {
    static Game instance;
    return instance;
}

// The match state is the rules' current match from the program's start, so no table read can come before
// it, whatever touches the match state first.
[[maybe_unused]] static const bool kCurrentFromTheStart = (Game::Instance(), true);

Game::Game() {
    Init();
}

void Game::Init() {
    startGameInfo = StartGameInfo();
    // The old table is destroyed here, so a reference taken from Table() earlier must not be used
    // after Init.
    takuFieldData = std::make_unique<FieldData>();
    MatchContext::SetCurrent(this);
    isOchimodori = isSanma = isOnlineMulti = isIkkyoku = isHanchan = false;
    isTonpu = true;
    basicEventType = basicEventParam1 = basicEventParam2 = 0;
    record = Record();
    enableTimer = false;
    cyalumeDeck.clear();
    cyalumeActive.clear();
}

void Game::Clear() {
    isInplay = false;
    noticeCommands.clear();
    Init();
}

void Game::InitSinglePlay(const protocol::beginSingleGame& reply) {
    Init();
    startGameInfo.InitSinglePlay(reply);
    Rule::Instance()->Setup();
    enableTimer = false;
    GameData& data = GameData::Instance();
    // Copied before the early return below, so the guide option holds even without user data.
    guideActive = data.guideActive;
    const auto& info = data._userInfo;
    // The glow sticks are optional: when their data is missing the match is still set up, with an
    // empty deck.
    if (!data._userData || !info || !info->userCyalumeDeckList || !info->userCyalumeList) return;
    const userCyalumeDeck* deck = info->userCyalumeDeckList->FindById(data._userData->cyalumeDeckId);
    if (!deck) return;
    for (int id : deck->cyalumeIds) {
        // A stick without an owned entry is skipped, so cyalumeDeck can be shorter than the list
        // of ids.
        if (const userCyalume* owned = info->userCyalumeList->FindById(id))
            cyalumeDeck.push_back({id, owned->cyalumeCnt, 0});
    }
}

void Game::InitMultiPlay(const NoticeMatchingComplete& notice) {
    Init();
    startGameInfo.InitMultiPlay(notice);
    // Has to follow Init, which turns every mode flag but isTonpu off.
    isOnlineMulti = true;
    enableTimer = true;
    basicEventType = notice.basicEventType;
    basicEventParam1 = notice.basicEventParam1;
    basicEventParam2 = notice.basicEventParam2;
    Rule::Instance()->Setup();
    guideActive = GameData::Instance().guideActive;
    cyalumeDeck = notice.cyalumeList;
}

bool Game::InitOchimodori(std::shared_ptr<SuccessOchimodori> data) {
    // Refused before anything is touched, so the present match state stays as it was.
    if (!data || !data->matchingComplete) return false;
    ochimodoriDat = std::move(data);
    // Init keeps ochimodoriDat, so the notice passed by reference stays alive throughout the call.
    InitMultiPlay(*ochimodoriDat->matchingComplete);
    for (int index : ochimodoriDat->cyalumeActive) {
        // Checked against the deck just loaded: with three sticks, 0 to 2 are kept while -1 and 3
        // are dropped.
        if (index >= 0 && index < static_cast<int>(cyalumeDeck.size())) cyalumeActive.push_back(index);
    }
    // Set last, because the Init inside InitMultiPlay clears it.
    isOchimodori = true;
    return true;
}

// The table, the mode flags and the last notice index stay readable until the next start.
void Game::EndGame() {
    Disconnect();
    isOchimodori = false;
    isInplay = false;
    noticeCommands = {};
}

void Game::Disconnect() {
    if (MahjongSocket* socket = MahjongSocket::Instance()) socket->Disconnect();
}

void Game::Refused(const std::string& what) {
    // A handler replaces the socket's failure path; with neither handler nor socket nothing
    // happens.
    if (onRefusal) {
        onRefusal(what);
    } else if (MahjongSocket* socket = MahjongSocket::Instance()) {
        socket->FailCommunication();
    }
}

bool Game::ExecuteNotice(Command& command, GameController& controller) {
    if (auto* notice = dynamic_cast<NoticeCommand*>(&command)) {
        // After index 12, a repeated 12 or a late 11 is dropped and 13 runs. A notice that always
        // executes may carry 1; the last index then falls to 1, and counting goes on from there
        // with 2.
        if (!notice->AlwaysExecutes() && notice->commandIndex <= lastCommandIndex) return false;
        lastCommandIndex = notice->commandIndex;
    }
    command.Execute(controller);
    return true;
}

std::shared_ptr<Command> Game::ParseNoticeCommand(const std::string& name, ByteBuffer& buffer, bool& failed) {
    failed = false;
    const auto& notices = Notices();
    const auto found = notices.find(name);
    if (found == notices.end()) return nullptr;
    std::shared_ptr<Command> command = found->second();
    // A partly read message is discarded here and never reaches the caller.
    if (!command->ParseMessage(buffer)) {
        failed = true;
        return nullptr;
    }
    return command;
}

}  // namespace morvane::mahjong
