#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "mahjong/match/input/EventStep.h"
#include "mahjong/match/input/LocalInputManager.h"
#include "mahjong/match/input/NetworkInputManager.h"
#include "mahjong/match/scene/TurnOffer.h"
#include "mahjong/match/views/HandResultView.h"
#include "mahjong/rules/ControllerEvent.h"
#include "mahjong/rules/ControllerEventSink.h"
#include "mahjong/rules/GameController.h"
#include "match/ingame/IngameSceneBase.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Template.h"

namespace morvane {

namespace mahjong {
class Command;
class FxView;
class Game;
class GameResult;
class InfoView;
class IntroductionView;
class NavigationView;
class TableView;
class TimerView;
}  // namespace mahjong

class MemberVoiceSet;
class ShutampSelect;

// The driver of the "mahjong" scene: one match of the local player, either single play against three
// computer seats or online on the match server's notices, or an interrupted online match resumed (the
// rejoin replays the saved notices without showing them). It presents the round controller's events one
// at a time, and only while no presentation holds the scene (waitEffect); what follows each event is the
// match's one event step, run here with the scene's waits (the computer seats' think delay, the time a
// hand's end is shown). Online it executes the server's notices one at a time, each only when every event
// of the one before has been shown; stamps, glow-stick shakes and seat lists are taken every frame. On the
// local seat's turn or answer it keeps what is offered (the buttons, the open hand, the guide hint) until
// the player acts through the On* methods or the next event closes it; online the answers go to the
// server through the online routing.
class MahjongScene : public IngameSceneBase, public mahjong::ControllerEventSink {
public:
    enum class PHASE { HALT = -1, INIT = 0, WAIT_READY, WAIT_START, INTRODUCTION, HAIPAI, TAIKYOKU };

    using IngameSceneBase::IngameSceneBase;

    static MahjongScene* Instance() { return instance_.Get(); }

    // Queues an event for the frame step; dropped while a rejoin replays past notices, so the replay shows
    // nothing.
    void EnqueueEvent(const mahjong::ControllerEvent& ev) override;
    void StopTimer() override;
    void OnError() override;

    // The local seat's answers. Each is taken only while the current offering allows it; false otherwise.
    // A tap on a hand tile: its discard, or its riichi discard after the riichi button.
    bool OnSelectSutehai(int index);
    bool OnButtonTsumo();
    bool OnButtonRon();
    bool OnButtonReach();
    bool OnButtonPon();
    // The chi of the given option of the open tile (the guide's first choice when -1).
    bool OnButtonChi(int option = -1);
    // The open kan of a discard, or the closed or added kan of the turn of that tile (the first when 0).
    bool OnButtonKan(int haiId = 0);
    bool OnButton99();
    // Passes on a discard or kan; on the own turn it only closes the buttons and keeps the hand open, and
    // while a riichi discard is chosen it goes back to an ordinary discard with the buttons as they were.
    bool OnButtonPass();

    // The stamp and glow-stick panel's choices: a stamp (online it goes to the server, whose notice then
    // shows it at every seat), a stick switched on or off (its first use in an online match takes one of
    // the owned sticks of its colour), a wave of the lit sticks.
    void OnSelectShutamp(int shutampId);
    void OnSwitchCyalume(int index, bool on);
    void OnShakeCyalume();

    // What the local seat is offered now, or null.
    const mahjong::TurnOffer* offer() const { return offering_ ? &offer_ : nullptr; }
    // The riichi button was pressed: the next discard declares riichi.
    bool choosingReach() const { return choosingReach_; }
    // Counts the offerings: a view tells a new offering from the one it has shown.
    int offerSerial() const { return offerSerial_; }
    mahjong::Player* LocalPlayer() const;
    // The routing of the match's seat actions: online or offline.
    InputManager& GetInputManager();

    // Takes the first queued notice of kind T out of the match state's queue, wherever it stands; null
    // when none is queued.
    template <class T>
    std::shared_ptr<T> GetCommand();

    mahjong::GameController gameController;
    // Events waiting to be shown, oldest first.
    std::deque<mahjong::ControllerEvent> eventQueue;
    PHASE phase = PHASE::INIT;
    bool isReady = false;
    bool waitEffect = false;
    // Time spent waiting for the table to be ready, at most kReadyTimeout seconds.
    float timeoutTimer = 0;
    static constexpr float kReadyTimeout = 5;
    float cpuThinkDelay = 0.3f;
    // How long the deal is shown before play goes on (a hand's end: EventPresentation).
    float haipaiTime = 1.0f;
    // The music's volume while a hand's result is shown, as a share of the player's music volume.
    float bgm_vol_result = 0.1f;
    // Holds the first turn of a hand while the table still shows its deal; none waits for nothing.
    std::function<bool()> tableBusy;
    // Every action the table refused; the scene keeps playing (the offering stays open).
    int refusedActions = 0;
    // The overlay of cut-ins, seat texts, draw banners and tenpai marks, or null.
    mahjong::FxView* fxView = nullptr;
    // The players' introduction before the first hand, made from its template at the match start.
    platform::Template templateIntroductionView;
    mahjong::IntroductionView* introductionView = nullptr;
    // The node the result views open under, and their templates.
    platform::SceneObject* node_popup = nullptr;
    platform::Template templateAgariResultView;
    platform::Template templateRyukyokuResultView;
    // The end-of-match screens: the placings, then the staged screens of both games.
    platform::Template templateResult1View;
    platform::Template templateResult2View;
    platform::Template templateResultGP;
    // The cover shown online while the other players are awaited.
    platform::SceneObject* waitStartView = nullptr;
    // The online move timer of the local seat; hidden offline.
    mahjong::TimerView* timerView = nullptr;
    // The guide member's speech window.
    mahjong::NavigationView* navigationView = nullptr;
    // The prevailing wind, the sticks and the dora indicators.
    mahjong::InfoView* infoView = nullptr;
    // The 3D table: the hands, the ponds and their lights.
    mahjong::TableView* tableView = nullptr;
    // The local player's panel of stamps and glow sticks; the seats show them on their plates.
    ShutampSelect* shutampSelectView = nullptr;
    // The hand's result view while it is shown, or null.
    mahjong::HandResultView* handResult() const { return handResult_.Get(); }
    // What a hand's end shows over the table while it is shown ("ツモ", "ロン", "流局"); empty in play.
    std::string banner;
    // Hands dealt in this match.
    int handCount = 0;
    // The hands turned face up at this hand's end, by seat: a winner's half a second after its win is
    // announced, the ready ones when a wall run out shows its tenpai marks, the declarer's at nine
    // terminals. All face down again at the next deal.
    std::array<bool, 4> openHands{};

protected:
    void OnCreate() override {
        IngameSceneBase::OnCreate();
        instance_ = RefAs<MahjongScene>();
    }
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    void PhaseStep();
    void StartOchimodori();
    void Introduction();
    void AfterIntroduction();
    // Executes at most one ordinary notice of the match server; stamps, shakes and seat lists every frame.
    void UpdateNetworkCommands();
    void OnRecieveShutamp(int who, int shutampId);
    void ShakeCyalume(int who, const std::vector<int>& cyalumeIds);
    void InitShutampSelect();
    // The table's sounds of an event: the discard, the draw, the riichi music.
    void PlayEventSounds(const mahjong::ControllerEvent& ev);
    // After an online deal: the dealer's first turn once the hand is shown.
    void SetupNetworkGame();
    void ShowWaitStart(bool shown);
    void DequeueEvent();
    void OnUpdate(const mahjong::ControllerEvent& ev);
    void CloseOffering();
    void Offer(const mahjong::TurnOffer& offer);
    // Online, the move timer of the offering; at its end the local seat passes on a discard or kan, or
    // throws the tile in hand slot 13 on its own turn.
    void StartMoveTimer();
    void OnTimeUp();
    mahjong::TurnOffer::Switches Switches() const;
    void RefreshView();
    // The music at this share of the player's music volume.
    void SetMusicVolume(float share);
    // The start of a hand: offline it deals the hand first (the first of the match when first).
    platform::Routine ShowStartView(bool deal, bool first);
    // The hand's announcement in the local seat's member's voice, its round and number then the seat's
    // wind, with the hand's start in the guide's window; nothing without the member's voices.
    platform::Routine PlayKyokuVoice();
    MemberVoiceSet* LocalVoiceSet() const;
    platform::Routine AfterTsumohai(mahjong::EventStep step);
    platform::Routine AfterSutehai(mahjong::EventStep step, bool kanOnly);
    platform::Routine LocalTurn(bool sutehaiOnly);
    platform::Routine HandEnd(mahjong::ControllerEvent ev, mahjong::EventStep step);
    // A call's or riichi's announcement, holding the event loop for its time.
    platform::Routine PresentEffect(int type, int seat);
    // One win's announcement: the cut-in or the seat's text, the winner's line and the win's sound.
    void ShowWin(int eventType, const mahjong::AgariResult& win);
    // A win's light on the table: on the self-drawn tile, the tiles of the robbed kan or the discard won on.
    void ShowWinLight(int type, const mahjong::AgariResult& win);
    // A drawn hand's banner and the local seat's line.
    void ShowDrawBanner(const mahjong::RyukyokuResult& draw);
    // The tenpai or nagashi-mangan marks of a draw, the ready hands opened with the tenpai marks; the
    // seconds they are shown (0: none).
    float ShowDrawMarks(const mahjong::RyukyokuResult& draw);
    int RelativeSeat(int seat) const;
    // Opens the result view of a win, or of the draw when win is null; the flag turns true on its "次へ".
    std::shared_ptr<bool> OpenHandResult(const mahjong::AgariResult* win,
                                         const mahjong::RyukyokuResult* draw);
    void CloseHandResult();
    void OnEndGame();
    // The final placings, the staged result and, for a grand prix, its result; then home.
    void ShowResultScreens(std::shared_ptr<const mahjong::GameResult> result);
    void ShowResult2(std::shared_ptr<const mahjong::GameResult> result);
    void ShowResultGP(std::shared_ptr<const mahjong::GameResult> result);
    void OnEndMultiGame(const mahjong::GameResult* result);
    void SendEndMahjong(int32_t retryCount);
    void Exit() override;
    void ErrorExit();
    int Me() const;
    std::deque<std::shared_ptr<mahjong::Command>>& NoticeQueue();

    static inline platform::Ref<MahjongScene> instance_;
    mahjong::Game* game_ = nullptr;
    bool online_ = false;
    LocalInputManager localInput_;
    NetworkInputManager networkInput_;
    platform::Random wallRandom_;
    platform::Random cpuRandom_;
    mahjong::TurnOffer offer_;
    bool offering_ = false;
    bool choosingReach_ = false;
    // Counts offerings, so a delayed automatic action acts only on the offering it belongs to.
    int offerSerial_ = 0;
    platform::Ref<mahjong::HandResultView> handResult_;
};

template <class T>
std::shared_ptr<T> MahjongScene::GetCommand() {
    if (!game_) return nullptr;
    auto& queue = NoticeQueue();
    for (auto it = queue.begin(); it != queue.end(); ++it) {
        if (auto typed = std::dynamic_pointer_cast<T>(*it)) {
            queue.erase(it);
            return typed;
        }
    }
    return nullptr;
}

}  // namespace morvane
