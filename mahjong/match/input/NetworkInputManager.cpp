/*
 * Sends the local player's actions over the match socket. Discards, riichi, closed and added kans
 * and North extractions are first applied to the local round controller and go out only if it
 * accepts them; calls, wins, passes and draws are only sent. Apart from NextTaikyoku, the actions
 * also stop the timer, and a send is skipped when there is no socket.
 */
#include "mahjong/match/input/NetworkInputManager.h"

#include "mahjong/match/state/Game.h"
#include "mahjong/match/state/MahjongSocket.h"
#include "mahjong/rules/FieldData.h"
#include "mahjong/rules/GameController.h"
#include "mahjong/rules/MahjongConst.h"
#include "mahjong/rules/YakuCounter.h"

namespace morvane {
namespace {

MahjongSocket* Socket() {
    return MahjongSocket::Instance();
}

// Seat data comes from the game's table rather than through gameController, which may be null.
mahjong::FieldData& Table() {
    return *mahjong::Game::Instance().takuFieldData;
}

// A local action the round controller refuses is not sent.
bool Applied(bool accepted, const char* what) {
    if (!accepted) mahjong::Game::Instance().Refused(std::string("local ") + what);
    return accepted;
}

}  // namespace

void NetworkInputManager::Init(mahjong::GameController* controller, MahjongScene* matchScene) {
    gameController = controller;
    scene = matchScene;
}

void NetworkInputManager::StopTimer() {
    if (gameController) gameController->NoticeTimerStop();
}

float NetworkInputManager::TimeBank(int who) const {
    const mahjong::Player* seat = Table().player(who);
    return seat ? seat->time_long : 0;
}

// A draw goes out as the local seat's pass: the seat asked for is ignored, and the message carries
// myPlayerIndex instead.
void NetworkInputManager::Tsumohai(int) {
    StopTimer();
    const int me = Table().myPlayerIndex;
    if (MahjongSocket* s = Socket()) s->SendCancelFuro(me, TimeBank(me));
}

void NetworkInputManager::RinsyanTsumo(int who) {
    Tsumohai(who);
}

void NetworkInputManager::Sutehai(int who, int index) {
    // A call that IsDiscard turns down leaves at once, with the timer untouched and no refusal
    // reported.
    if (!IsDiscard(who, index)) return;
    StopTimer();
    // A null controller counts as a refusal, so nothing is sent; an accepted discard is already on
    // the local table when the message goes out.
    if (!Applied(gameController && gameController->Sutehai(who, index, std::nullopt), "sutehai")) return;
    if (MahjongSocket* s = Socket()) s->SendSutehai(who, index, false, TimeBank(who));
}

void NetworkInputManager::Reach(int who, int index) {
    if (!IsDiscard(who, index)) return;
    StopTimer();
    if (!Applied(gameController && gameController->Reach(who, index, std::nullopt), "reach")) return;
    if (MahjongSocket* s = Socket()) s->SendSutehai(who, index, true, TimeBank(who));
}

void NetworkInputManager::Chi(int who, int index1, int index2) {
    StopTimer();
    // Unlike a discard, a call is not applied to the local controller here; it is only requested.
    if (MahjongSocket* s = Socket()) s->SendChi(who, index1, index2, TimeBank(who));
}

void NetworkInputManager::Pon(int who) {
    StopTimer();
    if (MahjongSocket* s = Socket()) s->SendPon(who, TimeBank(who));
}

void NetworkInputManager::Ankan(int who, int haiId) {
    StopTimer();
    if (!Applied(gameController && gameController->Ankan(who, haiId, std::nullopt), "ankan")) return;
    if (MahjongSocket* s = Socket()) s->SendAnkan(who, haiId, TimeBank(who));
}

void NetworkInputManager::Kakan(int who, int haiId) {
    StopTimer();
    if (!Applied(gameController && gameController->Kakan(who, haiId, std::nullopt), "kakan")) return;
    if (MahjongSocket* s = Socket()) s->SendKakan(who, haiId, TimeBank(who));
}

void NetworkInputManager::Minkan(int who) {
    StopTimer();
    if (MahjongSocket* s = Socket()) s->SendMinkan(who, TimeBank(who));
}

void NetworkInputManager::Hoora(int who) {
    StopTimer();
    // The result is counted here and travels with the message; the win is not applied to the local
    // controller.
    const mahjong::AgariResult result = mahjong::YakuCounter::Instance()->count(who, false);
    if (MahjongSocket* s = Socket()) s->SendHoora(who, result);
}

void NetworkInputManager::Ron(int who) {
    StopTimer();
    const mahjong::AgariResult result = mahjong::YakuCounter::Instance()->count(who, false);
    if (MahjongSocket* s = Socket()) s->SendRon(who, result);
}

void NetworkInputManager::FuroCancel(int who) {
    // The acting seat passes on nothing: its own discard or kan is not offered to it.
    if (mahjong::Player* acting = Table().currentPlayer(); acting && acting->index == who) return;
    StopTimer();
    const int me = Table().myPlayerIndex;
    if (MahjongSocket* s = Socket()) s->SendCancelFuro(me, TimeBank(me));
}

void NetworkInputManager::NextTaikyoku() {
    if (MahjongSocket* s = Socket()) s->SendNextTaikyoku();
}

void NetworkInputManager::Do99(int) {
    StopTimer();
    if (MahjongSocket* s = Socket()) s->SendRyukyoku(mahjong::MahjongConst::RYUKYOKU_9SYU9HAI);
}

void NetworkInputManager::Nukidora(int who) {
    // The timer is stopped only after the controller accepts, so a refused extraction does not
    // stop it, unlike a refused kan.
    if (!Applied(gameController && gameController->Nukidora(who, std::nullopt), "nuki")) return;
    StopTimer();
    if (MahjongSocket* s = Socket()) s->SendNukidora(who);
}

}  // namespace morvane
