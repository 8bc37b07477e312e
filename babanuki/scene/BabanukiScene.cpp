/*
 * Runs the table of one match from loading to the result screens. OnFrame steps the opening phases
 * and then drives two queues: notice commands are executed on the controller, which changes the
 * match state and enqueues events, and ExecuteEvent shows those events. The presentation routines
 * raise pauseEvent while they play, and no further event or game command runs until it is lowered.
 * At the end the result screens follow one another and Exit loads the menu. OnError sets game_ to
 * null, so a handler that can run afterwards checks it first.
 */
#include "babanuki/scene/BabanukiScene.h"

#include <algorithm>

#include "babanuki/model/BabanukiConst.h"
#include "babanuki/model/Game.h"
#include "babanuki/model/GameResult.h"
#include "babanuki/model/GuideData.h"
#include "babanuki/model/LocalServer.h"
#include "babanuki/model/Notices.h"
#include "babanuki/scene/IngameAssets.h"
#include "babanuki/scene/IngameSound.h"
#include "babanuki/scene/MatchSender.h"
#include "babanuki/views/DeckView.h"
#include "babanuki/views/FxView.h"
#include "babanuki/views/IntroductionView.h"
#include "babanuki/views/MemberInfoView.h"
#include "babanuki/views/NavigationView.h"
#include "babanuki/views/Result1.h"
#include "babanuki/views/RouletteView.h"
#include "babanuki/views/TimerView.h"
#include "babanuki/views/UIGroup.h"
#include "core/Client.h"
#include "core/GameData.h"
#include "core/Main.h"
#include "core/protocol/endSingleOldMaid.h"
#include "match/ingame/ShutampSelect.h"
#include "match/result/Result2.h"
#include "match/result/Result_gp.h"
#include "platform/runtime/Runtime.h"
#include "ui/audio/Option.h"
#include "ui/popup/MenuPopup.h"
#include "ui/services/VibrationManager.h"
#include "ui/widgets/Common_Card_Base.h"
#include "ui/widgets/Indicator.h"
#include "ui/widgets/SceneChanger.h"

namespace morvane::babanuki {

// The controller is bound to this scene as its event sink before the local server exists. Offline,
// a gameTransactionId of 0 leaves for the menu at once, because the end of the match is reported
// under that id.
void BabanukiScene::OnFirstFrame() {
    isReady = false;
    game_ = &Game::Instance();
    GameData::Instance().LoadIngamePref();
    gameController_.Init(*this, *game_);
    if (!game_->isOnlineMulti) {
        if (GameData::Instance().gameTransactionId == 0) {
            Exit();
            return;
        }
        localServer_ = std::make_unique<LocalServer>(*game_, GetRuntime()->GetRandom().NextU64());
    }
    InitScene();
}

void BabanukiScene::OnDestroyed() {
    IngameSceneBase::OnDestroyed();
    localServer_.reset();
}

void BabanukiScene::InitScene() {
    isDuringSelectTake = isDuringSortDeck = false;
    if (IngameSound* sound = IngameSound::Instance()) sound->Init();
    if (IngameAssets* assets = IngameAssets::Instance()) assets->Init();
    if (deckView) deckView->Init(this);
    if (memberInfoView) memberInfoView->Init();
    InitShutampSelect();
    if (fxView) fxView->Init();
    if (navigationView) navigationView->Init(game_->guideMemberId);
    if (!game_->isOchimodori && popup_node) {
        if (auto* intro = platform::Instantiate<IntroductionView>(templateIntroduction, popup_node)) {
            intro->Init();
            instanceIntroduction_ = intro->RefAs<IntroductionView>();
        }
    }
    if (timerView) timerView->Init(navigationView);
    if (uiGroup) {
        // The callbacks hold a handle instead of this and look the scene up when called; if Get()
        // gives null, the call does nothing. The callbacks further down follow the same pattern.
        const auto self = RefAs<BabanukiScene>();
        uiGroup->Init(
            [self](bool b) {
                if (auto* s = self.Get()) s->OnToggleNavi(b);
            },
            [self](bool b) {
                if (auto* s = self.Get()) s->OnToggleShutamp(b);
            },
            [self](bool b) {
                if (auto* s = self.Get()) s->OnToggleAuto(b);
            });
    }
    if (shuffleView) shuffleView->Hide();
    if (bonusTime) bonusTime->SetActive(game_->isBonusTime);
    if (waitingView) waitingView->SetActive(game_->isOnlineMulti);
    timeoutTimer_ = 0;
    phase = PHASE::INIT;
    phase_wait_ = 0;
}

// phase_wait_ holds back just the opening phases; the queues run as soon as isReady is set, even
// in the frame that sets it. Events go before commands, so the events of a command executed in
// this frame are shown from the next frame on.
void BabanukiScene::OnFrame() {
    if (!game_) return;
    const float dt = GetRuntime()->DeltaTime();
    if (phase_wait_ > 0) phase_wait_ -= dt;
    if (phase_wait_ <= 0) {
        phase_wait_ = 0;
        if (phase == PHASE::INTRODUCTION) {
            ShowIntroduction();
        } else if (phase == PHASE::INIT) {
            pauseEvent = true;
            timeoutTimer_ += dt;
            // The table waits at most 5 s for its pictures and the introduction's.
            const IngameAssets* assets = IngameAssets::Instance();
            const IntroductionView* intro = instanceIntroduction_.Get();
            const bool loaded = (!assets || assets->isReady()) && (!intro || intro->isReady());
            if (timeoutTimer_ >= 5 || loaded) StartMatch();
        }
    }
    if (isReady) {
        ProcessLocalEvents();
        UpdateNetworkCommands();
    }
}

// There are two ways into play. With isOchimodori the controller rebuilds the match from
// ochimodoriDat and the phase is PLAY at once. Otherwise the introduction follows after 1 s, and
// pauseEvent, raised by OnFrame, stays up until OnFinishIntroduction.
void BabanukiScene::StartMatch() {
    if (game_->isOchimodori) {
        gameController_.Ochimodori(game_->ochimodoriDat.get());
        // EnqueueEvent drops events while inOchimodori() is true, so the views are refreshed from
        // the state and not led there by presentations.
        if (memberInfoView) memberInfoView->Refresh();
        if (deckView) deckView->Refresh();
        if (waitingView) waitingView->SetActive(false);
        phase = PHASE::PLAY;
        pauseEvent = false;
    } else {
        if (game_->isOnlineMulti) {
            if (MatchSender* sender = MatchSender::Instance()) sender->SendReadyToBeginGame();
        }
        phase = PHASE::INTRODUCTION;
        phase_wait_ = 1;
    }
    StartScene();
}

void BabanukiScene::StartScene() {
    if (SceneChanger* changer = SceneChanger::Instance()) changer->Open(false);
    if (IngameSound* sound = IngameSound::Instance()) sound->PlayBgm();
    if (deckView) deckView->SetupMaterials();
    RefreshGuide(false);
    UpdateInfo();
    isReady = true;
}

void BabanukiScene::ShowIntroduction() {
    // Leaving INTRODUCTION first keeps OnFrame from calling this again in the next frame while the
    // view is showing.
    phase = PHASE::HALT;
    pauseEvent = true;
    if (waitingView) waitingView->SetActive(false);
    IntroductionView* intro = instanceIntroduction_.Get();
    if (!intro) {
        OnFinishIntroduction();
        return;
    }
    const auto self = RefAs<BabanukiScene>();
    intro->Show([self] {
        BabanukiScene* scene = self.Get();
        if (!scene) return;
        if (IntroductionView* shown = scene->instanceIntroduction_.Get()) platform::Destroy(shown);
        scene->instanceIntroduction_ = {};
        scene->OnFinishIntroduction();
    });
}

// Reached with or without an introduction view. Offline the local server starts the game only now,
// so nothing is dealt behind the introduction.
void BabanukiScene::OnFinishIntroduction() {
    pauseEvent = false;
    if (game_->isOnlineMulti) {
        if (MatchSender* sender = MatchSender::Instance()) sender->SendReadyToPlay();
        GameData::Instance().SaveMultiGameInfo();
    } else if (localServer_) {
        localServer_->StartGame();
    }
}

void BabanukiScene::RefreshGuide(bool playVoice) {
    if (!navigationView) return;
    if (!game_->autoPlayActive) {
        navigationView->Clear();
        return;
    }
    lastGuideId = -1;
    navigationView->SetGuideV(GuideData::AUTOPLAY, playVoice, playVoice ? 0 : 10);
}

void BabanukiScene::UpdateInfo() {
    const Player* me = game_ ? game_->MyPlayer() : nullptr;
    if (uiGroup)
        uiGroup->ShowUsingJokerGlasses(me && me->jokerGlassesState == Player::Using &&
                                       me->jokerGlassesRemainTurn > 0);
}

void BabanukiScene::EnqueueEvent(std::unique_ptr<ControllerEvent> ev) {
    if (gameController_.inOchimodori()) return;
    waitingEventList_.push_back(std::move(ev));
}

void BabanukiScene::ProcessLocalEvents() {
    if (pauseEvent) return;
    while (!waitingEventList_.empty()) {
        std::unique_ptr<ControllerEvent> ev = std::move(waitingEventList_.front());
        waitingEventList_.pop_front();
        if (ev) {
            ExecuteEvent(std::move(ev));
            // One event a call: its presentation raises pauseEvent, which is tested only on entry,
            // so going round the loop again would start the next event on top of it. Null entries
            // are passed over within the same call.
            return;
        }
    }
}

// Works in three steps. When the player is leaving, everything is dropped up to the game result.
// Otherwise stamps, shakes and player lists are taken out from anywhere in the queue, even during
// a presentation, so they do not wait for the play. Last, at most one game command is executed,
// from the front.
void BabanukiScene::UpdateNetworkCommands() {
    auto& queue = game_->noticeCommands;
    if (queue.empty()) return;
    if (game_->isExiting) {
        // With take, drop, result, x queued, take and drop are discarded, the result is executed
        // and x stays for a later call.
        while (!queue.empty()) {
            std::shared_ptr<Command> c = queue.front();
            queue.pop_front();
            if (dynamic_cast<NoticeGameResult*>(c.get())) {
                c->Execute(gameController_);
                break;
            }
        }
        return;
    }
    for (auto it = queue.begin(); it != queue.end();) {
        const Command* c = it->get();
        // The local seat's own stamps and shakes are shown when they are chosen, not when they come back.
        if (auto* talk = dynamic_cast<const NoticeTalk*>(c)) {
            if (talk->who != game_->myPlayerIndex) ShowShutamp(talk->who, talk->shutampId);
            it = queue.erase(it);
        } else if (auto* shake = dynamic_cast<const NoticeShakeCyalume*>(c)) {
            if (shake->who != game_->myPlayerIndex) ShakeCyalume(shake->who, shake->cyalumeIdList);
            it = queue.erase(it);
        } else if (dynamic_cast<const NoticePlayerList*>(c)) {
            it = queue.erase(it);
        } else {
            ++it;
        }
    }
    // A command works on the match state at once, so it waits until the events of the one before
    // have been shown; otherwise the table would animate against a state already ahead of it.
    if (!waitingEventList_.empty() || pauseEvent || queue.empty()) return;
    std::shared_ptr<Command> c = queue.front();
    queue.pop_front();
    if (auto* notice = dynamic_cast<NoticeCommand*>(c.get()))
        game_->lastCommandIndex = notice->CommandIndex();
    c->Execute(gameController_);
}

// Moves the event into a pointer of its real type. The cast is unchecked, so T must be the class
// that belongs to ev->type; ev is null afterwards.
template <class T>
static std::unique_ptr<T> As(std::unique_ptr<ControllerEvent> ev) {
    return std::unique_ptr<T>(static_cast<T*>(ev.release()));
}

// For most types a routine takes over the event. The turn event is kept in evtTurnPlayer_ instead,
// because the glasses presentation later reads who and from of the current turn.
void BabanukiScene::ExecuteEvent(std::unique_ptr<ControllerEvent> ev) {
    switch (ev->type) {
        case EVENT_TYPE::START_GAME:
            phase = PHASE::PLAY;
            StartRoutine(PresentStartGame());
            break;
        case EVENT_TYPE::DEAL_CARD:
            StartRoutine(PresentDeal(As<EvtDealCard>(std::move(ev))));
            break;
        case EVENT_TYPE::TURN_PLAYER:
            evtTurnPlayer_ = As<EvtTurnPlayer>(std::move(ev));
            OnTurnPlayer();
            break;
        case EVENT_TYPE::TAKE_CARD:
            StartRoutine(PresentTake(As<EvtTakeCard>(std::move(ev))));
            break;
        case EVENT_TYPE::DROP_CARD:
            StartRoutine(PresentDrop(As<EvtDropCard>(std::move(ev))));
            break;
        case EVENT_TYPE::SHUFFLE:
            StartRoutine(PresentShuffle(As<EvtShuffleCard>(std::move(ev))));
            break;
        case EVENT_TYPE::USE_JOKER_GLASSES:
            StartRoutine(PresentJokerGlasses(As<EvtUseJokerGlasses>(std::move(ev))));
            break;
        case EVENT_TYPE::AGARI:
            StartRoutine(PresentAgari(As<EvtAgari>(std::move(ev))));
            break;
        case EVENT_TYPE::END_GAME:
            // Popups are closed before PresentEndGame starts, since that routine may open a dialog
            // of its own.
            if (MenuPopup* popups = MenuPopup::Instance()) popups->CloseAll();
            if (uiGroup) uiGroup->HideAllButtons();
            game_->EndGame();
            StartRoutine(PresentEndGame(As<EvtEndGame>(std::move(ev))));
            break;
        default:
            break;
    }
}

platform::Routine BabanukiScene::PresentStartGame() {
    pauseEvent = true;
    if (waitingView) waitingView->SetActive(false);
    if (fxView) fxView->Clear();
    if (!game_->isOchimodori && templateGameStartView.Valid() && popup_node) {
        if (auto* view = platform::Instantiate<GameStartView>(templateGameStartView, popup_node)) {
            view->Init();
            co_await view->Show();
            platform::Destroy(view);
        }
    }
    pauseEvent = false;
}

// The event is taken by value, so it lives in the routine's own frame across the waits. A
// reference would dangle once ExecuteEvent had returned.
platform::Routine BabanukiScene::PresentDeal(std::unique_ptr<EvtDealCard> ev) {
    pauseEvent = true;
    if (!game_->isOchimodori && deckView) {
        deckView->StartDealCard(ev->DealInfoList);
        const Player* me = game_->MyPlayer();
        // GAMESTART_B needs both isHonninPresent and a local seat of another type: a local
        // userType of 5 is HONNIN and gets GAMESTART_A in either case.
        const int32_t guide = me && me->UserType() == Player::HONNIN ? GuideData::GAMESTART_A
                              : game_->isHonninPresent               ? GuideData::GAMESTART_B
                                                                     : GuideData::GAMESTART_A;
        if (navigationView) navigationView->SetGuide(guide, 0, true);
    }
    while (deckView && deckView->isBusy()) co_await platform::NextFrame();
    if (deckView) deckView->UnlockDeck();
    pauseEvent = false;
}

// The card's move is shown first, whichever seats are involved; the rest depends on the local
// seat's part. When it took the card, a joker gets its cue before the selection is closed; when it
// gave the card, the selection is closed first. Between two other seats nothing more is shown.
platform::Routine BabanukiScene::PresentTake(std::unique_ptr<EvtTakeCard> ev) {
    pauseEvent = true;
    if (deckView) deckView->TakeCard(ev->who, ev->from, ev->cardIndex, ev->cardId);
    while (deckView && deckView->isBusy()) co_await platform::NextFrame();
    if (deckView) deckView->UnlockDeck();
    UpdateInfo();
    IngameSound* sound = IngameSound::Instance();
    const bool joker = BabanukiConst::IsJoker(ev->cardId);
    if (ev->who == game_->myPlayerIndex) {
        if (joker) {
            lastGuideId = -1;
            if (navigationView) navigationView->SetGuide(GuideData::ACTION_TAKE_JOKER, 0, true);
            if (sound) sound->PlayFxTakeJoker();
            const float wait = fxView ? fxView->ShowFxJoker() : 0;
            co_await platform::Wait(wait);
        }
        if (deckView) deckView->EndSelect();
        co_await platform::NextFrame();
        while (deckView && deckView->isBusy()) co_await platform::NextFrame();
    } else if (ev->from == game_->myPlayerIndex) {
        if (deckView) deckView->EndSelect();
        const Player* me = game_->MyPlayer();
        // No cue is given when the joker was the local seat's last card: its hand is then already
        // empty in the match state.
        if (joker && me && !me->deck.empty()) {
            lastGuideId = -1;
            if (navigationView) navigationView->SetGuide(GuideData::ACTION_GIVE_JOKER, 0, true);
            if (sound) sound->PlayFxGiveJoker();
            const float wait = fxView ? fxView->ShowCutinJoker() : 0;
            co_await platform::Wait(wait);
        }
    }
    pauseEvent = false;
}

// Throws go round the seats, one pair each per pass, 0.2 s apart. With two pairs at seat 0 and one
// at seat 1 the order is 0, 1, 0, and a third pass throws nothing and ends the loop. The routine
// uses up the event's lists as it goes.
platform::Routine BabanukiScene::PresentDrop(std::unique_ptr<EvtDropCard> ev) {
    pauseEvent = true;
    for (bool threw = true; threw;) {
        threw = false;
        for (auto& info : ev->DropInfoList) {
            if (info.pairList.empty()) continue;
            const BabanukiLogic::CardPair pair = info.pairList.front();
            info.pairList.erase(info.pairList.begin());
            if (deckView) deckView->DropCard(info.who, {pair.cardId0, pair.cardId1});
            threw = true;
            co_await platform::Wait(0.2f);
        }
    }
    while (deckView && deckView->isBusy()) co_await platform::NextFrame();
    pauseEvent = false;
}

// The deck stays locked from the first cue until the cards have settled, even when shuffleInfoList
// is empty and no hand moves. The local seat's own shuffle waits for the length of its cut-in;
// another seat's gets an effect at that seat and a fixed 1 s.
platform::Routine BabanukiScene::PresentShuffle(std::unique_ptr<EvtShuffleCard> ev) {
    pauseEvent = true;
    if (deckView) {
        deckView->EndSelect();
        deckView->LockDeck();
    }
    IngameSound* sound = IngameSound::Instance();
    if (sound) sound->PlayFxShuffle();
    if (ev->who == game_->myPlayerIndex) {
        co_await platform::Wait(fxView ? fxView->ShowCutinShuffle() : 0);
    } else {
        if (memberInfoView) memberInfoView->ShowFxShuffle(ev->who);
        const Player* me = game_->MyPlayer();
        if (me && me->state == Player::INPLAY && navigationView) {
            navigationView->SetGuide(GuideData::ACTION_SHUFFLE_OTHER, 0, true);
        }
        co_await platform::Wait(1.0f);
    }
    if (fxView) fxView->Clear();
    if (shuffleView) {
        // Types 0 to 3 become targets 1 to 4 and other values become 0: type 3 gives 4, type -1
        // gives 0.
        const int32_t target = ev->shuffleType >= 0 && ev->shuffleType <= 3 ? ev->shuffleType + 1 : 0;
        co_await shuffleView->Show(target);
    }
    if (!ev->shuffleInfoList.empty()) {
        for (const auto& info : ev->shuffleInfoList) {
            if (info.to != game_->myPlayerIndex) continue;
            lastGuideId = -1;
            const bool joker = std::any_of(info.deck.begin(), info.deck.end(), BabanukiConst::IsJoker);
            if (joker && navigationView) navigationView->SetGuide(GuideData::ACTION_TAKE_JOKER, 0, true);
        }
        if (deckView) {
            deckView->ShuffleDeck(ev->shuffleInfoList);
            while (!deckView->AllViewsIdle()) co_await platform::NextFrame();
        }
        co_await platform::Wait(0.5f);
    }
    if (deckView) deckView->UnlockDeck();
    pauseEvent = false;
}

platform::Routine BabanukiScene::PresentJokerGlasses(std::unique_ptr<EvtUseJokerGlasses> ev) {
    // Shown just in the local seat's own turn, with a seat to take from. Otherwise the routine
    // ends before raising pauseEvent, so the next event is not held up.
    if (!evtTurnPlayer_ || evtTurnPlayer_->who != game_->myPlayerIndex || evtTurnPlayer_->from < 0) co_return;
    pauseEvent = true;
    // The cut-in must not eat into the player's move time, so the timer stands still until the
    // glasses are on.
    if (timerView) timerView->paused = true;
    if (IngameSound* sound = IngameSound::Instance()) sound->PlayFxJokerGlasses();
    co_await platform::Wait(fxView ? fxView->ShowCutinJokerGlasses() : 0);
    const Player* me = game_->MyPlayer();
    if (deckView)
        deckView->OnUseJokerGlasses(ev->who, evtTurnPlayer_->from, me ? me->jokerGlassesRemainTurn : 0);
    UpdateInfo();
    if (timerView) timerView->paused = false;
    pauseEvent = false;
}

platform::Routine BabanukiScene::PresentAgari(std::unique_ptr<EvtAgari> ev) {
    pauseEvent = true;
    if (IngameSound* sound = IngameSound::Instance()) sound->PlayFxAgari();
    if (ev->who == game_->myPlayerIndex) {
        if (fxView) fxView->ShowCutinAgari();
        if (navigationView) navigationView->SetGuide(GuideData::ACTION_AGARI, 0, true);
    } else if (memberInfoView) {
        memberInfoView->ShowFxAgari(ev->who);
    }
    co_await platform::Wait(1.0f);
    // Events go on from here: the place and the exit button stay on the table and need no waiting
    // for.
    pauseEvent = false;
    const Player* p = game_->Player(ev->who);
    if (memberInfoView && p) memberInfoView->ShowJunni(ev->who, p->ranking);
    if (ev->who == game_->myPlayerIndex && game_->enableExitRoom && p && p->ranking >= 1 && p->ranking <= 2 &&
        uiGroup) {
        const auto self = RefAs<BabanukiScene>();
        uiGroup->ShowButtonExitRoom(true, [self] {
            if (auto* s = self.Get()) s->OnButtonExitRoom();
        });
    }
}

// Shows the losing hand, then takes one of three ways on. With isExiting the show is left out, as
// is the loser's part when fieldHistoryList is empty. A result in the event goes straight to the
// result screens, an online match without one ends in an error dialog, and an offline one is
// reported through OnEndGame, whose reply brings the result.
platform::Routine BabanukiScene::PresentEndGame(std::unique_ptr<EvtEndGame> ev) {
    if (!game_->isExiting) {
        pauseEvent = true;
        game_->enableExitRoom = false;
        if (deckView) deckView->LockDeck();
        if (!game_->fieldHistoryList.empty()) {
            // Waits for the table, but for about 2 s at most, so a view that stays busy cannot
            // hold back the result.
            for (float t = 0; deckView && deckView->isBusy() && t < 2; t += GetRuntime()->DeltaTime()) {
                co_await platform::NextFrame();
            }
            IngameSound* sound = IngameSound::Instance();
            for (int32_t i = 0; i < 4; ++i) {
                Player* p = game_->Player(i);
                if (!p || p->deck.empty()) continue;
                if (sound) sound->PlayFxLose();
                if (i == game_->myPlayerIndex) {
                    if (fxView) fxView->ShowCutinLose();
                    if (navigationView) navigationView->SetGuide(GuideData::ACTION_LOSE, 0, true);
                } else {
                    // Sorted before it is opened, in the match state's own deck; the local hand
                    // keeps the order the player gave it.
                    BabanukiLogic::SortCards(p->deck);
                    if (deckView) deckView->OpenHand(i);
                    if (memberInfoView) memberInfoView->ShowFxLose(i);
                }
            }
            for (float t = 0; deckView && deckView->isBusy() && t < 2; t += GetRuntime()->DeltaTime()) {
                co_await platform::NextFrame();
            }
            co_await platform::Wait(2.0f);
        }
        pauseEvent = false;
    }
    if (ev->result) {
        ShowResult1(ev->result);
    } else if (game_->isOnlineMulti) {
        // An online result that cannot be read ends the match after a word to the player.
        phase = PHASE::RESULT;
        const auto self = RefAs<BabanukiScene>();
        if (MenuPopup* popups = MenuPopup::Instance()) {
            popups->ShowDialogOK(
                "エラー", "対戦結果を受け取れませんでした。",
                [self] {
                    if (auto* s = self.Get()) s->Exit();
                },
                false);
        } else {
            Exit();
        }
    } else {
        OnEndGame();
    }
}

void BabanukiScene::OnEndGame() {
    phase = PHASE::RESULT;
    // A successful report sets the id to 0, so a later call stops here and does not report the
    // match twice.
    if (GameData::Instance().gameTransactionId == 0) return;
    SendEndSingleGame(0);
}

// Reports the offline match and goes on to the results from the reply. Seats go in the order 0 to
// 3, with -1 for a seat without a place. A retryCount above 0 marks the request as a repeat; the
// parameters are built afresh for each attempt.
void BabanukiScene::SendEndSingleGame(int32_t retryCount) {
    protocol::endSingleOldMaid::EndSingleGameParam param;
    for (int32_t i = 0; i < 4; ++i) {
        const Player* p = game_->Player(i);
        param.AddSeatRanking(p && p->ranking > 0 ? p->ranking : -1);
    }
    param.jokerCnt = game_->singleRecordJokerCnt;
    param.consumeShuffleItemCnt = game_->singleRecordShuffleCnt;
    param.consumeJokerGlassesCnt = game_->singleRecordUseJokerGlassesCnt;
    if (Indicator* indicator = Indicator::Instance()) indicator->Show(1.0f);
    const auto self = RefAs<BabanukiScene>();
    Client* client = Client::Instance();
    const bool sent =
        client &&
        client->EndSingleOldMaid(
            GameData::Instance().gameTransactionId, retryCount > 0, &param,
            [self, retryCount](ClientBase::RESULTTYPE result, const std::shared_ptr<Protocol>& command) {
                BabanukiScene* scene = self.Get();
                if (!scene) return;
                if (Indicator* indicator = Indicator::Instance()) indicator->Hide();
                // Only a timeout is repeated: counts 0 to 3 send again and count 4 gives up, which
                // makes five sends at most before ExitAfterFailedEnd.
                if (result == ClientBase::WWW_TIMEOUT && retryCount + 1 <= 4) {
                    scene->SendEndSingleGame(retryCount + 1);
                    return;
                }
                if (result == ClientBase::SUCCESS) {
                    // The id is cleared on SUCCESS before the reply is parsed, so an unreadable
                    // reply leads to the menu and not to another report.
                    GameData::Instance().gameTransactionId = 0;
                    auto gameResult = std::make_shared<GameResult>();
                    if (command && command->joResult && gameResult->ParseJSON(*command->joResult)) {
                        scene->ShowResult1(gameResult);
                    } else {
                        scene->Exit();
                    }
                    return;
                }
                scene->ExitAfterFailedEnd(result, command);
            });
    if (!sent) ExitAfterUnsentEnd();
}

// First of up to three screens. The callbacks carry the shared result from one screen to the next,
// which keeps it alive between them. Without a result, a popup_node or the screen itself, the
// scene exits and does not stop on an empty table.
void BabanukiScene::ShowResult1(std::shared_ptr<GameResult> result) {
    if (deckView) deckView->SetActive(false);
    if (memberInfoView) memberInfoView->SetActive(false);
    if (fxView) fxView->SetActive(false);
    if (shutampSelect) shutampSelect->SetActive(false);
    if (!result) {
        Exit();
        return;
    }
    // The cards of the level-ups, and of each evolution both its cards, are wanted by the next screen.
    for (const cardLevelUpInfo& info : result->cardLevelUpInfoList) {
        if (info.cardId != 0) Common_Card_Base::CacheCardImage(info.cardId, Common_Card_Base::card_small);
        if (info.evolveCardInfo && info.evolveCardInfo->cardId != 0) {
            Common_Card_Base::CacheCardImage(info.cardId, Common_Card_Base::card_middle);
            Common_Card_Base::CacheCardImage(info.evolveCardInfo->cardId, Common_Card_Base::card_middle);
            Common_Card_Base::CacheCardImage(info.evolveCardInfo->cardId, Common_Card_Base::card_small);
        }
    }
    auto* screen = popup_node ? platform::Instantiate<Result1>(templateResult1, popup_node) : nullptr;
    if (!screen) {
        Exit();
        return;
    }
    const auto self = RefAs<BabanukiScene>();
    const auto shown = screen->RefAs<Result1>();
    screen->Show(result, [self, shown, result] {
        if (Result1* s = shown.Get()) platform::Destroy(s);
        if (BabanukiScene* scene = self.Get()) scene->ShowResult2(result);
    });
}

void BabanukiScene::ShowResult2(std::shared_ptr<GameResult> result) {
    auto* screen = popup_node ? platform::Instantiate<Result2>(templateResult2, popup_node) : nullptr;
    if (!screen) {
        Exit();
        return;
    }
    const auto self = RefAs<BabanukiScene>();
    const auto shown = screen->RefAs<Result2>();
    screen->Show(result, [self, shown, result] {
        BabanukiScene* scene = self.Get();
        if (!scene) return;
        // Without a grand prix event this is the last screen, and it is not destroyed here before
        // the menu is loaded. Otherwise it goes before the next screen is created.
        if (!result->GrandPrixEvent()) {
            scene->Exit();
            return;
        }
        if (Result2* s = shown.Get()) platform::Destroy(s);
        scene->ShowResultGp(result);
    });
}

void BabanukiScene::ShowResultGp(std::shared_ptr<GameResult> result) {
    auto* screen = popup_node ? platform::Instantiate<Result_gp>(templateResultGP, popup_node) : nullptr;
    const auto self = RefAs<BabanukiScene>();
    // Show reports by its return value whether the screen came up; if not, no closing callback is
    // waited for and the scene exits below.
    const bool shown = screen && screen->Show(result, [self] {
        if (BabanukiScene* scene = self.Get()) scene->Exit();
    });
    if (!shown) Exit();
}

// Uses Game::Instance() because game_ is null after OnError. When the match has ended normally,
// EndGame has already been called once by ExecuteEvent.
void BabanukiScene::Exit() {
    Game::Instance().EndGame();
    Main::LoadMenu();
}

// Stops the table and offers the way back to the title. Routines are stopped so that none goes on
// presenting, and a false isReady leaves the queues alone. The scene changer is opened because an
// error can come before StartScene has done so.
void BabanukiScene::ErrorExit() {
    Game::Instance().EndGame();
    StopAllRoutines();
    isReady = false;
    phase = PHASE::HALT;
    if (SceneChanger* changer = SceneChanger::Instance()) changer->Open(true);
    ShowReturnToTitle();
}

void BabanukiScene::OnError() {
    pauseEvent = true;
    phase = PHASE::HALT;
    StopAllRoutines();
    if (deckView) deckView->Clear();
    if (fxView) fxView->Clear();
    if (memberInfoView) memberInfoView->ClearFx();
    // A turn that was waiting for the player is over: the table's buttons must not act on a lost match.
    isDuringSelectTake = isDuringSortDeck = false;
    if (uiGroup) uiGroup->HideAllButtons();
    isReady = false;
    // Set to null only after StopAllRoutines: the presentations use game_ without checking it, so
    // one resumed later would go through a null pointer.
    game_ = nullptr;
}

void BabanukiScene::OnToggleNavi(bool b) {
    // A call with the current value is ignored, so no click sounds without a change.
    if (!game_ || b == game_->guideActive) return;
    AudioManager::PlayButtonSE();
    game_->guideActive = b;
}

void BabanukiScene::OnToggleShutamp(bool b) {
    if (!game_ || b == game_->showShutamp) return;
    AudioManager::PlayButtonSE();
    game_->showShutamp = b;
}

void BabanukiScene::InitShutampSelect() {
    if (!shutampSelect) return;
    const auto& deck = GameData::Instance().shutampDeck;
    const auto self = RefAs<BabanukiScene>();
    shutampSelect->Init(
        std::vector<int>(deck.begin(), deck.end()), game_->cyalumeDeck,
        [self](int shutampId) {
            if (auto* s = self.Get()) s->OnSelectShutamp(shutampId);
        },
        [self](int index, bool on) {
            if (auto* s = self.Get()) s->OnSwitchCyalume(index, on);
        },
        [self] {
            if (auto* s = self.Get()) s->OnShakeCyalume();
        },
        !game_->isOnlineMulti);
}

// With showShutamp off, stamps are hidden for the local seat as well, though OnSelectShutamp still
// sends them online. ShakeCyalume does not depend on it.
void BabanukiScene::ShowShutamp(int32_t who, int32_t shutampId) {
    if (game_ && game_->showShutamp && memberInfoView) memberInfoView->ShowShutamp(who, shutampId);
}

void BabanukiScene::ShakeCyalume(int32_t who, const std::vector<int32_t>& cyalumeIdList) {
    if (memberInfoView && !cyalumeIdList.empty()) memberInfoView->ShakeCyalume(who, cyalumeIdList);
}

void BabanukiScene::OnSelectShutamp(int32_t shutampId) {
    if (!game_) return;
    if (game_->isOnlineMulti) {
        if (MatchSender* sender = MatchSender::Instance()) sender->SendTalk(shutampId);
    }
    // Shown at once, online as well; when the stamp comes back as a notice, UpdateNetworkCommands
    // skips it by its seat, so it does not appear twice.
    ShowShutamp(game_->myPlayerIndex, shutampId);
}

void BabanukiScene::OnShakeCyalume() {
    if (!game_) return;
    if (game_->isOnlineMulti) {
        if (MatchSender* sender = MatchSender::Instance()) sender->SendShakeCyalume();
    }
    std::vector<int32_t> ids;
    // cyalumeActive holds indexes into cyalumeDeck in the order they were switched on: {2, 0}
    // gives the id of entry 2, then that of entry 0. With no ids left ShakeCyalume shows nothing.
    for (int32_t index : game_->cyalumeActive) {
        if (index >= 0 && index < static_cast<int32_t>(game_->cyalumeDeck.size()))
            ids.push_back(game_->cyalumeDeck[index].cyalumeId);
    }
    ShakeCyalume(game_->myPlayerIndex, ids);
}

// An entry's state is 0 while unused, 1 when on and 2 when off. It does not go back to 0 here, so
// an entry takes its stick once, however often it is switched.
void BabanukiScene::OnSwitchCyalume(int32_t index, bool on) {
    if (!game_ || index < 0 || index >= static_cast<int32_t>(game_->cyalumeDeck.size())) return;
    auto& deck = game_->cyalumeDeck;
    if (deck[index].state == 0) {
        // The first use in a match takes one of the owned sticks, from every entry of that colour.
        const int32_t id = deck[index].cyalumeId;
        // Entries of one colour count down together: if two entries have id 7 and count 2, both
        // have 1 after the first is switched on and 0 after the second.
        for (CyalumeInfo& info : deck) {
            if (info.cyalumeId == id && info.cyalumeCnt > 0) --info.cyalumeCnt;
        }
        if (shutampSelect) shutampSelect->OnUpdateInfo(deck);
        if (Option::Instance().vibe_active) VibrationManager::Vibrate(VibrationManager::Type::Middle);
    }
    auto& active = game_->cyalumeActive;
    // Removed before it is added, so an index is not listed twice, and switching on again moves it
    // to the end.
    active.erase(std::remove(active.begin(), active.end(), index), active.end());
    deck[index].state = on ? 1 : 2;
    if (on) active.push_back(index);
    if (game_->isOnlineMulti) {
        if (MatchSender* sender = MatchSender::Instance()) sender->SendSwitchCyalume(index, on);
    }
}

}  // namespace morvane::babanuki
