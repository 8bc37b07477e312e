/*
 * Runs a mahjong match from loading to the result screens. Each frame steps the phase, then lets
 * through at most one table notice and one controller event; many events start a routine that
 * waits, presents something and then acts through the local or the network input manager.
 * waitEffect holds both queues back while a routine presents. Each offer to the local player gets
 * a serial number, by which late timers and waits see that they are out of date. Online the
 * server's notices deal and drive the play; offline the scene deals and the computer seats move.
 */
#include "mahjong/match/scene/MahjongScene.h"

#include <algorithm>
#include <string>

#include "core/Client.h"
#include "core/GameData.h"
#include "core/Main.h"
#include "mahjong/cpu/CpuRandom.h"
#include "mahjong/match/input/StartTable.h"
#include "mahjong/match/scene/IngameAssets.h"
#include "mahjong/match/scene/IngameSound.h"
#include "mahjong/match/state/Game.h"
#include "mahjong/match/state/GameResult.h"
#include "mahjong/match/state/MahjongSocket.h"
#include "mahjong/match/state/MatchNotices.h"
#include "mahjong/match/state/TableNotices.h"
#include "mahjong/match/views/AgariResultView.h"
#include "mahjong/match/views/CenterPlate.h"
#include "mahjong/match/views/EventPresentation.h"
#include "mahjong/match/views/FxView.h"
#include "mahjong/match/views/GuideData.h"
#include "mahjong/match/views/InfoView.h"
#include "mahjong/match/views/IntroductionView.h"
#include "mahjong/match/views/NavigationView.h"
#include "mahjong/match/views/Result1.h"
#include "mahjong/match/views/RyukyokuResultView.h"
#include "mahjong/match/views/TableView.h"
#include "mahjong/match/views/TehaiWorld.h"
#include "mahjong/match/views/TimerView.h"
#include "mahjong/rules/FieldData.h"
#include "mahjong/rules/MJLogicSys.h"
#include "mahjong/rules/MahjongConst.h"
#include "mahjong/rules/Yama.h"
#include "match/ingame/ShutampSelect.h"
#include "match/result/Result2.h"
#include "match/result/Result_gp.h"
#include "platform/runtime/Runtime.h"
#include "ui/audio/AudioManager.h"
#include "ui/audio/MemberVoiceSet.h"
#include "ui/audio/Option.h"
#include "ui/kit/Kit.h"
#include "ui/popup/MenuPopup.h"
#include "ui/services/VibrationManager.h"
#include "ui/widgets/Indicator.h"
#include "ui/widgets/SceneChanger.h"

namespace morvane {
namespace {

using mahjong::MahjongConst;
using S = mahjong::MJLogicSys;
using C = MahjongConst;
using Kind = mahjong::EventStep::Kind;
using Presentation = mahjong::EventPresentation;
// The hand's announcement comes 0.3 s into the deal. Its lines count from the first hand of the East
// round (four hands a round) and from the East seat.
constexpr float kKyokuVoiceDelay = 0.3f;
constexpr int kKyokuVoice = 12001, kKazeVoice = 12101;

// The wins of a hand's end in their order: those of one discard, or the self-drawn one; none for a draw.
std::vector<const mahjong::AgariResult*> WinsOf(const mahjong::ControllerEvent& ev) {
    // The pointers lead into ev, so the event must live as long as the list is used; HandEnd keeps
    // its own copy of the event for that.
    std::vector<const mahjong::AgariResult*> wins;
    if (const std::vector<mahjong::AgariResult>* list = ev.obj.agariList()) {
        for (const mahjong::AgariResult& win : *list) wins.push_back(&win);
    } else if (const mahjong::AgariResult* win = ev.obj.agari()) {
        wins.push_back(win);
    }
    return wins;
}

}  // namespace

// The order counts: the online flag chooses the input manager handed to the seats, and the seats
// must exist before the pictures, sounds and views read their players.
void MahjongScene::OnFirstFrame() {
    game_ = &mahjong::Game::Instance();
    online_ = game_->isOnlineMulti;
    GameData::Instance().LoadIngamePref();
    // A new match: the engine's tables and the wall start empty. Offline the wall and the computer players
    // draw from the scene's generators, seeded from the runtime's, so one seed plays one match; online the
    // server's deals fill the wall.
    S::ResetAll();
    mahjong::Yama::Instance().Clear();
    // The wall's seed is drawn before the computer players' seed; swapping the two lines changes
    // the match that a given runtime seed plays.
    wallRandom_.Seed(GetRuntime()->GetRandom().NextU64());
    cpuRandom_.Seed(GetRuntime()->GetRandom().NextU64());
    mahjong::Yama::Instance().SetRandom(&wallRandom_);
    mahjong::CpuRandom::Set(&cpuRandom_);
    localInput_.Init(&gameController);
    localInput_.SetRefusalHandler([this](const std::string&) { ++refusedActions; });
    networkInput_.Init(&gameController, this);
    // Nothing below works without seats. ErrorExit sets HALT, and with isReady false OnFrame
    // handles neither notices nor events.
    if (!mahjong::StartTable(online_, &GetInputManager(), game_->startGameInfo)) {
        ErrorExit();
        return;
    }
    gameController.Init(this);
    game_->isInplay = true;
    if (mahjong::IngameAssets* assets = mahjong::IngameAssets::Instance()) assets->Init();
    if (mahjong::IngameSound* sound = mahjong::IngameSound::Instance()) sound->Init();
    if (infoView) infoView->Init();
    InitShutampSelect();
    if (timerView) {
        // The guide hurries a player who takes long.
        const auto guide = navigationView ? navigationView->RefAs<mahjong::NavigationView>()
                                          : platform::Ref<mahjong::NavigationView>();
        // The view is looked up at each hint, so a hint that comes after the navigation view is
        // gone does nothing.
        timerView->Init([guide](int hint) {
            if (mahjong::NavigationView* view = guide.Get()) view->SetGuide(hint);
        });
        timerView->SetActive(online_);
    }
    ShowWaitStart(online_);
    timeoutTimer = 0;
    // The favourite member's cut-in pictures load while the table gets ready, and the players are
    // introduced before the first hand.
    if (fxView && LocalPlayer()) fxView->Init(LocalPlayer()->oshiMemberId);
    // A match whose saved hand is replayed has no introduction, because StartOchimodori goes
    // straight to play.
    if (node_popup && !game_->isOchimodori) {
        introductionView =
            platform::Instantiate<mahjong::IntroductionView>(templateIntroductionView, node_popup);
        if (introductionView) introductionView->Init();
    }
    phase = PHASE::WAIT_READY;
    waitEffect = true;
}

// The wall and the computer players point at generators that are members of this scene, so the
// pointers are taken back before those are gone.
void MahjongScene::OnDestroyed() {
    IngameSceneBase::OnDestroyed();
    mahjong::Yama::Instance().SetRandom(nullptr);
    mahjong::CpuRandom::Set(nullptr);
}

// game_ is null before the first frame and after OnError. Notices go before events, so an event
// raised by a notice can be shown in the same frame.
void MahjongScene::OnFrame() {
    if (!game_) return;
    PhaseStep();
    if (!isReady) return;
    UpdateNetworkCommands();
    DequeueEvent();
}

void MahjongScene::PhaseStep() {
    switch (phase) {
        case PHASE::WAIT_READY:
            waitEffect = true;
            timeoutTimer += GetRuntime()->DeltaTime();
            // The pictures, the effects and the introduction are awaited for at most 5 s; the match then
            // starts without what is missing.
            if (timeoutTimer < kReadyTimeout) {
                const mahjong::IngameAssets* assets = mahjong::IngameAssets::Instance();
                if ((assets && !assets->isReady()) || (fxView && !fxView->IsReady()) ||
                    (introductionView && !introductionView->isReady()))
                    return;
            }
            // Each branch below leaves WAIT_READY, so this part runs once per match.
            isReady = true;
            if (game_->isOchimodori) {
                StartOchimodori();
            } else if (online_) {
                if (MahjongSocket* socket = MahjongSocket::Instance()) socket->SendReadyToBeginGame();
                // Kept for a rejoin should the connection be lost from here on.
                GameData::Instance().SaveMultiGameInfo();
                ShowWaitStart(true);
                phase = PHASE::WAIT_START;
            } else {
                Introduction();
            }
            if (SceneChanger* changer = SceneChanger::Instance()) changer->Open(false);
            return;
        case PHASE::WAIT_START:
            // waitEffect is still set from WAIT_READY, so the other table notices stay queued
            // until the begin notice has come and the introduction is over.
            if (GetCommand<mahjong::NoticeBeginGame>()) {
                ShowWaitStart(false);
                Introduction();
            }
            return;
        case PHASE::INTRODUCTION:
            waitEffect = true;
            return;
        default:
            return;
    }
}

// The saved notices of the hand are replayed without being shown; the last one is executed in play.
void MahjongScene::StartOchimodori() {
    const bool replayed = gameController.Ochimodori(game_->ochimodoriDat.get());
    // Without a replay the waiting sign stays up until an event reaches OnUpdate, which hides it.
    if (replayed) {
        ShowWaitStart(false);
        RefreshView();
    }
    SetMusicVolume(1);
    if (mahjong::IngameSound* sound = mahjong::IngameSound::Instance()) {
        // A replayed hand in which a seat has already declared riichi comes back with the riichi
        // music, as no success event will start it.
        if (replayed && game_->Table().ReachPlayerCount() > 0) {
            sound->PlayBgmReach();
        } else {
            sound->PlayBgmNormal();
        }
    }
    phase = PHASE::TAIKYOKU;
    waitEffect = false;
}

// Holds the queues from here on. Online AfterIntroduction releases them; offline they stay held
// until ShowStartView has finished the first deal.
void MahjongScene::Introduction() {
    phase = PHASE::INTRODUCTION;
    waitEffect = true;
    if (mahjong::IngameSound* sound = mahjong::IngameSound::Instance()) sound->PlayBgmNormal();
    SetMusicVolume(1);
    if (!introductionView) {
        AfterIntroduction();
        return;
    }
    introductionView->Show([self = RefAs<MahjongScene>()] {
        if (MahjongScene* scene = self.Get()) scene->AfterIntroduction();
    });
}

// Offline the scene deals the first hand itself. Online it asks for the deal and must clear
// waitEffect, or the haipai notice that starts the hand would stay in the queue.
void MahjongScene::AfterIntroduction() {
    if (!online_) {
        StartRoutine(ShowStartView(true, true));
        return;
    }
    // The server deals each hand.
    if (MahjongSocket* socket = MahjongSocket::Instance()) socket->SendReadyToReceiveHaipai();
    phase = PHASE::TAIKYOKU;
    waitEffect = false;
}

void MahjongScene::ShowWaitStart(bool shown) {
    if (waitStartView) waitStartView->SetActive(shown);
}

std::deque<std::shared_ptr<mahjong::Command>>& MahjongScene::NoticeQueue() {
    return game_->noticeCommands;
}

// Stamps, waves and connection states are taken in every ready frame, even while an effect plays.
// The other notices go one per frame from the front of the queue, and only with no event pending,
// so a notice does not change the table under an event that is still to be shown.
void MahjongScene::UpdateNetworkCommands() {
    while (auto talk = GetCommand<mahjong::NoticeTalk>()) OnRecieveShutamp(talk->who, talk->shutampId);
    // The local seat's own waves were shown when it made them.
    while (auto shake = GetCommand<mahjong::NoticeShakeCyalume>()) {
        if (shake->who != Me()) ShakeCyalume(shake->who, shake->cyalumeIds);
    }
    // The seats' connection states are not shown.
    while (GetCommand<mahjong::NoticePlayerList>()) {
    }
    std::deque<std::shared_ptr<mahjong::Command>>& queue = NoticeQueue();
    if (waitEffect || !eventQueue.empty() || queue.empty()) return;
    // Holds the notice past the pop, since both ExecuteNotice and the type check after it still
    // need it.
    const std::shared_ptr<mahjong::Command> notice = std::move(queue.front());
    queue.pop_front();
    // A notice that was not executed has already left the queue and is not tried again.
    if (!game_->ExecuteNotice(*notice, gameController)) return;
    if (dynamic_cast<const mahjong::NoticeHaipai*>(notice.get())) SetupNetworkGame();
}

void MahjongScene::OnRecieveShutamp(int who, int shutampId) {
    if (game_->showShutamp && tableView && tableView->centerPlate)
        tableView->centerPlate->ShowShutamp(who, shutampId);
}

void MahjongScene::ShakeCyalume(int who, const std::vector<int>& cyalumeIds) {
    if (tableView && tableView->centerPlate) tableView->centerPlate->ShakeCyalume(who, cyalumeIds);
}

void MahjongScene::InitShutampSelect() {
    if (!shutampSelectView) return;
    const auto& deck = GameData::Instance().shutampDeck;
    // The select view keeps these callbacks, so each one looks the scene up again and does nothing
    // once it is gone.
    const auto self = RefAs<MahjongScene>();
    shutampSelectView->Init(
        std::vector<int>(deck.begin(), deck.end()), game_->cyalumeDeck,
        [self](int shutampId) {
            if (MahjongScene* scene = self.Get()) scene->OnSelectShutamp(shutampId);
        },
        [self](int index, bool on) {
            if (MahjongScene* scene = self.Get()) scene->OnSwitchCyalume(index, on);
        },
        [self] {
            if (MahjongScene* scene = self.Get()) scene->OnShakeCyalume();
        },
        !online_);
}

// Offline the stamp is shown at once. Online it is only sent, and the talk notices show stamps for
// any seat, the local one included.
void MahjongScene::OnSelectShutamp(int shutampId) {
    if (!game_) return;
    if (!online_) {
        OnRecieveShutamp(Me(), shutampId);
        return;
    }
    if (MahjongSocket* socket = MahjongSocket::Instance()) socket->SendTalk(shutampId);
}

// Unlike a stamp, a wave is shown at once online too, which is why UpdateNetworkCommands skips
// wave notices for the local seat.
void MahjongScene::OnShakeCyalume() {
    if (!game_) return;
    if (online_) {
        if (MahjongSocket* socket = MahjongSocket::Instance()) socket->SendShakeCyalume();
    }
    std::vector<int> ids;
    // The active list holds deck positions in the order they were switched on, and the centre
    // plate wants stick ids, so each position is checked and translated.
    for (int32_t index : game_->cyalumeActive) {
        if (index >= 0 && index < static_cast<int32_t>(game_->cyalumeDeck.size()))
            ids.push_back(game_->cyalumeDeck[static_cast<size_t>(index)].cyalumeId);
    }
    ShakeCyalume(Me(), ids);
}

// An entry's state is 0 until its first switch in the match, then 1 for on and 2 for off. It does
// not return to 0 here, so switching the same entry again costs no further stick. Positions
// outside the deck and empty entries are ignored.
void MahjongScene::OnSwitchCyalume(int index, bool on) {
    if (!game_ || index < 0 || index >= static_cast<int>(game_->cyalumeDeck.size())) return;
    std::vector<CyalumeInfo>& deck = game_->cyalumeDeck;
    CyalumeInfo& entry = deck[static_cast<size_t>(index)];
    if (entry.cyalumeId == 0) return;
    if (entry.state == 0) {
        // The first use in a match: online one owned stick of the colour goes, from every entry of it.
        if (online_) {
            for (CyalumeInfo& same : deck) {
                // With two entries of one colour showing 3 sticks each, the first switch of either
                // brings both to 2.
                if (same.cyalumeId == entry.cyalumeId && same.cyalumeCnt > 0) --same.cyalumeCnt;
            }
        }
        if (shutampSelectView) shutampSelectView->OnUpdateInfo(deck);
        if (Option::Instance().vibe_active) VibrationManager::Vibrate(VibrationManager::Type::Middle);
    }
    std::vector<int32_t>& active = game_->cyalumeActive;
    // Removing the position first keeps it in the list at most once; an entry switched on again
    // moves to the end.
    active.erase(std::remove(active.begin(), active.end(), index), active.end());
    entry.state = on ? 1 : 2;
    if (on) active.push_back(index);
    if (online_) {
        if (MahjongSocket* socket = MahjongSocket::Instance()) socket->SendSwitchCyalume(index, on);
    }
}

// Runs after the haipai notice has been executed, so the hands are already dealt and ShowStartView
// is told not to deal.
void MahjongScene::SetupNetworkGame() {
    if (mahjong::Player* oya = game_->Table().player(S::OYA)) oya->junme = 1;
    StartRoutine(ShowStartView(false, false));
}

InputManager& MahjongScene::GetInputManager() {
    if (online_) return networkInput_;
    return localInput_;
}

mahjong::Player* MahjongScene::LocalPlayer() const {
    return game_ ? game_->Table().MyPlayer() : nullptr;
}

// Without a match this is -1, which GetVoiceSet answers with no voice set.
int MahjongScene::Me() const {
    return game_ ? game_->Table().myPlayerIndex : -1;
}

// A replay rebuilds the hand without showing it, so the events it raises are dropped. In play the
// event only waits here, and the controller's call returns before anything is presented.
void MahjongScene::EnqueueEvent(const mahjong::ControllerEvent& ev) {
    if (gameController.inOchimodori()) return;
    eventQueue.push_back(ev);
}

// An action that stops the timer also withdraws the offer, so a button pressed after it is
// refused.
void MahjongScene::StopTimer() {
    CloseOffering();
}

// Halts the scene. The routines are stopped before game_ is cleared, because they read it again
// after their waits; the closed offer makes the button handlers refuse, and OnFrame returns at its
// first check.
void MahjongScene::OnError() {
    waitEffect = true;
    phase = PHASE::HALT;
    StopAllRoutines();
    CloseOffering();
    isReady = false;
    game_ = nullptr;
}

// Takes one event per frame and none while waitEffect is set, so a routine that presents an event
// sets the flag and has to clear it again, or play stands still.
void MahjongScene::DequeueEvent() {
    if (waitEffect || eventQueue.empty()) return;
    const mahjong::ControllerEvent ev = std::move(eventQueue.front());
    eventQueue.pop_front();
    OnUpdate(ev);
}

mahjong::TurnOffer::Switches MahjongScene::Switches() const {
    return {.nakiAri = game_->nakiAri,
            .tsumogiri = game_->tsumogiri,
            .guideActive = game_->guideActive,
            .takuType = static_cast<int>(game_->takuType),
            .offline = !game_->isOnlineMulti};
}

// EventStep::After decides what the event leads to, and the switch starts the routine for it. A
// riichi success is the one event that leaves the current offer and its timer alone.
void MahjongScene::OnUpdate(const mahjong::ControllerEvent& ev) {
    if (ev.type != C::EVENT_REACH_SUCCESS) {
        ShowWaitStart(false);
        CloseOffering();
    }
    PlayEventSounds(ev);
    const mahjong::EventStep step = mahjong::EventStep::After(ev, gameController);
    switch (step.kind) {
        case Kind::SEAT_TURN:
            StartRoutine(AfterTsumohai(step));
            return;
        case Kind::LOCAL_TURN: {
            // For this step the seat value is read as a switch: nonzero limits the turn to a
            // discard, while 0 or no value leaves the whole range of TurnOffer::ForTeban.
            const int* flag = ev.obj.seat();
            StartRoutine(LocalTurn(flag != nullptr && *flag != 0));
            return;
        }
        case Kind::LOCAL_REACTION:
        case Kind::PASS: {
            // Online only the seats the server lists may answer a discard or kan.
            const std::vector<int>* seats = ev.obj.seats();
            // When the server's list is absent or lacks the local seat, nothing is offered and no
            // pass is sent.
            if (online_ && (!seats || std::find(seats->begin(), seats->end(), Me()) == seats->end())) return;
            StartRoutine(
                AfterSutehai(step, ev.type == C::EVENT_CHANKAN || ev.type == C::EVENT_CHANKAN_NUKIDORA));
            return;
        }
        case Kind::HAND_END:
            StartRoutine(HandEnd(ev, step));
            return;
        case Kind::NEXT_HAND:
            // Online the server deals the next hand.
            if (!online_) StartRoutine(ShowStartView(true, false));
            return;
        case Kind::MATCH_END:
            if (online_) {
                OnEndMultiGame(ev.obj.gameResult());
            } else {
                OnEndGame();
            }
            return;
        case Kind::NONE:
            // Calls and the riichi declaration need no decision here: they are only presented, and
            // the play goes on with the events after them.
            if (mahjong::EventPresentation::Of(ev.type).effect == mahjong::EventPresentation::Effect::CALL ||
                ev.type == C::EVENT_REACH) {
                const int* who = ev.obj.seat();
                StartRoutine(PresentEffect(ev.type, who != nullptr ? *who : -1));
                return;
            }
            if (ev.type == C::EVENT_REACH_SUCCESS) {
                const int* who = ev.obj.seat();
                // Counted at the success and not at the declaration, and only for the local seat.
                if (who != nullptr && *who == Me()) game_->record.rearchCnt++;
            }
            return;
    }
}

// Every option switch of the hand returns to its start value: calls offered, no automatic discard or win.
void MahjongScene::PlayEventSounds(const mahjong::ControllerEvent& ev) {
    // None of this holds the queue. The indicators and sticks are refreshed even when there is no
    // sound object.
    mahjong::IngameSound* sound = mahjong::IngameSound::Instance();
    switch (ev.type) {
        case C::EVENT_SUTEHAI:
        case C::EVENT_REACH_SUTEHAI:
            if (sound) sound->PlayDahai();
            return;
        case C::EVENT_TSUMOHAI:
        case C::EVENT_RINSYANTSUMO:
        case C::EVENT_NUKI_RINSYANTSUMOHAI:
            // A kan may have revealed an indicator.
            if (infoView) infoView->RefreshDora();
            if (sound) sound->PlayTsumohai(1, 0);
            return;
        case C::EVENT_REACH_SUCCESS:
            if (sound) sound->PlayBgmReach();
            if (infoView) infoView->RefreshTenbo();
            return;
        default:
            return;
    }
}

// Has to follow the deal, the haipai notice or the replay, because it copies the engine's dealer,
// honba and taku_ree as they stand; called earlier it would keep the values of the hand before.
void MahjongScene::RefreshView() {
    mahjong::FieldData& field = game_->Table();
    field.lastOya = S::OYA;
    field.lastHonba = S::honba;
    field.lastTakuRee = S::taku_ree;
    game_->nakiAri = true;
    game_->tsumogiri = false;
    game_->agariAuto = false;
    if (infoView) infoView->RefreshAll();
}

// The share is relative to the volume the player chose: 1 gives exactly that level, and the hand
// results pass bgm_vol_result.
void MahjongScene::SetMusicVolume(float share) {
    if (AudioManager* audio = AudioManager::Instance())
        audio->SetBGMVolume(share * Option::Instance().bgmVolume);
}

// Starts a hand, with deal false when the server has already dealt it. The hand count goes up and
// the hands shown face up at the last hand's end are closed again.
platform::Routine MahjongScene::ShowStartView(bool deal, bool first) {
    waitEffect = true;
    phase = PHASE::HAIPAI;
    if (mahjong::IngameSound* sound = mahjong::IngameSound::Instance()) {
        sound->PlayBgmNormal();
        sound->PlayTaikyuoku();
    }
    SetMusicVolume(1);
    if (deal) mahjong::EventStep::Deal(gameController, first);
    RefreshView();
    ++handCount;
    openHands = {};
    // The announcement runs as its own routine beside this one, so a long voice line does not
    // delay the first turn.
    StartRoutine(PlayKyokuVoice());
    // The dealer's first turn follows the deal's animation.
    co_await platform::Wait(haipaiTime);
    while (tableBusy && tableBusy()) co_await platform::NextFrame();
    // waitEffect is still set here, so events raised by StartGame wait in the queue until the
    // phase and the flag are updated below.
    gameController.StartGame();
    phase = PHASE::TAIKYOKU;
    waitEffect = false;
}

MemberVoiceSet* MahjongScene::LocalVoiceSet() const {
    const mahjong::IngameSound* sound = mahjong::IngameSound::Instance();
    return sound ? sound->GetVoiceSet(Me()) : nullptr;
}

// The voice set is fetched anew after each wait instead of being kept, because IngameSound may
// have released it in the meantime.
platform::Routine MahjongScene::PlayKyokuVoice() {
    if (!LocalVoiceSet()) co_return;
    co_await platform::Wait(kKyokuVoiceDelay);
    const mahjong::Player* me = LocalPlayer();
    MemberVoiceSet* voices = LocalVoiceSet();
    if (!me || !voices) co_return;
    const int kaze = me->kaze();
    if (navigationView) navigationView->SetGuide(0, mahjong::GuideData::GetStartKyokuText(kaze), 0, 0, false);
    // BA 1 with KYOKU 1, the second hand of the South round, plays 12001 + 4 + 1 = 12006.
    voices->Play(kKyokuVoice + 4 * S::BA + S::KYOKU);
    while (LocalVoiceSet() && LocalVoiceSet()->IsPlaying()) co_await platform::Wait(0.01f);
    if (MemberVoiceSet* after = LocalVoiceSet()) after->Play(kKazeVoice + kaze);
}

// The step is taken by value because the routine goes on after OnUpdate, whose local it was, has
// returned; a reference would point at nothing after the first wait.
platform::Routine MahjongScene::AfterTsumohai(mahjong::EventStep step) {
    waitEffect = true;
    co_await platform::Wait(0.15f);
    // Cleared before the think delay, so notices and events are not held back while a computer
    // seat seems to think.
    waitEffect = false;
    // Online the other seats' moves arrive as notices.
    if (step.computer && !online_) co_await platform::Wait(cpuThinkDelay);
    step.Run(gameController, GetInputManager());
}

platform::Routine MahjongScene::AfterSutehai(mahjong::EventStep step, bool kanOnly) {
    waitEffect = true;
    co_await platform::Wait(0.2f);
    waitEffect = false;
    // A step of kind PASS gives the local player nothing to decide, so it is run without an offer
    // or a timer.
    if (step.kind == Kind::PASS) {
        step.Run(gameController, GetInputManager());
        co_return;
    }
    mahjong::Player* me = LocalPlayer();
    if (!me) co_return;
    me->FuroThink(&gameController);
    // The short time is renewed to 5 for each decision, here and in LocalTurn; time_long is left
    // as it is.
    me->time_short = 5.0f;
    const mahjong::TurnOffer offer = mahjong::TurnOffer::ForDiscard(gameController, *me, kanOnly, Switches());
    // An automatic pass is tested before an automatic win. Both act without opening an offer, so
    // neither starts the move timer.
    if (offer.automatic == mahjong::TurnOffer::Auto::PASS) {
        GetInputManager().FuroCancel(me->index);
        co_return;
    }
    if (offer.ron && game_->agariAuto) {
        GetInputManager().Ron(me->index);
        co_return;
    }
    Offer(offer);
    StartMoveTimer();
}

// Does not set waitEffect, so stamps, notices and events go on while the player thinks. A win with
// agariAuto on is taken before any offer is opened.
platform::Routine MahjongScene::LocalTurn(bool sutehaiOnly) {
    mahjong::Player* me = LocalPlayer();
    if (!me) co_return;
    me->time_short = 5.0f;
    if (mahjong::IngameSound* sound = mahjong::IngameSound::Instance()) sound->PlayTeban();
    const mahjong::TurnOffer offer =
        mahjong::TurnOffer::ForTeban(gameController, *me, sutehaiOnly, Switches());
    if (offer.tsumo && game_->agariAuto) {
        GetInputManager().Hoora(me->index);
        co_return;
    }
    Offer(offer);
    if (offer.automatic == mahjong::TurnOffer::Auto::NONE) StartMoveTimer();
    if (offer.automatic == mahjong::TurnOffer::Auto::DISCARD_DRAWN) {
        // A press, a time-out or a new event during the short wait closes the offer and raises the
        // serial; the automatic discard is then dropped, so the turn does not get two discards.
        const int serial = offerSerial_;
        co_await platform::Wait(0.1f);
        if (offering_ && serial == offerSerial_) {
            CloseOffering();
            GetInputManager().Sutehai(me->index, 13);
        }
    }
}

// Turns a table seat into its place seen from the local one, which is 0. Adding 4 keeps the
// difference from going negative: with the local seat 3, seat 1 gives (1 - 3 + 4) % 4 = 2.
int MahjongScene::RelativeSeat(int seat) const {
    return (seat - Me() + 4) % 4;
}

// Presents a call or a riichi declaration. With seat -1 the announcement and voice are left out,
// but the hold time still passes and the queues are released at the end.
platform::Routine MahjongScene::PresentEffect(int type, int seat) {
    waitEffect = true;
    if (fxView && seat >= 0)
        mahjong::EventPresentation::ShowAnnouncement(*fxView, type, RelativeSeat(seat), false);
    const mahjong::EventPresentation p = mahjong::EventPresentation::Of(type);
    mahjong::IngameSound* sound = mahjong::IngameSound::Instance();
    if (sound && seat >= 0) sound->PlayVoice(seat, p.voice);
    if (p.effect == mahjong::EventPresentation::Effect::CALL) {
        // The meld goes down half-way.
        co_await platform::Wait(p.hold / 2);
        // Fetched again, because the sound object may be gone after the wait.
        if (mahjong::IngameSound* furo = mahjong::IngameSound::Instance()) furo->PlayFuro();
        co_await platform::Wait(p.hold / 2);
    } else {
        co_await platform::Wait(p.hold);
    }
    if (fxView) fxView->Clear();
    waitEffect = false;
}

void MahjongScene::ShowWin(int eventType, const mahjong::AgariResult& win) {
    // A manganCount above 0 selects the big form of the light, the cut-in, the voice and the
    // effect sound alike.
    const bool big = win.manganCount > 0;
    ShowWinLight(eventType, win);
    // The local player's part in the win goes into the match's record.
    if (Me() >= 0 && win.whoWin == Me()) {
        // The record is written before the view and sound checks, so a scene without them still
        // counts the win or the deal-in.
        game_->record.CountAgari(win);
    } else if (Me() >= 0 && win.whoFurikomi == Me()) {
        ++game_->record.houjuCnt;
    }
    if (fxView) {
        fxView->Clear();
        Presentation::ShowAnnouncement(*fxView, eventType, RelativeSeat(win.whoWin), big);
    }
    mahjong::IngameSound* sound = mahjong::IngameSound::Instance();
    if (!sound) return;
    sound->PlayVoice(win.whoWin, Presentation::Of(eventType, 1, big).voice);
    if (eventType == C::EVENT_HOURA) {
        big ? sound->PlayEffectTsumo1() : sound->PlayEffectTsumo0();
    } else {
        big ? sound->PlayEffectRon1() : sound->PlayEffectRon0();
    }
}

// A self-drawn win lights the winner's hand, any other win the side of the seat that gave the
// tile. The robbed kan is told apart by chankanDat, which must still be set when the win is shown.
void MahjongScene::ShowWinLight(int type, const mahjong::AgariResult& win) {
    if (!tableView) return;
    const bool big = win.manganCount > 0;
    if (type == C::EVENT_HOURA) {
        tableView->tehaiWorld()->StartHouraEffect(win.whoWin, big);
    } else if (game_->Table().chankanDat != C::CHANKAN_NONE) {
        // A robbed kan lights the kan's tiles in the hand of the seat that declared it.
        tableView->tehaiWorld()->StartChankanRonEffect(win.whoFurikomi, big);
    } else {
        tableView->StartRonEffect(win.whoFurikomi, big);
    }
}

void MahjongScene::ShowDrawBanner(const mahjong::RyukyokuResult& draw) {
    if (mahjong::IngameSound* sound = mahjong::IngameSound::Instance())
        sound->PlayVoice(Me(), Presentation::RyukyokuVoice(draw.ryukyokuId));
    if (!fxView) return;
    fxView->Clear();
    fxView->ShowRyukyoku(draw.ryukyokuId);
}

// Returns how long the marks are to stay. Draws other than a nagashi mangan or an ordinary one
// have no marks and give 0, so HandEnd goes on without the wait.
float MahjongScene::ShowDrawMarks(const mahjong::RyukyokuResult& draw) {
    mahjong::IngameSound* sound = mahjong::IngameSound::Instance();
    if (draw.IsNagashiMangan()) {
        // The nagashi winners are marked; no hand turns face up.
        if (sound) {
            sound->PlayVoice(Me(), 52);
            sound->PlayEffectTsumo1();
        }
        if (fxView) {
            for (const mahjong::AgariResult& win : draw.NagashiManganList())
                fxView->ShowNagashiMangan(RelativeSeat(win.whoWin));
        }
        return Presentation::kDrawMarks;
    }
    if (draw.ryukyokuId != C::RYUKYOKU_NORMAL) return 0;
    if (sound && Me() >= 0 && Me() < 4) sound->PlayVoice(Me(), draw.isTempai[Me()] ? 16 : 17);
    for (int seat = 0; seat < 4; ++seat) {
        const bool tenpai = draw.isTempai[seat];
        // Set before the check for the effect view, so a tenpai hand turns face up even without
        // one.
        if (tenpai) openHands[static_cast<size_t>(seat)] = true;
        if (!fxView) continue;
        if (tenpai) {
            fxView->ShowTenpai(RelativeSeat(seat));
        } else {
            fxView->ShowNoten(RelativeSeat(seat));
        }
    }
    return Presentation::kDrawMarks;
}

// Both parameters are copies: the wins and the draw below point into ev, and they are used across
// many waits after OnUpdate has returned. waitEffect stays set from the first announcement until
// the last result view is closed.
platform::Routine MahjongScene::HandEnd(mahjong::ControllerEvent ev, mahjong::EventStep step) {
    waitEffect = true;
    banner = ev.type == C::EVENT_RYUKYOKU ? "流局" : ev.type == C::EVENT_HOURA ? "ツモ" : "ロン";
    const std::vector<const mahjong::AgariResult*> wins = WinsOf(ev);
    const mahjong::RyukyokuResult* draw = ev.obj.ryukyoku();
    if (draw) {
        // A draw is shown under the lowered music.
        SetMusicVolume(bgm_vol_result);
        game_->record.CountRyukyoku(*draw, Me());
        ShowDrawBanner(*draw);
        // Nine different terminals are shown by the declarer's hand.
        if (draw->ryukyokuId == C::RYUKYOKU_9SYU9HAI && S::WHO >= 0 && S::WHO < 4)
            openHands[static_cast<size_t>(S::WHO)] = true;
        co_await platform::Wait(Presentation::kDrawBanner);
        // After a wall run out or a nagashi mangan, each seat's tenpai or nagashi mark.
        if (const float marks = ShowDrawMarks(*draw); marks > 0) co_await platform::Wait(marks);
    } else {
        // Each win of a double or triple ron in turn: its announcement, then, half a second later, the
        // winner's hand face up in place of the cut-in, and the liable seat's mark.
        for (size_t i = 0; i < wins.size(); ++i) {
            if (i > 0) co_await platform::Wait(Presentation::kWinBetween);
            ShowWin(ev.type, *wins[i]);
            co_await platform::Wait(Presentation::kWinOpen);
            if (fxView) fxView->HideCutins();
            if (wins[i]->whoWin >= 0 && wins[i]->whoWin < 4)
                openHands[static_cast<size_t>(wins[i]->whoWin)] = true;
            if (fxView && wins[i]->whoPao != -1) fxView->ShowTextPao(RelativeSeat(wins[i]->whoPao));
        }
        co_await platform::Wait(Presentation::kWinAfter);
    }
    banner.clear();
    if (fxView) fxView->Clear();
    // With tripleRonDraw set, the announcements are all that is shown, and the step runs straight
    // away.
    if (!step.tripleRonDraw) {
        // Each win of the hand in turn, or the draw; the next hand waits for the player's "次へ".
        std::vector<const mahjong::AgariResult*> shown = wins;
        if (!wins.empty()) SetMusicVolume(bgm_vol_result);
        // A null entry means the draw. A double ron thus gives two views one after the other, a
        // plain draw a single one.
        if (draw) shown.push_back(nullptr);
        std::shared_ptr<bool> closed;
        for (const mahjong::AgariResult* win : shown) {
            closed = OpenHandResult(win, draw);
            // Without a view nobody could set the flag and the loop below would wait for ever, so
            // the hand goes on without the results.
            if (!closed) break;
            while (!*closed) co_await platform::NextFrame();
            CloseHandResult();
        }
        co_await platform::Wait(0.5f);
    }
    // Cleared before the step runs, so the events it raises can be taken from the queue.
    waitEffect = false;
    step.Run(gameController, GetInputManager());
}

// A null win asks for the draw's view, and draw must then be set because it is dereferenced;
// HandEnd adds a null entry only when there is a draw. Null comes back when there is no popup node
// or the view cannot be made.
std::shared_ptr<bool> MahjongScene::OpenHandResult(const mahjong::AgariResult* win,
                                                   const mahjong::RyukyokuResult* draw) {
    if (!node_popup) return nullptr;
    // Shared with the view, which may outlive a stopped routine.
    auto closed = std::make_shared<bool>(false);
    auto done = [closed] { *closed = true; };
    if (win) {
        auto* view = platform::Instantiate<mahjong::AgariResultView>(templateAgariResultView, node_popup);
        if (!view) return nullptr;
        handResult_ = view->RefAs<mahjong::HandResultView>();
        view->Show(*win, done);
    } else {
        auto* view =
            platform::Instantiate<mahjong::RyukyokuResultView>(templateRyukyokuResultView, node_popup);
        if (!view) return nullptr;
        handResult_ = view->RefAs<mahjong::HandResultView>();
        view->Show(*draw, done);
    }
    return closed;
}

// Does nothing when no view is open, so the result screens can call it without asking first.
void MahjongScene::CloseHandResult() {
    if (mahjong::HandResultView* view = handResult_.Get()) platform::Destroy(view);
    handResult_ = {};
}

// The offer is copied because the buttons change it later: riichi opens the discard, and a pass
// puts buttons away. The new serial cuts off timers and waits of earlier offers.
void MahjongScene::Offer(const mahjong::TurnOffer& offer) {
    offer_ = offer;
    offering_ = true;
    choosingReach_ = false;
    ++offerSerial_;
}

// Must follow Offer, whose serial it remembers. If the offer has serial 7 and the player discards,
// CloseOffering makes it 8, and a time-up still under way for 7 does nothing. Offline there is no
// move timer.
void MahjongScene::StartMoveTimer() {
    if (!online_ || !game_->enableTimer || !timerView) return;
    const auto self = RefAs<MahjongScene>();
    const int serial = offerSerial_;
    timerView->TimerStart([self, serial] {
        MahjongScene* scene = self.Get();
        if (scene && scene->offering_ && scene->offerSerial_ == serial) scene->OnTimeUp();
    });
}

// On a reaction the time-out passes, on the own turn it throws the drawn tile in slot 13. A riichi
// choice that was still open is given up, and the discard goes out without riichi.
void MahjongScene::OnTimeUp() {
    const bool pass = offer_.pass;
    CloseOffering();
    if (pass) {
        GetInputManager().FuroCancel(Me());
    } else {
        GetInputManager().Sutehai(Me(), 13);
    }
}

// May be called when nothing is offered. It leaves the contents of offer_ in place, so code that
// reads offer_ has to check offering_ first.
void MahjongScene::CloseOffering() {
    if (timerView) timerView->TimerStop();
    offering_ = false;
    choosingReach_ = false;
    ++offerSerial_;
}

// Refuses without closing the offer when the slot is outside 0 to 13 or empty, so the player can
// pick again.
bool MahjongScene::OnSelectSutehai(int index) {
    mahjong::Player* me = LocalPlayer();
    if (!offering_ || !offer_.selectDiscard || !me || index < 0 || index > 13) return false;
    const int code = S::TEHAI[me->index][index];
    if (code == 0) return false;
    if (choosingReach_) {
        const auto& kinds = offer_.reachKinds;
        // While a riichi discard is being chosen, a tile whose kind is not among reachKinds is
        // refused and the choice stays open.
        if (std::find(kinds.begin(), kinds.end(), MahjongConst::Kind(code)) == kinds.end()) return false;
        CloseOffering();
        GetInputManager().Reach(me->index, index);
        return true;
    }
    CloseOffering();
    GetInputManager().Sutehai(me->index, index);
    return true;
}

// The button handlers share this form: false means the press was refused and the offer is
// unchanged. An accepted press closes the offer before the action goes to the input manager, so a
// second press cannot act on the same offer.
bool MahjongScene::OnButtonTsumo() {
    if (!offering_ || !offer_.tsumo) return false;
    CloseOffering();
    GetInputManager().Hoora(Me());
    return true;
}

bool MahjongScene::OnButtonRon() {
    if (!offering_ || !offer_.ron) return false;
    CloseOffering();
    GetInputManager().Ron(Me());
    return true;
}

bool MahjongScene::OnButtonReach() {
    if (!offering_ || !offer_.reach || offer_.reachKinds.empty()) return false;
    // The hand stays open; only its riichi discards are taken from now on.
    choosingReach_ = true;
    // OnSelectSutehai refuses every tile while this is false, so the hand is opened even if the
    // offer had it closed.
    offer_.selectDiscard = true;
    return true;
}

bool MahjongScene::OnButtonPon() {
    if (!offering_ || !offer_.pon) return false;
    CloseOffering();
    GetInputManager().Pon(Me());
    return true;
}

// A negative option leaves the choice to the guide: the first pattern marked by GuideChiPatterns,
// or pattern 0 when none is marked. With three patterns and the mark on the second, -1 takes index
// 1.
bool MahjongScene::OnButtonChi(int option) {
    mahjong::Player* me = LocalPlayer();
    if (!offering_ || !offer_.chi || !me) return false;
    std::vector<mahjong::NakiPattern> options = me->CalcChiNakiPattern(game_->Table().ronTargetHai);
    if (options.empty()) return false;
    me->GuideChiPatterns(game_->Table().ronTargetHai, options);
    size_t chosen = 0;
    if (option >= 0) {
        // An option past the list is refused while the offer is still open.
        if (static_cast<size_t>(option) >= options.size()) return false;
        chosen = static_cast<size_t>(option);
    } else {
        for (size_t i = 0; i < options.size(); ++i) {
            if (options[i].showMark) {
                chosen = i;
                break;
            }
        }
    }
    CloseOffering();
    GetInputManager().Chi(me->index, options[chosen].haiIndex1, options[chosen].haiIndex2);
    return true;
}

// With haiId 0 the first possible kan is taken, otherwise only the one of that tile. On the own
// turn closed kans are tried before added ones, and if neither fits, the press is refused and the
// offer stays.
bool MahjongScene::OnButtonKan(int haiId) {
    mahjong::Player* me = LocalPlayer();
    if (!offering_ || !offer_.kan || !me) return false;
    // An offer that can be passed but takes no discard is a reaction to another seat, so the kan
    // can only be the open one.
    if (offer_.pass && !offer_.selectDiscard) {
        CloseOffering();
        GetInputManager().Minkan(me->index);
        return true;
    }
    if (gameController.CanAnkan(me->index)) {
        const std::vector<mahjong::NakiPattern> options = me->CalcAnkanNakiPattern();
        for (const mahjong::NakiPattern& option : options) {
            if (haiId != 0 && option.haiId != haiId) continue;
            CloseOffering();
            GetInputManager().Ankan(me->index, option.haiId);
            return true;
        }
    }
    if (gameController.CanKakan(me->index)) {
        const std::vector<mahjong::NakiPattern> options = me->CalcKakanNakiPattern();
        for (const mahjong::NakiPattern& option : options) {
            if (haiId != 0 && option.haiId != haiId) continue;
            CloseOffering();
            GetInputManager().Kakan(me->index, option.haiId);
            return true;
        }
    }
    return false;
}

bool MahjongScene::OnButton99() {
    if (!offering_ || !offer_.nineTerminals) return false;
    CloseOffering();
    GetInputManager().Do99(Me());
    return true;
}

// What a pass does depends on the offer. A reaction is declined; an open riichi choice is taken
// back one step, with the buttons kept; on the own turn the remaining buttons are put away. With
// no button to put away the press is refused.
bool MahjongScene::OnButtonPass() {
    if (!offering_) return false;
    if (offer_.pass) {
        CloseOffering();
        GetInputManager().FuroCancel(Me());
        return true;
    }
    if (choosingReach_) {
        choosingReach_ = false;
        return true;
    }
    if (!offer_.AnyButton()) return false;
    if (!offer_.selectDiscard) {
        // A riichi hand that declines its win or kan throws the drawn tile.
        CloseOffering();
        GetInputManager().Sutehai(Me(), 13);
        return true;
    }
    // On the own turn the pass only puts the buttons away: the hand stays open for the discard.
    offer_.tsumo = offer_.reach = offer_.kan = offer_.nineTerminals = false;
    choosingReach_ = false;
    return true;
}

// Ends an offline match. The final scores have to be in the record before SendEndMahjong hands it
// to the client; a missing seat counts 0.
void MahjongScene::OnEndGame() {
    waitEffect = true;
    SetMusicVolume(1);
    GameData& data = GameData::Instance();
    if (data.gameTransactionId == 0) {
        // Nothing to close on the game server: the match is left.
        Exit();
        return;
    }
    for (int i = 0; i < 4; ++i) {
        const mahjong::Player* p = game_->Table().player(i);
        game_->record.points[i] = p ? p->Points() : 0;
    }
    SendEndMahjong(0);
}

// Ends an online match. Without a result there is nothing to show and the match is left at once.
void MahjongScene::OnEndMultiGame(const mahjong::GameResult* result) {
    waitEffect = true;
    // The last hand's result lowered the music; the final result plays at the player's volume.
    SetMusicVolume(1);
    game_->Disconnect();
    if (!result) {
        Exit();
        return;
    }
    // The server's final scores, first place first.
    for (int k = 0; k < 4; ++k) {
        // The index k is the place, not the seat: with seatIndexes starting 2, 0, the first score
        // goes to seat 2 and the second to seat 0.
        if (mahjong::Player* p = game_->Table().player(result->seatIndexes[k]))
            p->SetPoints(result->points[k]);
    }
    // The result belongs to the event, which is gone before the screens are, so they share a copy.
    ShowResultScreens(std::make_shared<const mahjong::GameResult>(*result));
}

// Reports the end of an offline match and shows the results from the answer. The retry flag is
// false for the first try and true for the later ones.
void MahjongScene::SendEndMahjong(int32_t retryCount) {
    if (Indicator* indicator = Indicator::Instance()) indicator->Show(1.0f);
    const auto self = RefAs<MahjongScene>();
    Client* client = Client::Instance();
    const bool sent =
        client &&
        client->EndSingleGame(
            GameData::Instance().gameTransactionId, retryCount > 0, game_->record,
            [self, retryCount](ClientBase::RESULTTYPE result, const std::shared_ptr<Protocol>& command) {
                MahjongScene* scene = self.Get();
                if (!scene) return;
                if (Indicator* indicator = Indicator::Instance()) indicator->Hide();
                // A time-out on tries 0 to 3 sends again, so there are five sends at most. The
                // transaction id is cleared only on success, and a retry therefore names the same
                // match.
                if (result == ClientBase::WWW_TIMEOUT && retryCount + 1 <= 4) {
                    scene->SendEndMahjong(retryCount + 1);
                    return;
                }
                if (result == ClientBase::SUCCESS) {
                    GameData::Instance().gameTransactionId = 0;
                    auto gameResult = std::make_shared<mahjong::GameResult>();
                    // The match counts as closed even when the answer carries no readable result;
                    // only the screens are left out.
                    if (command && command->joResult && gameResult->ParseJSON(*command->joResult)) {
                        scene->ShowResultScreens(gameResult);
                    } else {
                        scene->Exit();
                    }
                    return;
                }
                scene->ExitAfterFailedEnd(result, command);
            });
    if (!sent) ExitAfterUnsentEnd();
}

// Starts the chain of result screens: closing Result1 opens Result2, and closing that opens the
// Grand Prix screen or leaves the match. The shared result is handed from one to the next, and a
// screen that cannot be made ends the chain with Exit.
void MahjongScene::ShowResultScreens(std::shared_ptr<const mahjong::GameResult> result) {
    CloseHandResult();
    if (AudioManager* audio = AudioManager::Instance()) audio->StopSE();
    if (mahjong::IngameSound* sound = mahjong::IngameSound::Instance()) sound->PlayBgmResult();
    auto* screen =
        node_popup ? platform::Instantiate<mahjong::Result1>(templateResult1View, node_popup) : nullptr;
    if (!screen) {
        Exit();
        return;
    }
    const auto self = RefAs<MahjongScene>();
    const auto shown = screen->RefAs<mahjong::Result1>();
    screen->Show(result, [self, shown, result] {
        if (mahjong::Result1* s = shown.Get()) platform::Destroy(s);
        if (MahjongScene* scene = self.Get()) scene->ShowResult2(result);
    });
}

// Reached only from Result1's closing callback, so node_popup was already checked when that screen
// was made.
void MahjongScene::ShowResult2(std::shared_ptr<const mahjong::GameResult> result) {
    auto* screen = platform::Instantiate<Result2>(templateResult2View, node_popup);
    if (!screen) {
        Exit();
        return;
    }
    const auto self = RefAs<MahjongScene>();
    const auto shown = screen->RefAs<Result2>();
    screen->Show(result, [self, shown, result] {
        if (Result2* s = shown.Get()) platform::Destroy(s);
        if (MahjongScene* scene = self.Get()) scene->ShowResultGP(result);
    });
}

void MahjongScene::ShowResultGP(std::shared_ptr<const mahjong::GameResult> result) {
    auto* screen =
        result->GrandPrixEvent() ? platform::Instantiate<Result_gp>(templateResultGP, node_popup) : nullptr;
    const auto self = RefAs<MahjongScene>();
    // Exit is called from here when there is no event, no screen, or Show reports false; otherwise
    // the screen's callback calls it on closing.
    if (!screen || !screen->Show(result, [self] {
            if (MahjongScene* scene = self.Get()) scene->Exit();
        }))
        Exit();
}

// Clearing isReady stops the handling of notices and events while the menu loads. The match state
// is reached through its singleton, as game_ may have been cleared by OnError.
void MahjongScene::Exit() {
    isReady = false;
    GameData::Instance().SaveIngamePref();
    mahjong::Game::Instance().EndGame();
    Main::LoadMenu();
}

// Unlike Exit, this saves no preferences and loads no menu; it stops the routines, halts the phase
// steps and leaves the way out to ShowReturnToTitle.
void MahjongScene::ErrorExit() {
    mahjong::Game::Instance().EndGame();
    StopAllRoutines();
    isReady = false;
    phase = PHASE::HALT;
    if (SceneChanger* changer = SceneChanger::Instance()) changer->Open(true);
    ShowReturnToTitle();
}

}  // namespace morvane
