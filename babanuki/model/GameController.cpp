/*
 * Applies each game notice to the match state at once and queues the events that let the scene
 * present it. Init must come first, because the operations use game_ without a check. TakeCard and
 * UpdateRanking can both finish a seat; they share the seat's state and lastRanking, so a finish
 * made by TakeCard is not announced again by UpdateRanking. Ochimodori runs saved notices through
 * these same operations to rebuild a rejoined match.
 */
#include "babanuki/model/GameController.h"

#include "babanuki/model/BabanukiConst.h"
#include "babanuki/model/BabanukiLogic.h"
#include "babanuki/model/ConnectionMessages.h"
#include "babanuki/model/Game.h"
#include "babanuki/model/GameResult.h"
#include "babanuki/model/Notices.h"

namespace morvane::babanuki {

void GameController::Init(EventSink& scene) {
    Init(scene, Game::Instance());
}

void GameController::Init(EventSink& scene, Game& game) {
    scene_ = &scene;
    game_ = &game;
    inOchimodori_ = false;
}

// Without a scene the event is discarded. Nothing is held back here during a replay: a sink that
// wants silence checks inOchimodori() itself.
void GameController::Enqueue(std::unique_ptr<ControllerEvent> ev) {
    if (scene_) scene_->EnqueueEvent(std::move(ev));
}

void GameController::DealCard(const NoticeDealCard& n) {
    Game& game = *game_;
    game.DealCard(n.deck);
    game.currentPlayerIndex = n.startPlayerIndex;
    game.fieldHistoryList.clear();
    Enqueue(std::make_unique<EvtStartGame>(game.currentPlayerIndex));

    auto deal = std::make_unique<EvtDealCard>();
    for (int32_t i = 0; i < 4; ++i) {
        if (const Player* p = game.Player(i)) deal->DealInfoList.push_back({i, p->GetDeckIdList()});
    }
    Enqueue(std::move(deal));

    auto drop = std::make_unique<EvtDropCard>();
    for (int32_t i = 0; i < 4; ++i) {
        Player* p = game.Player(i);
        if (!p) continue;
        auto pairs = BabanukiLogic::FindPair(p);
        if (pairs.empty()) continue;
        for (const auto& pair : pairs) {
            p->RemoveCard(pair.cardId0);
            p->RemoveCard(pair.cardId1);
            game.fieldHistoryList.push_back({i, pair.cardId0, pair.cardId1});
        }
        drop->DropInfoList.push_back({i, std::move(pairs)});
    }
    // Queued even when no seat had a pair. A seat emptied by its pairs keeps its state here.
    Enqueue(std::move(drop));
}

void GameController::TurnPlayer(const NoticeTurnPlayer& n) {
    Game& game = *game_;
    game.currentPlayerIndex = n.who;
    if (Player* giver = game.Player(n.from)) giver->SetDeckApeel(n.appealIndexList.get());
    if (Player* taker = game.Player(n.who)) {
        taker->isTaked = false;
        // The action time and the glasses state are renewed for the local seat only; its remaining
        // glasses turns are left alone.
        if (n.who == game.myPlayerIndex) {
            game.timeBase = Game::DEFAULT_TIME_BASE;
            taker->jokerGlassesState = static_cast<Player::JokerGlassState>(n.stateJokerGlasses);
        }
    }
    Enqueue(std::make_unique<EvtTurnPlayer>(n.who, n.from, n.canShuffle, n.appealIndexList));
}

void GameController::TakeCard(const NoticeTakeCard& n) {
    Game& game = *game_;
    Player* giver = game.Player(n.from);
    Player* taker = game.Player(n.who);
    if (!giver || !taker) return;
    // The event needs the card's place in the giver's hand, which is lost once the card is gone.
    const int32_t position = giver->RemoveCard(n.cardId);
    if (n.who == game.myPlayerIndex) {
        if (taker->jokerGlassesState == Player::Using) {
            // Glasses used for two turns go from 2 to 1, still Using, then to 0 and Used.
            taker->jokerGlassesRemainTurn -= 1;
            if (taker->jokerGlassesRemainTurn <= 0) taker->jokerGlassesState = Player::Used;
        }
        if (!game.isOnlineMulti && BabanukiConst::IsJoker(n.cardId)) game.singleRecordJokerCnt += 1;
    }
    taker->AddCard(n.cardId);
    taker->isTaked = true;
    Enqueue(std::make_unique<EvtTakeCard>(n.who, n.from, position, n.cardId));

    // Checked after the take event and before the drops, so the events run take, finish, pairs.
    // Only the giver is checked; a taker emptied by its own pairs keeps its state here.
    if (giver->deck.empty()) {
        giver->state = Player::AGARI;
        game.lastRanking += 1;
        giver->ranking = game.lastRanking;
        // This path opens the exit for ranks 1 and 2, while UpdateRanking goes up to 3.
        if (giver->ranking <= 2 && n.from == game.myPlayerIndex) game.enableExitRoom = true;
        Enqueue(std::make_unique<EvtAgari>(n.from));
    }

    if (!n.dropCardList.empty()) {
        EvtDropCard::DropInfo info{n.who, {}};
        // Ids come two by two; the i + 1 test leaves out an odd last id, so three ids give one
        // pair.
        for (size_t i = 0; i + 1 < n.dropCardList.size(); i += 2) {
            const BabanukiLogic::CardPair pair{n.dropCardList[i], n.dropCardList[i + 1]};
            taker->RemoveCard(pair.cardId0);
            taker->RemoveCard(pair.cardId1);
            game.fieldHistoryList.push_back({n.who, pair.cardId0, pair.cardId1});
            info.pairList.push_back(pair);
        }
        auto drop = std::make_unique<EvtDropCard>();
        drop->DropInfoList.push_back(std::move(info));
        Enqueue(std::move(drop));
    }
}

void GameController::TurnEnd(const NoticeTurnEnd& n) {
    Game& game = *game_;
    game.currentPlayerIndex = n.who;
    if (Player* p = game.Player(n.who)) {
        // The hand goes first because the mark indexes refer to its new order.
        p->SetDeck(n.deck);
        p->SetDeckApeel(&n.appealIndexList);
    }
}

void GameController::ShuffleCard(const NoticeShuffleCard& n) {
    Game& game = *game_;
    auto ev = std::make_unique<EvtShuffleCard>(n.who, n.type);
    if (Player* p = game.Player(n.who)) {
        p->shuffleCnt += 1;
        if (n.who == game.myPlayerIndex) {
            p->shuffleItemCnt -= 1;
            if (!game.isOnlineMulti) game.singleRecordShuffleCnt = 1;
        } else {
            p->shuffleItemCnt = 0;
        }
    }
    if (n.type != 0) {
        for (int32_t i = 0; i < 4; ++i) {
            if (Player* p = game.Player(i)) p->SetDeck(n.deck[i]);
        }
        auto inPlay = [&game](int32_t seat) {
            const Player* p = game.Player(seat);
            return p && p->state == Player::INPLAY;
        };
        if (n.type == 1 || n.type == 2) {
            // From seat 0, step 3 tries seats 3, 2, 1 and step 1 tries 1, 2, 3. The first one in
            // play receives the hand; k stops at 3, so a seat never gives to itself.
            const int32_t step = n.type == 1 ? 3 : 1;  // 3 steps forward is one step back
            for (int32_t i = 0; i < 4; ++i) {
                if (!inPlay(i)) continue;
                for (int32_t k = 1; k <= 3; ++k) {
                    const int32_t to = (i + step * k) % 4;
                    if (inPlay(to)) {
                        ev->shuffleInfoList.push_back({i, to, n.deck[to]});
                        break;
                    }
                }
            }
        } else if (n.type == 3) {
            // Opposite seats swap, 0 with 2 and 1 with 3. If either one is out, no move is listed
            // for that pair.
            for (int32_t x = 0; x < 2; ++x) {
                if (inPlay(x) && inPlay(x + 2)) {
                    ev->shuffleInfoList.push_back({x, x + 2, n.deck[x + 2]});
                    ev->shuffleInfoList.push_back({x + 2, x, n.deck[x]});
                }
            }
        }
    }
    Enqueue(std::move(ev));
}

void GameController::UseJokerGlasses(const NoticeUseJokerGlasses& n) {
    Game& game = *game_;
    Player* p = game.Player(n.who);
    if (!p) return;
    p->jokerGlassesCnt -= 1;
    p->jokerGlassesState = Player::Using;
    p->jokerGlassesRemainTurn = n.remainTurn;
    if (n.who != game.myPlayerIndex) return;
    if (!game.isOnlineMulti) game.singleRecordUseJokerGlassesCnt = 1;
    Enqueue(std::make_unique<EvtUseJokerGlasses>(n.who, n.remainTurn));
}

void GameController::UpdateRanking(const NoticeRanking& n) {
    Game& game = *game_;
    for (int32_t i = 0; i < 4; ++i) {
        Player* p = game.Player(i);
        if (!p) continue;
        Player::STATE s = p->state;
        if (n.state[i] == NoticeRanking::STATE_INPLAY) s = Player::INPLAY;
        if (n.state[i] == NoticeRanking::STATE_AGARI) s = Player::AGARI;
        // Written before the change test, so the rank is updated even when the state stays the
        // same.
        p->ranking = n.ranking[i];
        if (s == p->state) continue;
        p->state = s;
        // TakeCard counts on from this value. If seats 2 and 3 finish in one notice with ranks 2
        // and 3, it ends at 3, the rank of the last changed seat.
        game.lastRanking = n.ranking[i];
        if (game.lastRanking <= 3) {
            if (i == game.myPlayerIndex) game.enableExitRoom = true;
            Enqueue(std::make_unique<EvtAgari>(i));
        }
    }
}

void GameController::EndGame(const NoticeGameResult& n) {
    std::shared_ptr<GameResult> result;
    if (n.resultJson) {
        result = std::make_shared<GameResult>();
        result->ParseJSON(*n.resultJson);
    }
    EndGame(std::move(result));
}

void GameController::EndGame(std::shared_ptr<GameResult> result) {
    Game& game = *game_;
    // isFinished holds until Game::Clear resets it, so a repeated result in the same match has no
    // effect.
    if (game.isFinished) return;
    game.enableExitRoom = false;
    game.isFinished = true;
    Enqueue(std::make_unique<EvtEndGame>(std::move(result)));
}

bool GameController::Ochimodori(const SuccessOchimodori* data) {
    if (!data || data->commandList.empty()) return false;
    Game& game = *game_;
    inOchimodori_ = false;
    // The whole history is searched before any of it runs, because the flag must already be set
    // for the first notice's events. A turn notice in last place counts too, though it is not run
    // here.
    for (const auto& c : data->commandList) {
        if (dynamic_cast<const NoticeTurnPlayer*>(c.get())) inOchimodori_ = true;
    }
    for (size_t i = 0; i + 1 < data->commandList.size(); ++i) {
        data->commandList[i]->Execute(*this);
        game.lastCommandIndex = data->commandList[i]->CommandIndex();
    }
    inOchimodori_ = false;
    // Goes ahead of notices already waiting. The flag is off again by now, so a sink that mutes
    // replays lets this notice's events through when it runs.
    game.noticeCommands.push_front(data->commandList.back());
    game.timeLong = data->remainChoukoTime;
    return true;
}

}  // namespace morvane::babanuki
