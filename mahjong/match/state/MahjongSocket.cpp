/*
 * Connects the mahjong match state with the match server over the shared socket base. Incoming
 * table notices are parsed into commands and put at the back of Game's queue, not executed here;
 * matching, rejoin and error messages change Game directly and then set phase. Outgoing decisions
 * are written field by field into named messages, with times converted by TimeMs. One registered
 * instance serves the process, and OnCreate has to run before any handler, since it sets the game_
 * pointer they use.
 */
#include "mahjong/match/state/MahjongSocket.h"

#include <cmath>
#include <limits>

#include "core/GameData.h"
#include "core/Main.h"
#include "mahjong/match/state/Game.h"
#include "mahjong/match/state/MatchNotices.h"
#include "mahjong/match/state/SuccessOchimodori.h"
#include "match/ingame/MatchingView.h"
#include "platform/runtime/Runtime.h"

namespace morvane {

MahjongSocket::~MahjongSocket() {
    // A duplicate that OnCreate turned away passes through here too and must not unregister the
    // live instance.
    if (instance_ == this) instance_ = nullptr;
}

MahjongSocket* MahjongSocket::Create() {
    if (instance_) return instance_;
    platform::Runtime* runtime = platform::Runtime::Current();
    // Without a running runtime there is nothing to attach to, so callers have to expect null.
    if (!runtime) return nullptr;
    return runtime->PersistentRoot().AddChild<MahjongSocket>();
}

void MahjongSocket::OnCreate() {
    if (instance_ && instance_ != this) {
        // The duplicate leaves before game_ is set and leaves the registered instance as it was.
        platform::Destroy(this);
        return;
    }
    instance_ = this;
    MakePersistent();
    game_ = &mahjong::Game::Instance();
}

void MahjongSocket::OnDestroyed() {
    if (instance_ == this) instance_ = nullptr;
}

void MahjongSocket::LoadGameScene() {
    game_->isInplay = true;
    game_->isOchimodori = isOchimodori;
    Main::LoadMahjong();
}

void MahjongSocket::ClearMatchState() {
    game_->Clear();
}

bool MahjongSocket::CheckOchimodori() {
    GameData& data = GameData::Instance();
    data.LoadMultiGameInfo();
    // A rejoin needs the saved match to be of this game type and to have port, address and token;
    // Main::EndMultiMahjong resets the type and address, so a finished match is not rejoined.
    if (data.multiGameType != kGameType || data.multiServerPort == 0 || data.multiServerIp.empty() ||
        data.multiToken.empty())
        return false;
    // Any old connection is dropped before the rejoin opens its own.
    game_->Disconnect();
    StartOchimodori();
    return true;
}

void MahjongSocket::OnDisconected(SocketDisconnectType type) {
    SocketClientBase::OnDisconected(type);
    // A normal close is an expected end; other kinds lead to the error state, which is told
    // whether a match was in play.
    if (type != SocketDisconnectType::Normal) EnterDisconnectError(game_->isInplay);
}

void MahjongSocket::CancelMatching() {
    // Once the server has reported a complete matching, enableCancel is false and a late cancel
    // does nothing.
    if (!enableCancel) return;
    game_->EndGame();
    SocketClientBase::CancelMatching();
}

bool MahjongSocket::OnRecvNoticeMatching(ByteBuffer& buffer) {
    return ReadNoticeMatching(buffer);
}

bool MahjongSocket::OnRecvNoticeMatchingComplete(ByteBuffer& buffer) {
    // A message handled after the connection has gone is ignored; true keeps it from counting as a
    // bad frame.
    if (!Connected()) return true;
    enableCancel = false;
    mahjong::NoticeMatchingComplete notice;
    if (!notice.ParseMessage(buffer)) return false;
    if (MatchingView* view = matchingView.Get()) view->MachingComplete();
    game_->InitMultiPlay(notice);
    // The phase changes last, so whoever sees MULTI_START finds the match state already set up.
    phase = PHASE::MULTI_START;
    return true;
}

bool MahjongSocket::OnRecvSuccessOchimodori(ByteBuffer& buffer) {
    if (!Connected()) return true;
    auto data = std::make_shared<mahjong::SuccessOchimodori>();
    // The data is handed over only after a full parse; a failure in either step leaves the phase
    // unchanged.
    if (!data->ParseMessage(buffer) || !game_->InitOchimodori(std::move(data))) return false;
    phase = PHASE::OCHIMODORI_SUCCESS;
    return true;
}

bool MahjongSocket::OnRecvNoticeError(ByteBuffer& buffer) {
    if (!ReadNoticeError(buffer)) return false;
    game_->EndGame();
    phase = PHASE::ERROR;
    return true;
}

bool MahjongSocket::ParseCommnad(const std::string& name, ByteBuffer& buffer) {
    bool failed = false;
    auto command = mahjong::Game::ParseNoticeCommand(name, buffer, failed);
    if (failed) return false;
    // Appended in arrival order. The rejoin replay instead puts its last notice at the front,
    // ahead of those queued here.
    if (command) game_->noticeCommands.push_back(std::move(command));
    return true;
}

// The smallest int is reserved for unlimited time, so finite values stop one above it. NaN and
// negative infinity give 0, and 3,000,000 s, being 3,000,000,000 ms, is held at the largest int.
// The limits are tested before the cast because converting an out-of-range double to int is
// undefined.
int32_t MahjongSocket::TimeMs(float seconds) {
    if (std::isinf(seconds) && seconds > 0) return std::numeric_limits<int32_t>::min();
    if (!std::isfinite(seconds)) return 0;
    const double ms = std::trunc(static_cast<double>(seconds) * 1000.0);
    if (ms >= std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (ms <= std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min() + 1;
    return static_cast<int32_t>(ms);
}

void MahjongSocket::SendMatching() {
    const GameData& data = GameData::Instance();
    const userData* user = data._userData.get();
    SendGameMessage("matching", [&](ByteBuffer& b) {
        b.WriteInt(data.coinUpTicketId);
        b.WriteInt(data.cardExpUpTicketId);
        // Without user data the four deck ids go out as 0, so the message keeps its length.
        b.WriteInt(user ? user->stampDeckId : 0);
        b.WriteInt(user ? user->cyalumeDeckId : 0);
        b.WriteInt(user ? user->cardDeckId : 0);
        b.WriteInt(user ? user->gpCardDeckId : 0);
        // At least one heart is always sent: 0 or a negative count becomes 1.
        b.WriteShort(data.useHeartCnt <= 0 ? 1 : data.useHeartCnt);
        b.WriteByte(data.enableGBT ? 1 : 0);
        b.WriteInt(data.totalPctg);
        b.WriteInt(0);
        b.WriteInt(0);
    });
}

void MahjongSocket::SendReadyToBeginGame() {
    SendGameMessage("readyToBeginGame", {});
}

void MahjongSocket::SendReadyToReceiveHaipai() {
    SendGameMessage("readyToReceiveHaipai", {});
}

void MahjongSocket::SendSutehai(int who, int index, bool reach, float remainTime) {
    SendGameMessage("sutehai", [&](ByteBuffer& b) {
        b.WriteByte(who);
        b.WriteByte(index);
        b.WriteByte(reach ? 1 : 0);
        b.WriteInt(TimeMs(remainTime));
        b.WriteShort(0);
    });
}

void MahjongSocket::SendChi(int who, int index1, int index2, float remainTime) {
    SendGameMessage("chi", [&](ByteBuffer& b) {
        b.WriteByte(who);
        b.WriteByte(index1);
        b.WriteByte(index2);
        b.WriteInt(TimeMs(remainTime));
        b.WriteShort(0);
    });
}

void MahjongSocket::SendPon(int who, float remainTime) {
    SendGameMessage("pon", [&](ByteBuffer& b) {
        b.WriteByte(who);
        b.WriteInt(TimeMs(remainTime));
        b.WriteShort(0);
    });
}

void MahjongSocket::SendMinkan(int who, float remainTime) {
    SendGameMessage("minkan", [&](ByteBuffer& b) {
        b.WriteByte(who);
        b.WriteInt(TimeMs(remainTime));
        b.WriteShort(0);
    });
}

void MahjongSocket::SendAnkan(int who, int haiId, float remainTime) {
    SendGameMessage("ankan", [&](ByteBuffer& b) {
        b.WriteByte(who);
        b.WriteInt(haiId);
        b.WriteInt(TimeMs(remainTime));
        b.WriteShort(0);
    });
}

void MahjongSocket::SendKakan(int who, int haiId, float remainTime) {
    SendGameMessage("kakan", [&](ByteBuffer& b) {
        b.WriteByte(who);
        b.WriteInt(haiId);
        b.WriteInt(TimeMs(remainTime));
        b.WriteShort(0);
    });
}

void MahjongSocket::SendCancelFuro(int who, float remainTime) {
    SendGameMessage("cancelFuro", [&](ByteBuffer& b) {
        b.WriteByte(who);
        b.WriteInt(TimeMs(remainTime));
        b.WriteShort(0);
    });
}

void MahjongSocket::WriteWin(ByteBuffer& b, int who, const mahjong::AgariResult& result) {
    b.WriteByte(who);
    b.WriteByte(result.fu);
    b.WriteByte(result.han);
    b.WriteInt(result.amount);
    b.WriteInt(result.point);
    b.WriteInt(result.pointOya);
    b.WriteByte(result.takuReech);
    b.WriteByte(result.manganCount);
    // The count must equal the number of pairs written below, as the fields after the list have no
    // marker of their own.
    b.WriteByte(result.yakuList.Count());
    for (const mahjong::YakuData& yaku : result.yakuList) {
        b.WriteByte(yaku.yakuId);
        b.WriteByte(yaku.han);
    }
}

void MahjongSocket::SendHoora(int who, const mahjong::AgariResult& result) {
    SendGameMessage("hoora", [&](ByteBuffer& b) {
        WriteWin(b, who, result);
        b.WriteShort(0);
    });
}

void MahjongSocket::SendRon(int who, const mahjong::AgariResult& result) {
    SendGameMessage("ron", [&](ByteBuffer& b) {
        WriteWin(b, who, result);
        // The seat that dealt in follows the yaku list; this byte is all that sets the layout
        // apart from SendHoora.
        b.WriteByte(result.whoFurikomi);
        b.WriteShort(0);
    });
}

void MahjongSocket::SendRyukyoku(int kind) {
    SendGameMessage("ryukyoku", [&](ByteBuffer& b) {
        b.WriteByte(kind);
        b.WriteShort(0);
    });
}

void MahjongSocket::SendNukidora(int who) {
    SendGameMessage("nuki", [&](ByteBuffer& b) {
        b.WriteByte(who);
        b.WriteByte(0);
        b.WriteShort(0);
    });
}

void MahjongSocket::SendNextTaikyoku() {
    SendGameMessage("nextTaikyoku", {});
}

void MahjongSocket::SendTalk(int shutampId) {
    SendGameMessage("talk", [&](ByteBuffer& b) { b.WriteInt(shutampId); });
}

void MahjongSocket::SendShakeCyalume() {
    SendGameMessage("shakeCyalume", {});
}

void MahjongSocket::SendSwitchCyalume(int index, bool on) {
    SendGameMessage("switchCyalume", [&](ByteBuffer& b) {
        b.WriteByte(index);
        b.WriteByte(on ? 1 : 0);
    });
}

}  // namespace morvane
