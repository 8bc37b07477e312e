#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "babanuki/model/ControllerEvent.h"
#include "babanuki/model/GameController.h"
#include "babanuki/model/LocalServer.h"
#include "match/ingame/IngameSceneBase.h"
#include "platform/runtime/SceneObject.h"
#include "platform/runtime/Template.h"

namespace morvane {
class ShutampSelect;
}

namespace morvane::babanuki {

class DeckView;
class FxView;
class Game;
class GameResult;
class IntroductionView;
class LocalServer;
class MemberInfoView;
class NavigationView;
class ShuffleView;
class TimerView;
class UIGroup;

// The driver of the "babanuki" scene: one Old Maid match, single play against three computer seats
// refereed on the device, or online through the match server. It takes at most one presentation event
// and then at most one game notice per frame, and only while no presentation holds the scene
// (pauseEvent) and no event waits; it runs the local seat's turns, auto play and the computer seats,
// and ends the match through the end request and the result screens.
class BabanukiScene : public IngameSceneBase, public EventSink {
public:
    enum class PHASE { HALT = -1, INIT = 0, INTRODUCTION = 1, PLAY = 2, RESULT = 3 };

    using IngameSceneBase::IngameSceneBase;

    static BabanukiScene* Instance() { return instance_.Get(); }

    // Scene values, set by the scene's template.
    FxView* fxView = nullptr;
    DeckView* deckView = nullptr;
    MemberInfoView* memberInfoView = nullptr;
    NavigationView* navigationView = nullptr;
    ShutampSelect* shutampSelect = nullptr;
    TimerView* timerView = nullptr;
    ShuffleView* shuffleView = nullptr;
    UIGroup* uiGroup = nullptr;
    platform::SceneObject* waitingView = nullptr;
    platform::SceneObject* popup_node = nullptr;
    platform::SceneObject* bonusTime = nullptr;
    platform::Template templateGameStartView;
    platform::Template templateIntroduction;
    platform::Template templateResult1;
    platform::Template templateResult2;
    platform::Template templateResultGP;

    float NPCWait = 0.8f;

    void EnqueueEvent(std::unique_ptr<ControllerEvent> ev) override;

    // The local seat's actions (the table, the timer and auto play call these).
    void OnSelectTake(int32_t cardIndex, bool playSound);
    void OnButtonReady() { OnReadyToTurnEnd(true); }
    void OnReadyToTurnEnd(bool playSound);
    void OnButtonShuffle();
    void OnButtonJokerGlasses();
    void OnButtonExitRoom();
    void OnToggleAuto(bool b) { ToggleAuto(b, false); }
    void OnToggleAutoWithShuffle(bool b) { ToggleAuto(b, true); }
    void OnToggleNavi(bool b);
    void OnToggleShutamp(bool b);
    // The stamp and glow-stick panel's choices; online they go to the match server as well.
    void OnSelectShutamp(int32_t shutampId);
    void OnSwitchCyalume(int32_t index, bool on);
    void OnShakeCyalume();
    // Shows a seat's stamp while stamps are switched on.
    void ShowShutamp(int32_t who, int32_t shutampId);
    void ShakeCyalume(int32_t who, const std::vector<int32_t>& cyalumeIdList);
    bool CanShuffle() const;
    bool CanJokerGlasses() const;
    // Stops the match on a connection error; the online client shows its own dialog.
    void OnError() override;

    PHASE phase = PHASE::HALT;
    bool isReady = false;
    bool pauseEvent = false;
    bool isDuringSelectTake = false;
    bool isDuringSortDeck = false;
    int32_t lastGuideId = 0;
    int32_t lastTurnPlayerIndex = -1;
    const EvtTurnPlayer* turn() const { return evtTurnPlayer_.get(); }
    LocalServer* localServer() const { return localServer_.get(); }
    GameController& controller() { return gameController_; }

protected:
    void OnCreate() override {
        IngameSceneBase::OnCreate();
        instance_ = RefAs<BabanukiScene>();
    }
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    // Start and end.
    void InitScene();
    void InitShutampSelect();
    // Leaves the first phase once the pictures are loaded (or waited for long enough).
    void StartMatch();
    void StartScene();
    void ShowIntroduction();
    void OnFinishIntroduction();
    void OnEndGame();
    void SendEndSingleGame(int32_t retryCount);
    void ShowResult1(std::shared_ptr<GameResult> result);
    void ShowResult2(std::shared_ptr<GameResult> result);
    void ShowResultGp(std::shared_ptr<GameResult> result);
    void Exit() override;
    void ErrorExit();
    void RefreshGuide(bool playVoice);
    void UpdateInfo();

    // The loop.
    void ProcessLocalEvents();
    void UpdateNetworkCommands();
    void ExecuteEvent(std::unique_ptr<ControllerEvent> ev);
    platform::Routine PresentStartGame();
    platform::Routine PresentDeal(std::unique_ptr<EvtDealCard> ev);
    platform::Routine PresentTake(std::unique_ptr<EvtTakeCard> ev);
    platform::Routine PresentDrop(std::unique_ptr<EvtDropCard> ev);
    platform::Routine PresentShuffle(std::unique_ptr<EvtShuffleCard> ev);
    platform::Routine PresentJokerGlasses(std::unique_ptr<EvtUseJokerGlasses> ev);
    platform::Routine PresentAgari(std::unique_ptr<EvtAgari> ev);
    platform::Routine PresentEndGame(std::unique_ptr<EvtEndGame> ev);

    // Turns.
    void OnTurnPlayer();
    platform::Routine DoSelectTakeCard();
    void DoSortDeck();
    void SendTakeCard(int32_t who, int32_t from, int32_t cardIndex);
    void SendTurnEnd(int32_t who);
    void SendShuffleCard(int32_t who);
    void ToggleAuto(bool b, bool withShuffle);
    void StartAutoPlay();
    void CancelAutoPlay();
    float ThinkTime();
    platform::Routine AutoPlayTakeCard();
    platform::Routine AutoPlaySortDeck();
    platform::Routine NPCThinkTakeCard(int32_t who, int32_t from, float wait);
    platform::Routine NPCThinkSortDeck(int32_t who);

    static inline platform::Ref<BabanukiScene> instance_;
    Game* game_ = nullptr;
    GameController gameController_;
    std::unique_ptr<LocalServer> localServer_;
    std::deque<std::unique_ptr<ControllerEvent>> waitingEventList_;
    std::unique_ptr<EvtTurnPlayer> evtTurnPlayer_;
    platform::Routine autoPlayRoutine_;
    platform::Ref<IntroductionView> instanceIntroduction_;
    float phase_wait_ = 0;
    float timeoutTimer_ = 0;
};

}  // namespace morvane::babanuki
