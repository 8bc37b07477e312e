#pragma once

#include <memory>

#include "babanuki/model/ControllerEvent.h"

namespace morvane::babanuki {

class Game;
class NoticeDealCard;
class NoticeTurnPlayer;
class NoticeTakeCard;
class NoticeTurnEnd;
class NoticeShuffleCard;
class NoticeUseJokerGlasses;
class NoticeRanking;
class NoticeGameResult;
class SuccessOchimodori;

// The only code that applies game notices to the match state. Every notice, from the match server or
// from the offline referee, calls one operation, which changes the match state and queues presentation
// events on the sink. Main thread only.
class GameController {
public:
    void Init(EventSink& scene);
    // Binds to a given match state instead of the process-wide one (headless drivers and tests).
    void Init(EventSink& scene, Game& game);

    void DealCard(const NoticeDealCard& n);
    void TurnPlayer(const NoticeTurnPlayer& n);
    void TakeCard(const NoticeTakeCard& n);
    void TurnEnd(const NoticeTurnEnd& n);
    void ShuffleCard(const NoticeShuffleCard& n);
    void UseJokerGlasses(const NoticeUseJokerGlasses& n);
    void UpdateRanking(const NoticeRanking& n);
    // Raises the end event once per match; the result is built from the notice's JSON when there is one.
    void EndGame(const NoticeGameResult& n);
    void EndGame(std::shared_ptr<GameResult> result);
    // Replays a rejoined match's history: every saved notice but the last is executed (silently when the
    // history holds a turn notice); the last one goes to the head of the notice queue. False without
    // data or with an empty history.
    bool Ochimodori(const SuccessOchimodori* data);

    bool inOchimodori() const { return inOchimodori_; }
    Game* game() const { return game_; }

private:
    void Enqueue(std::unique_ptr<ControllerEvent> ev);

    EventSink* scene_ = nullptr;
    Game* game_ = nullptr;
    bool inOchimodori_ = false;
};

}  // namespace morvane::babanuki
