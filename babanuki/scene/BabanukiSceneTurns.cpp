// The turns of the Old Maid scene: the local seat's card choice and arranging, the shuffle item, the
// joker glasses, leaving the room, auto play, and in single play the computer seats.
#include "babanuki/model/Game.h"
#include "babanuki/model/GuideData.h"
#include "babanuki/model/LocalServer.h"
#include "babanuki/scene/BabanukiScene.h"
#include "babanuki/scene/MatchSender.h"
#include "babanuki/views/DeckView.h"
#include "babanuki/views/MemberInfoView.h"
#include "babanuki/views/NavigationView.h"
#include "babanuki/views/TimerView.h"
#include "babanuki/views/UIGroup.h"
#include "core/Utility.h"
#include "platform/runtime/Runtime.h"
#include "ui/audio/AudioManager.h"
#include "ui/popup/MenuPopup.h"

namespace morvane::babanuki {

// Splits each turn into a take phase and an arranging phase. A seat that has already taken, or an
// event with a negative from, goes straight to arranging. The local seat runs the interactive
// routines, while in an offline game other seats run the NPC versions. In an online match nothing
// is started here for another seat.
void BabanukiScene::OnTurnPlayer() {
    if (!evtTurnPlayer_) return;
    const int32_t who = evtTurnPlayer_->who, from = evtTurnPlayer_->from;
    if (memberInfoView) memberInfoView->RefreshTeban(who, false);
    if (from == game_->myPlayerIndex && deckView) deckView->LockDeck();
    const Player* p = game_->Player(who);
    if (who == game_->myPlayerIndex) {
        // A second event for the same seat, such as the arranging that follows a take, finds who
        // equal to lastTurnPlayerIndex and does not vibrate again.
        if (who != lastTurnPlayerIndex && !game_->autoPlayActive) Utility::Vibrate();
        if ((p && p->isTaked) || from < 0) {
            DoSortDeck();
        } else {
            StartRoutine(DoSelectTakeCard());
        }
    } else if (!game_->isOnlineMulti) {
        if ((p && p->isTaked) || from < 0) {
            StartRoutine(NPCThinkSortDeck(who));
        } else {
            StartRoutine(NPCThinkTakeCard(who, from, NPCWait));
        }
    }
    lastTurnPlayerIndex = who;
}

// Opens the choice of a card from the giver's hand and then returns, leaving the answer to
// OnSelectTake. pauseEvent is held while the deck view gets ready, so every way out has to clear
// it.
platform::Routine BabanukiScene::DoSelectTakeCard() {
    pauseEvent = true;
    const Player* taker = game_->Player(evtTurnPlayer_->who);
    const Player* giver = game_->Player(evtTurnPlayer_->from);
    if (!taker || !giver) {
        pauseEvent = false;
        co_return;
    }
    const bool canShuffle = CanShuffle();
    // Must be set before the buttons and the timer are prepared: CanJokerGlasses requires it, and
    // OnSelectTake ignores calls without it.
    isDuringSelectTake = true;
    if (deckView) {
        deckView->StartSelect(evtTurnPlayer_->from, evtTurnPlayer_->appealIndexList.get(),
                              taker->jokerGlassesState == Player::Using, taker->jokerGlassesRemainTurn);
        while (deckView->isBusy()) co_await platform::NextFrame();
    }
    // The handlers can outlive the scene, so they hold a reference and test it instead of
    // capturing this.
    const auto self = RefAs<BabanukiScene>();
    if (uiGroup) {
        if (canShuffle)
            uiGroup->ShowButtonShuffle(true, [self] {
                if (auto* s = self.Get()) s->OnButtonShuffle();
            });
        if (CanJokerGlasses()) {
            uiGroup->ShowButtonJokerGlasses(true, [self] {
                if (auto* s = self.Get()) s->OnButtonJokerGlasses();
            });
        }
    }
    // One card leaves nothing to choose, so index 0 is taken at once. If a shuffle is possible the
    // choice stays open even for one card, since the player may prefer to shuffle.
    if (giver->deck.size() == 1 && !canShuffle) {
        OnSelectTake(0, false);
    } else {
        if (timerView) {
            timerView->StartTimer([self] {
                if (auto* s = self.Get(); s && s->isDuringSelectTake) s->OnSelectTake(0, true);
            });
        }
        if (game_->autoPlayActive) autoPlayRoutine_ = StartRoutine(AutoPlayTakeCard());
    }
    pauseEvent = false;
}

// Ends the take phase. The timer, auto play and the single-card shortcut all lead here, and
// clearing the flag first lets only the first of them count.
void BabanukiScene::OnSelectTake(int32_t cardIndex, bool playSound) {
    if (!evtTurnPlayer_ || !isDuringSelectTake) return;
    isDuringSelectTake = false;
    if (playSound) AudioManager::PlayButtonSE();
    if (timerView) timerView->StopTimer();
    if (uiGroup) uiGroup->HideAllButtons();
    SendTakeCard(evtTurnPlayer_->who, evtTurnPlayer_->from, cardIndex);
}

// Shared by the local and the computer seats. isTaked is set before sending, so a second call for
// the same player is dropped, and the next turn event for that seat leads to arranging.
void BabanukiScene::SendTakeCard(int32_t who, int32_t from, int32_t cardIndex) {
    Player* p = game_->Player(who);
    if (!p || p->isTaked) return;
    p->isTaked = true;
    if (!game_->isOnlineMulti) {
        if (localServer_) localServer_->TakeCard(who, from, cardIndex);
    } else if (MatchSender* sender = MatchSender::Instance()) {
        sender->SendTakeCard(cardIndex, game_->timeLong);
    }
}

// Opens the arranging phase for the local hand. The flag comes first because OnReadyToTurnEnd does
// nothing without it, and a hand of fewer than two cards uses that path to finish immediately.
void BabanukiScene::DoSortDeck() {
    isDuringSortDeck = true;
    const Player* me = game_->MyPlayer();
    if (!me || me->deck.size() < 2) {
        OnReadyToTurnEnd(false);
        return;
    }
    if (deckView) {
        deckView->StartSelect(game_->myPlayerIndex, nullptr, false, 0);
        // The previous arranging ended with the deck locked, so it has to be released before cards
        // can be moved again.
        deckView->UnlockDeck();
    }
    const auto self = RefAs<BabanukiScene>();
    if (timerView)
        timerView->StartTimer([self] {
            if (auto* s = self.Get()) s->OnReadyToTurnEnd(true);
        });
    if (uiGroup) {
        uiGroup->ShowButtonReady(true, [self] {
            if (auto* s = self.Get()) s->OnButtonReady();
        });
        if (CanShuffle())
            uiGroup->ShowButtonShuffle(true, [self] {
                if (auto* s = self.Get()) s->OnButtonShuffle();
            });
        uiGroup->ShowButtonJokerGlasses(false, nullptr);
    }
    if (game_->autoPlayActive) {
        StartRoutine(AutoPlaySortDeck());
        return;
    }
    const int32_t n = static_cast<int32_t>(me->deck.size());
    // Hands of two to seven cards each have their own guide: five cards give 29008 - 5 = 29003.
    // Other sizes give 0, which shows none. A guide equal to the last one is cleared instead of
    // being repeated.
    const int32_t id = n >= 2 && n <= 7 ? 29008 - n : 0;
    if (!navigationView) return;
    if (id != 0 && id != lastGuideId) {
        lastGuideId = id;
        navigationView->SetGuide(id, 5, true);
    } else {
        navigationView->Clear();
    }
}

// Closes the arranging phase once, whichever of the timer, auto play or a short hand gets here
// first. The table order is copied into the player's deck before SendTurnEnd, which reads that
// deck.
void BabanukiScene::OnReadyToTurnEnd(bool playSound) {
    if (!isDuringSortDeck) return;
    isDuringSortDeck = false;
    if (playSound) AudioManager::PlayButtonSE();
    if (timerView) timerView->StopTimer();
    if (uiGroup) uiGroup->HideAllButtons();
    if (deckView) deckView->LockDeck();
    Player* me = game_->MyPlayer();
    if (!me) return;
    if (deckView) {
        // The order the table shows, each card keeping its mark; anything the table did not list follows.
        std::vector<CardInfo> rest = me->deck, ordered;
        // Each listed id consumes one card from rest, so equal ids match separate cards and
        // unknown ids are skipped. With a hand of 5, 8, 2 and a table list of 2, 5, the result is
        // 2, 5 and then the leftover 8.
        for (int32_t id : deckView->GetCardIdList()) {
            for (auto it = rest.begin(); it != rest.end(); ++it) {
                if (it->cardId == id) {
                    ordered.push_back(*it);
                    rest.erase(it);
                    break;
                }
            }
        }
        ordered.insert(ordered.end(), rest.begin(), rest.end());
        me->deck = std::move(ordered);
    }
    SendTurnEnd(game_->myPlayerIndex);
}

// Appeals are sent as positions in the deck, not as card ids, so the deck must already be in its
// final order. Three cards with only the last one marked give the list 2.
void BabanukiScene::SendTurnEnd(int32_t who) {
    const Player* p = game_->Player(who);
    if (!p) return;
    std::vector<int32_t> appeal;
    for (size_t i = 0; i < p->deck.size(); ++i) {
        if (p->deck[i].appealed) appeal.push_back(static_cast<int32_t>(i));
    }
    if (!game_->isOnlineMulti) {
        if (localServer_) localServer_->TurnEnd(who, p->GetDeckIdList(), appeal);
    } else if (MatchSender* sender = MatchSender::Instance()) {
        sender->SendTurnEnd(p->GetDeckIdList(), appeal, game_->timeLong);
    }
}

// With two players left the answer is false even if the event allows a shuffle. It does not check
// whose turn it is, because computer seats use it too.
bool BabanukiScene::CanShuffle() const {
    return evtTurnPlayer_ && evtTurnPlayer_->canShuffle && game_->RemainPlayers() > 2;
}

void BabanukiScene::OnButtonShuffle() {
    if (!evtTurnPlayer_ || !evtTurnPlayer_->canShuffle || evtTurnPlayer_->who != game_->myPlayerIndex) return;
    // Dropping both phase flags makes a late card choice or timer callback return without sending
    // anything.
    isDuringSelectTake = isDuringSortDeck = false;
    if (uiGroup) uiGroup->HideAllButtons();
    if (timerView) timerView->StopTimer();
    CancelAutoPlay();
    SendShuffleCard(game_->myPlayerIndex);
}

void BabanukiScene::SendShuffleCard(int32_t who) {
    if (!evtTurnPlayer_ || !evtTurnPlayer_->canShuffle) return;
    // The permission on the event is used up before sending, so one turn event yields at most one
    // shuffle.
    evtTurnPlayer_->canShuffle = false;
    if (!game_->isOnlineMulti) {
        if (localServer_) localServer_->ShuffleCard(who);
    } else if (MatchSender* sender = MatchSender::Instance()) {
        sender->SendShuffleCard(game_->timeLong);
    }
}

// Holds only in the local seat's own take phase. Once the glasses are in use the state is no
// longer EnableUse, which also rules out a second use.
bool BabanukiScene::CanJokerGlasses() const {
    const Player* me = game_ ? game_->MyPlayer() : nullptr;
    return me && evtTurnPlayer_ && evtTurnPlayer_->who == game_->myPlayerIndex && isDuringSelectTake &&
           me->jokerGlassesState == Player::EnableUse && me->jokerGlassesCnt > 0;
}

// The button disappears even when the use is refused. The state and remaining turns are set
// locally before the server is told, so UpdateInfo already shows them.
void BabanukiScene::OnButtonJokerGlasses() {
    if (uiGroup) uiGroup->ShowButtonJokerGlasses(false, nullptr);
    if (!CanJokerGlasses()) return;
    Player* me = game_->MyPlayer();
    me->jokerGlassesState = Player::Using;
    me->jokerGlassesRemainTurn = LocalServer::kJokerGlassesTurns;
    UpdateInfo();
    if (!game_->isOnlineMulti) {
        if (localServer_) localServer_->UseJokerGlasses(game_->myPlayerIndex);
    } else if (MatchSender* sender = MatchSender::Instance()) {
        sender->SendUseJokerGlasses(game_->timeLong);
    }
}

void BabanukiScene::OnButtonExitRoom() {
    if (!game_->enableExitRoom) return;
    MenuPopup* popups = MenuPopup::Instance();
    if (!popups) return;
    const auto self = RefAs<BabanukiScene>();
    popups->ShowDialogOKCancel(
        "途中退出", "このゲームから退出します。\nよろしいですか？",
        [self](bool ok) {
            BabanukiScene* s = self.Get();
            // enableExitRoom is tested again because it may have changed while the dialog was
            // open.
            if (!ok || !s || !s->game_->enableExitRoom) return;
            AudioManager::PlayButtonSE();
            if (s->uiGroup) s->uiGroup->HideAllButtons();
            s->StopAllRoutines();
            // A stopped DoSelectTakeCard can no longer clear pauseEvent itself, so events would
            // stay paused without this.
            s->pauseEvent = false;
            s->game_->enableExitRoom = false;
            s->game_->isExiting = true;
            if (s->game_->isOnlineMulti) {
                if (MatchSender* sender = MatchSender::Instance()) sender->SendExitRoom();
            } else {
                s->OnEndGame();
            }
        },
        false);
}

void BabanukiScene::ToggleAuto(bool b, bool withShuffle) {
    if (!game_ || b == game_->autoPlayActive) return;
    AudioManager::PlayButtonSE();
    game_->autoPlayActive = b;
    game_->autoPlayShuffleActive = withShuffle;
    RefreshGuide(true);
    if (b) {
        StartAutoPlay();
    } else {
        CancelAutoPlay();
    }
}

// An unfinished routine is never doubled. Outside both phases nothing starts, and the next phase
// picks up autoPlayActive when it opens.
void BabanukiScene::StartAutoPlay() {
    if (autoPlayRoutine_.Valid() && !autoPlayRoutine_.Done()) return;
    if (isDuringSelectTake) {
        autoPlayRoutine_ = StartRoutine(AutoPlayTakeCard());
    } else if (isDuringSortDeck) {
        autoPlayRoutine_ = StartRoutine(AutoPlaySortDeck());
    }
}

void BabanukiScene::CancelAutoPlay() {
    if (autoPlayRoutine_.Valid()) StopRoutine(autoPlayRoutine_);
    autoPlayRoutine_ = {};
}

// Gives a random 1.0 to 1.5 seconds for a HONNIN user and a fixed 0.3 otherwise, including when
// there is no local player.
float BabanukiScene::ThinkTime() {
    const Player* me = game_->MyPlayer();
    if (me && me->UserType() == Player::HONNIN) return GetRuntime()->GetRandom().Range(1.0f, 1.5f);
    return 0.3f;
}

platform::Routine BabanukiScene::AutoPlayTakeCard() {
    if (!evtTurnPlayer_ || !isDuringSelectTake) co_return;
    co_await platform::Wait(ThinkTime());
    // The player or the timer may have ended the phase during the wait, so the conditions are
    // checked again.
    if (!evtTurnPlayer_ || !isDuringSelectTake) co_return;
    const Player* giver = game_->Player(evtTurnPlayer_->from);
    const Player* me = game_->MyPlayer();
    // Auto play spends the shuffle only when the giver holds fewer than two cards, where drawing
    // offers no choice.
    if (game_->autoPlayShuffleActive && CanShuffle() && giver && giver->deck.size() < 2) {
        OnButtonShuffle();
    } else if (me) {
        OnSelectTake(me->ThinkTakeCard(*game_, evtTurnPlayer_->from, GetRuntime()->GetRandom()), false);
    }
}

platform::Routine BabanukiScene::AutoPlaySortDeck() {
    if (!isDuringSortDeck) co_return;
    co_await platform::Wait(ThinkTime());
    const Player* me = game_->MyPlayer();
    if (me && me->deck.size() > 1 && deckView) {
        deckView->SortDeck();
        // The sorted order stays visible for half a second before OnReadyToTurnEnd reads it back
        // from the table.
        co_await platform::Wait(0.5f);
    }
    OnReadyToTurnEnd(false);
}

// Either shuffles or takes, never both: the shuffle branch ends the routine without a take.
platform::Routine BabanukiScene::NPCThinkTakeCard(int32_t who, int32_t from, float wait) {
    Player* taker = game_->Player(who);
    const Player* giver = game_->Player(from);
    if (!taker || !giver) co_return;
    platform::Random& random = GetRuntime()->GetRandom();
    if (CanShuffle() && taker->ThinkUseShuffleItem(*game_, random)) {
        co_await platform::Wait(wait);
        SendShuffleCard(who);
        co_return;
    }
    const Player* me = game_->MyPlayer();
    // The pause is skipped when the giver has a single card, or when the local player is no longer
    // INPLAY, so the remaining computer turns run quickly.
    if (giver->deck.size() >= 2 && !(me && me->state != Player::INPLAY)) co_await platform::Wait(wait);
    SendTakeCard(who, from, taker->ThinkTakeCard(*game_, from, random));
}

platform::Routine BabanukiScene::NPCThinkSortDeck(int32_t who) {
    Player* p = game_->Player(who);
    if (!p) co_return;
    if (p->deck.size() > 1) {
        co_await platform::Wait(NPCWait);
        platform::Random& random = GetRuntime()->GetRandom();
        if (CanShuffle() && p->ThinkUseShuffleItem(*game_, random)) {
            SendShuffleCard(who);
            co_return;
        }
        p->ShuffleDeck(random);
        // Old marks are removed after the shuffle, then a hand of two or three cards gets one
        // random mark. Hands of four or more go out unmarked.
        p->ResetDeckApeel();
        if (p->deck.size() <= 3) p->deck[random.Range(0, static_cast<int>(p->deck.size()))].appealed = true;
    }
    SendTurnEnd(who);
}

}  // namespace morvane::babanuki
