/*
 * Connects the online Old Maid match on the server to the shared Game. Matching and rejoin results
 * initialise Game and advance phase, while notices during play are parsed and queued in
 * noticeCommands. In the other direction, the scene's actions arrive through MatchSender and leave
 * as game messages. One persistent instance registers itself as the sender and installs the online
 * hooks of Game, and it withdraws both when destroyed.
 */
#include "babanuki/scene/BabanukiSocket.h"

#include <memory>

#include "babanuki/model/BabanukiMessages.h"
#include "babanuki/model/ConnectionMessages.h"
#include "babanuki/model/Game.h"
#include "core/GameData.h"
#include "core/Main.h"
#include "match/ingame/MatchingView.h"
#include "platform/runtime/Runtime.h"

namespace morvane::babanuki {

// Returns the existing socket if there is one, so repeated calls are harmless. The result is null
// when no runtime is current.
BabanukiSocket* BabanukiSocket::Create() {
    if (BabanukiSocket* existing = Instance()) return existing;
    platform::Runtime* runtime = platform::Runtime::Current();
    if (!runtime) return nullptr;
    auto* socket = runtime->PersistentRoot().AddChild<BabanukiSocket>();
    return socket;
}

void BabanukiSocket::OnCreate() {
    // A duplicate removes itself before it touches the sender registration or the hooks, which
    // stay with the first instance.
    if (Instance()) {
        platform::Destroy(this);
        return;
    }
    instance_ = RefAs<BabanukiSocket>();
    MakePersistent();
    MatchSender::Register(this);
    const auto self = RefAs<BabanukiSocket>();
    Game::onlineEnd = [] { Main::EndMultiBabanuki(); };
    Game::onlineDisconnect = [self] {
        if (BabanukiSocket* socket = self.Get()) socket->Disconnect();
    };
}

void BabanukiSocket::OnDestroyed() {
    // A duplicate destroyed by OnCreate also passes through here. Without this test it would
    // unregister the live socket.
    if (instance_.Get() != this) return;
    instance_ = {};
    MatchSender::Register(nullptr);
    Game::onlineEnd = nullptr;
    Game::onlineDisconnect = nullptr;
}

// The flags on Game are set before the scene is loaded, so they are in place when it starts.
void BabanukiSocket::LoadGameScene() {
    Game& game = Game::Instance();
    game.isInplay = true;
    game.isOchimodori = isOchimodori;
    Main::LoadBabanuki();
}

void BabanukiSocket::ClearMatchState() {
    Game::Instance().Clear();
}

// Tries to rejoin a match from the stored connection data, which must have game type 2, a port, an
// address and a token. True means only that the attempt has started; success is reported later
// through OnRecvSuccessOchimodori.
bool BabanukiSocket::CheckOchimodori() {
    GameData& data = GameData::Instance();
    data.LoadMultiGameInfo();
    if (data.multiGameType != 2 || data.multiServerPort == 0 || data.multiServerIp.empty() ||
        data.multiToken.empty()) {
        return false;
    }
    // The old connection is dropped before the rejoin begins.
    Game::Instance().Disconnect();
    StartOchimodori();
    return true;
}

void BabanukiSocket::OnDisconected(SocketDisconnectType type) {
    SocketClientBase::OnDisconected(type);
    // A normal close is expected and raises no error; other types enter the error path, which is
    // told whether play was under way.
    if (type != SocketDisconnectType::Normal) EnterDisconnectError(Game::Instance().isInplay);
}

bool BabanukiSocket::OnRecvNoticeMatchingComplete(ByteBuffer& buffer) {
    // A message arriving after the connection has gone is ignored and counts as handled. False is
    // kept for data that could not be parsed.
    if (!Connected()) return true;
    NoticeMatchingComplete message(buffer);
    if (!message.Parsed()) return false;
    enableCancel = false;
    if (MatchingView* view = matchingView.Get()) view->MachingComplete();
    Game::Instance().InitMultiPlay(message);
    // The phase moves on only after Game has been filled from the message.
    phase = PHASE::MULTI_START;
    return true;
}

bool BabanukiSocket::OnRecvSuccessOchimodori(ByteBuffer& buffer) {
    if (!Connected()) return true;
    auto message = std::make_shared<SuccessOchimodori>(buffer);
    if (!message->Parsed()) return false;  // no matching result: the rejoined match cannot start
    Game::Instance().InitOchimodori(message);
    phase = PHASE::OCHIMODORI_SUCCESS;
    return true;
}

bool BabanukiSocket::OnRecvNoticeError(ByteBuffer& buffer) {
    if (!ReadNoticeError(buffer)) return false;
    Game::Instance().EndGame();
    phase = PHASE::ERROR;
    return true;
}

// Tells three cases apart: an unknown name is dropped and returns true, a known notice that fails
// to parse returns false, and a good one joins the end of the queue, which keeps the order of
// arrival.
bool BabanukiSocket::ParseCommnad(const std::string& name, ByteBuffer& buffer) {
    std::shared_ptr<Command> notice = Game::ParseNoticeCommand(name, buffer);
    if (!notice) return true;  // a message the Old Maid client drops
    if (!notice->Parsed()) return false;
    Game::Instance().noticeCommands.push_back(std::move(notice));
    return true;
}

void BabanukiSocket::SendMatching() {
    const GameData& data = GameData::Instance();
    BabanukiMessages::Matching m;
    m.coinUpTicketId = data.coinUpTicketId;
    m.cardExpUpTicketId = data.cardExpUpTicketId;
    m.useHeartCnt = data.useHeartCnt;
    // Without user data the deck ids keep the defaults of the message, and the request is still
    // sent.
    if (const userData* user = data._userData.get()) {
        m.stampDeckId = user->stampDeckId;
        m.cyalumeDeckId = user->cyalumeDeckId;
        m.cardDeckId = user->cardDeckId;
        m.gpCardDeckId = user->gpCardDeckId;
    }
    m.enableGBT = data.enableGBT;
    m.totalPctg = data.totalPctg;
    SendGameMessage(BabanukiMessages::MATCHING,
                    [&m](ByteBuffer& b) { BabanukiMessages::WriteMatching(b, m); });
}

void BabanukiSocket::SendReadyToBeginGame() {
    SendGameMessage(BabanukiMessages::READY_TO_BEGIN_GAME, nullptr);
}

// Despite the method's name, the message sent is the one announcing readiness for the deal.
void BabanukiSocket::SendReadyToPlay() {
    SendGameMessage(BabanukiMessages::READY_TO_RECEIVE_DEAL_CARD, nullptr);
}

// Only the card index and the remaining time are sent, not the seats involved.
void BabanukiSocket::SendTakeCard(int32_t cardIndex, float remainTime) {
    SendGameMessage(BabanukiMessages::TAKE_CARD,
                    [=](ByteBuffer& b) { BabanukiMessages::WriteTakeCard(b, cardIndex, remainTime); });
}

// The appeal indexes refer to positions in the deck passed with them, so both lists must come from
// the same ordering.
void BabanukiSocket::SendTurnEnd(const std::vector<int32_t>& deck,
                                 const std::vector<int32_t>& appealIndexList, float remainTime) {
    SendGameMessage(BabanukiMessages::TURN_END, [&](ByteBuffer& b) {
        BabanukiMessages::WriteTurnEnd(b, deck, appealIndexList, remainTime);
    });
}

void BabanukiSocket::SendShuffleCard(float remainTime) {
    SendGameMessage(BabanukiMessages::SHUFFLE_CARD,
                    [=](ByteBuffer& b) { BabanukiMessages::WriteTime(b, remainTime); });
}

void BabanukiSocket::SendUseJokerGlasses(float remainTime) {
    SendGameMessage(BabanukiMessages::USE_JOKER_GLASSES,
                    [=](ByteBuffer& b) { BabanukiMessages::WriteTime(b, remainTime); });
}

void BabanukiSocket::SendTalk(int32_t shutampId) {
    SendGameMessage(BabanukiMessages::TALK,
                    [=](ByteBuffer& b) { BabanukiMessages::WriteTalk(b, shutampId); });
}

void BabanukiSocket::SendSwitchCyalume(int32_t index, bool on) {
    SendGameMessage(BabanukiMessages::SWITCH_CYALUME,
                    [=](ByteBuffer& b) { BabanukiMessages::WriteSwitchCyalume(b, index, on); });
}

void BabanukiSocket::SendShakeCyalume() {
    SendGameMessage(BabanukiMessages::SHAKE_CYALUME, nullptr);
}

void BabanukiSocket::SendExitRoom() {
    SendGameMessage(BabanukiMessages::EXIT_ROOM, nullptr);
}

}  // namespace morvane::babanuki
