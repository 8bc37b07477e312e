/*
 * Plays a whole offline match without a screen and checks it on the way. StartHand deals, then
 * Play takes events from the scene's queue one at a time, traces them if asked, and lets Handle
 * run the step that EventStep names. Routing counts the turn actions on their way to the
 * LocalInputManager, which lets the driver verify that the right seat acted exactly once. The
 * table itself lives in the static fields of MJLogicSys, so matches must run one after another. A
 * failed check ends Play with false and leaves its reason in failure_.
 */
#include "mahjong/testing/OfflineMatch.h"

#include <sstream>

#include "mahjong/match/state/Game.h"
#include "mahjong/rules/FieldData.h"
#include "mahjong/rules/MJLogicSys.h"
#include "mahjong/rules/MahjongConst.h"
#include "mahjong/rules/Yama.h"
#include "mahjong/testing/TestHands.h"

namespace morvane {
namespace {

using mahjong::MahjongConst;
using S = mahjong::MJLogicSys;
using C = MahjongConst;

constexpr int kStartPoints = 25000;
// More events than any match can raise: past it the driver is looping.
constexpr int kEventLimit = 200000;

mahjong::FieldData& Field() {
    return mahjong::FieldData::Current();
}

// The match state of the process, reset for a new match.
mahjong::Game& FreshGame() {
    mahjong::Game& game = mahjong::Game::Instance();
    game.Clear();
    return game;
}

std::string WinText(const mahjong::AgariResult& r, const char* kind) {
    std::ostringstream out;
    out << kind << " seat " << r.whoWin;
    // The seat that dealt in is named only for a ron.
    if (r.whoFurikomi >= 0 && r.isRon) out << " from " << r.whoFurikomi;
    out << ":";
    for (const mahjong::YakuData& y : r.yakuList) out << " " << y.name << "(" << y.han << ")";
    out << " " << r.han << " han " << r.fu << " fu " << r.RealGainPoints() << " points";
    return out.str();
}

}  // namespace

// Counting happens before the action is forwarded, so both fields are up to date for whatever the
// action sets off. The callers reset turnActions before a turn and expect exactly 1 after it.
void OfflineMatch::Routing::Count(int who) {
    ++turnActions;
    lastActor = who;
}

void OfflineMatch::Routing::Sutehai(int who, int index) {
    Count(who);
    LocalInputManager::Sutehai(who, index);
}
void OfflineMatch::Routing::Reach(int who, int index) {
    Count(who);
    LocalInputManager::Reach(who, index);
}
void OfflineMatch::Routing::Ankan(int who, int haiId) {
    Count(who);
    LocalInputManager::Ankan(who, haiId);
}
void OfflineMatch::Routing::Kakan(int who, int haiId) {
    Count(who);
    LocalInputManager::Kakan(who, haiId);
}
void OfflineMatch::Routing::Hoora(int who) {
    Count(who);
    LocalInputManager::Hoora(who);
}
void OfflineMatch::Routing::Nukidora(int who) {
    Count(who);
    LocalInputManager::Nukidora(who);
}

// Both generators come from the one seed, so a seed replays the same match. The xor gives the
// computer players a different sequence, and the number of values they draw cannot shift the tiles
// of later walls.
OfflineMatch::OfflineMatch(uint64_t seed)
    : wallRandom_(seed),
      cpuRandom_(seed ^ 0x9e3779b97f4a7c15ull),
      table_(&routing_, {.startPoints = kStartPoints,
                         .wallRandom = &wallRandom_,
                         .cpuRandom = &cpuRandom_,
                         .match = &FreshGame()}) {
    routing_.Init(&scene_.gameController);
    // The seats act only on what the table allows: the first refusal fails the match.
    routing_.SetRefusalHandler([this](const std::string& what) {
        // Only the first refusal is kept, since later ones may merely follow from it. Play looks
        // at it after the first deal and after each handled event.
        if (refusal_.empty()) refusal_ = what;
    });
}

OfflineMatch::~OfflineMatch() = default;

std::vector<int> OfflineMatch::Scores() const {
    std::vector<int> scores;
    for (int seat = 0; seat < 4; ++seat) scores.push_back(S::STATUS_SCORE[seat]);
    return scores;
}

// Riichi sticks on the table count 1000 each, so a deposit keeps the sum. With one stick out,
// 24000 + 3 * 25000 + 1000 is still 100000.
int OfflineMatch::TableTotal() const {
    int total = S::taku_ree * 1000;
    for (int seat = 0; seat < 4; ++seat) total += S::STATUS_SCORE[seat];
    return total;
}

// The result is false in each case, so a check can return it directly.
bool OfflineMatch::Fail(const std::string& what) {
    std::ostringstream out;
    out << what << " (hand " << totals_.hands << ", kyoku " << S::KYOKU << ", rest "
        << mahjong::Yama::Instance().Rest() << ")";
    failure_ = out.str();
    return false;
}

// --- the trace ---

namespace {

using mahjong::test::TileText;

// Empty slots are skipped and each tile brings its own leading space, so the result can be
// appended to a label as it is.
std::string Tiles(const int* codes, int n) {
    std::string text;
    for (int i = 0; i < n; ++i) {
        if (codes[i] == 0) continue;
        text += ' ';
        text += TileText(codes[i]);
    }
    return text;
}

// "han H fu F yaku ID:HAN ... pays D0 D1 D2 D3": every seat's score change by the win.
std::string WinTrace(const mahjong::AgariResult& r) {
    std::ostringstream out;
    out << " han " << r.han << " fu " << r.fu << " yaku";
    for (const mahjong::YakuData& y : r.yakuList) out << ' ' << y.yakuId << ':' << y.han;
    out << " pays";
    // The difference is taken from the result itself, so it does not depend on whether
    // STATUS_SCORE has been updated yet.
    for (int seat = 0; seat < 4; ++seat) out << ' ' << r.nextScore[seat] - r.lastScore[seat];
    return out.str();
}

}  // namespace

void OfflineMatch::Trace(const std::string& line) {
    trace_.push_back(line);
}

// Has to run after the deal and before StartGame, because a computer dealer acts inside the start
// and would change the hands shown. It also sets the starting point for TraceMeld and for the
// count of kan indicators.
void OfflineMatch::TraceDeal() {
    std::ostringstream head;
    head << "hand " << totals_.hands << " kyoku " << S::KYOKU << " honba " << S::honba << " sticks "
         << S::taku_ree << " dealer " << S::OYA;
    Trace(head.str());
    for (int seat = 0; seat < 4; ++seat) Trace("deal " + std::to_string(seat) + Tiles(S::TEHAI[seat].v, 14));
    std::string wall = "deadwall";
    for (int code : S::WAMPAI) wall += " " + TileText(code);
    Trace(wall);
    Trace("dora " + TileText(S::WAMPAI[4]));
    melds_ = S::FURO_HAI;
    kanDoraShown_ = 0;
}

// Finds the new meld by comparing the seat's four groups of five cells with the copy in melds_. A
// changed group is printed whole, so an added kan shows the earlier tiles too. Storing the new
// state afterwards keeps this meld out of the next line.
void OfflineMatch::TraceMeld(const char* what, int seat, int from) {
    if (seat < 0 || seat > 3) return;
    std::string line = std::string(what) + " " + std::to_string(seat);
    if (from >= 0) line += " from " + std::to_string(from);
    for (int g = 0; g < 4; ++g) {
        bool changed = false;
        for (int k = 0; k < 5; ++k) changed |= S::FURO_HAI[seat][g * 5 + k] != melds_[seat][g * 5 + k];
        if (changed) line += Tiles(&S::FURO_HAI[seat].v[g * 5], 5);
    }
    melds_[seat] = S::FURO_HAI[seat];
    Trace(line);
}

void OfflineMatch::TraceEvent(const mahjong::ControllerEvent& ev) {
    // Depending on the event, the acting seat comes from the first updated player or from the
    // payload. Either one is -1 when the event lacks it.
    const int actor = ev.updatedPlayers.empty() ? -1 : ev.updatedPlayers.front()->index;
    const int* payloadSeat = ev.obj.seat();
    const int named = payloadSeat != nullptr ? *payloadSeat : -1;
    switch (ev.type) {
        case C::EVENT_TSUMOHAI:
        case C::EVENT_RINSYANTSUMO: {
            // A draw event without an updated player falls back on the seat whose turn it is.
            const int seat = actor >= 0 ? actor : S::WHO;
            const char* what = ev.type == C::EVENT_TSUMOHAI ? "draw " : "replacement ";
            Trace(what + std::to_string(seat) + " " + TileText(S::TEHAI[seat][13]));
            // The kan indicators turned over since the last look (slots 6, 8, 10, 12).
            int shown = 0;
            for (int slot = 6; slot <= 12; slot += 2) shown += (S::WAMPAI[slot] & C::DORAMEKURI_MARK) != 0;
            // With one indicator already traced and two now marked, only slot 6 + 2 * 1 = 8 is
            // printed.
            for (; kanDoraShown_ < shown; ++kanDoraShown_)
                Trace("kandora " + TileText(S::WAMPAI[6 + 2 * kanDoraShown_]));
            return;
        }
        case C::EVENT_SUTEHAI:
        case C::EVENT_REACH_SUTEHAI: {
            if (actor < 0) return;
            int tile = 0;
            // Discards fill the row from the front, so the last code before the first 0 is the
            // newest.
            for (int code : S::SUTEHAI[actor]) {
                if (code == 0) break;
                tile = code;
            }
            std::string line = (ev.type == C::EVENT_SUTEHAI ? "discard " : "riichi ") +
                               std::to_string(actor) + " " + TileText(tile);
            if ((tile & C::TSUMOGIRI_BIT) != 0) line += " drawn";
            Trace(line);
            return;
        }
        case C::EVENT_REACH_SUCCESS:
            Trace("riichi-accepted " + std::to_string(named));
            return;
        case C::EVENT_CHI:
            TraceMeld("chi", named, actor);
            return;
        case C::EVENT_PON:
            TraceMeld("pon", named, actor);
            return;
        case C::EVENT_KAN:
            // For a call on a discard the updated player is the discarder. A kan without one was
            // made from the seat's own tiles, and chankanDat tells closed from added.
            if (actor >= 0) {
                TraceMeld("open-kan", named, actor);
            } else {
                TraceMeld(Field().chankanDat == C::CHANKAN_ANKAN ? "closed-kan" : "added-kan", named, -1);
            }
            return;
        case C::EVENT_NUKIDORA:
            Trace("north " + std::to_string(named));
            return;
        case C::EVENT_HOURA:
            if (const mahjong::AgariResult* r = ev.obj.agari())
                Trace("tsumo " + std::to_string(r->whoWin) + WinTrace(*r));
            // Wins and draws break out of the switch to reach the score line below it, while the
            // other events return.
            break;
        case C::EVENT_RON:
            if (const std::vector<mahjong::AgariResult>* wins = ev.obj.agariList()) {
                for (const mahjong::AgariResult& r : *wins) {
                    Trace("ron " + std::to_string(r.whoWin) + " from " + std::to_string(r.whoFurikomi) +
                          WinTrace(r));
                }
            }
            break;
        case C::EVENT_RYUKYOKU:
            if (const mahjong::RyukyokuResult* draw = ev.obj.ryukyoku()) {
                std::ostringstream line;
                line << "drawn " << draw->ryukyokuId << " ready";
                for (int seat = 0; seat < 4; ++seat) line << ' ' << (draw->isTempai[seat] ? 1 : 0);
                line << " pays";
                for (int seat = 0; seat < 4; ++seat) line << ' ' << draw->ScorePlus(seat);
                Trace(line.str());
            }
            break;
        default:
            return;
    }
    std::ostringstream scores;
    scores << "scores";
    for (int seat = 0; seat < 4; ++seat) scores << ' ' << S::STATUS_SCORE[seat];
    scores << " sticks " << S::taku_ree;
    Trace(scores.str());
}

// A hand's deal as the match does it, checked: a computer dealer takes its first turn inside the start
// with exactly one action; the local dealer acts on its EVENT_TEBAN.
bool OfflineMatch::StartHand(bool first) {
    ++totals_.hands;
    // Events left over from the previous hand must not be played into the new one.
    scene_.eventQueue.clear();
    // The counters are reset before the deal because a computer dealer's action comes during the
    // start, not through Handle.
    routing_.turnActions = 0;
    routing_.lastActor = -1;
    const int dealer = mahjong::EventStep::Deal(scene_.gameController, first);
    if (tracing_) TraceDeal();
    scene_.gameController.StartGame();
    if (dealer != Field().myPlayerIndex && (routing_.turnActions != 1 || routing_.lastActor != dealer)) {
        return Fail("the dealer's first turn did not act exactly once");
    }
    return true;
}

bool OfflineMatch::Play() {
    if (!StartHand(true)) return false;
    if (!refusal_.empty()) return Fail(refusal_);
    for (int events = 0; events < kEventLimit; ++events) {
        if (over_) {
            ++totals_.matches;
            return true;
        }
        if (scene_.eventQueue.empty()) return Fail("the table stopped with nothing to do");
        // The event is copied and removed before it is handled, since handling may add events or,
        // for a new hand, clear the queue.
        const mahjong::ControllerEvent ev = scene_.eventQueue.front();
        scene_.eventQueue.pop_front();
        // Tracing comes first, because the step may already change the hands, discards and scores
        // that the trace reads.
        if (tracing_) TraceEvent(ev);
        if (!Handle(ev)) return false;
        if (!refusal_.empty()) return Fail(refusal_);
    }
    return Fail("the match did not end");
}

// The local seat follows its own guide: the think left its proposal in ack; acting on it runs the same
// decision path as a computer seat.
bool OfflineMatch::LocalTurn() {
    mahjong::Player* me = Field().MyPlayer();
    routing_.turnActions = 0;
    // The flag is lifted only for this one call, so that outside it the local seat waits for the
    // driver.
    me->dontAction = false;
    me->DoAction();
    me->dontAction = true;
    if (routing_.turnActions != 1)
        return Fail("the local turn performed " + std::to_string(routing_.turnActions) + " actions");
    if (routing_.lastActor != me->index) return Fail("the local seat acted out of turn");
    return true;
}

// A discard or kan the local seat may answer: its answer by its guide hint, else the pass that lets the
// computer seats call.
void OfflineMatch::LocalReaction() {
    mahjong::GameController& gc = scene_.gameController;
    mahjong::FieldData& field = Field();
    const int me = field.myPlayerIndex;
    mahjong::Player* mine = field.MyPlayer();
    // FuroThink leaves its proposal in ack, and the mask picks out the kind of call. The
    // controller has to allow that call as well, otherwise control reaches the pass at the end.
    mine->FuroThink(&gc);
    switch (mine->ack & S::TK_MASK) {
        case S::TK_RON:
            if (gc.CanRon(me) && !mine->IsLastKakutei(true)) {
                routing_.Ron(me);
                return;
            }
            break;
        case S::TK_PON:
            if (gc.CanPon(me)) {
                routing_.Pon(me);
                return;
            }
            break;
        case S::TK_MINKAN:
            if (gc.CanMinkan(me)) {
                routing_.Minkan(me);
                return;
            }
            break;
        case S::TK_CHI:
            if (gc.CanChi(me)) {
                const std::vector<mahjong::NakiPattern> options =
                    mine->CalcChiNakiPattern(field.ronTargetHai);
                for (const mahjong::NakiPattern& option : options) {
                    // A single option is taken as it is. Among several, the first one with
                    // showMark wins, and if none carries it the seat passes.
                    if (options.size() > 1 && !option.showMark) continue;
                    routing_.Chi(me, option.haiIndex1, option.haiIndex2);
                    return;
                }
            }
            break;
        default:
            break;
    }
    routing_.FuroCancel(me);
}

// Logs the result and checks the points before the step runs, because the step moves the match on
// and the scores would no longer belong to this hand alone.
bool OfflineMatch::HandEnd(const mahjong::ControllerEvent& ev, const mahjong::EventStep& step) {
    std::ostringstream line;
    if (ev.type == C::EVENT_HOURA) {
        ++totals_.tsumoWins;
        if (const mahjong::AgariResult* r = ev.obj.agari()) line << WinText(*r, "tsumo");
    } else if (ev.type == C::EVENT_RON) {
        const std::vector<mahjong::AgariResult>* wins = ev.obj.agariList();
        if (wins == nullptr || wins->empty()) return Fail("a ron without wins");
        for (size_t i = 0; i < wins->size(); ++i) line << (i > 0 ? "; " : "") << WinText((*wins)[i], "ron");
        if (step.tripleRonDraw) {
            // Three rons on one discard make an abortive draw instead.
            log_.push_back(line.str());
            step.Run(scene_.gameController, routing_);
            // Returning here leaves the three rons out of ronWins and skips the points check.
            return true;
        }
        // A double ron adds 2, so ronWins counts winning seats and not hands.
        totals_.ronWins += static_cast<int>(wins->size());
    } else {
        const mahjong::RyukyokuResult* draw = ev.obj.ryukyoku();
        // A draw event without a payload gets kind -1 and lands among the abortive draws.
        const int kind = draw != nullptr ? draw->ryukyokuId : -1;
        if (kind == C::RYUKYOKU_NORMAL || kind == C::RYUKYOKU_NAGASHIMANGAN) {
            ++totals_.draws;
        } else {
            ++totals_.abortiveDraws;
        }
        line << "draw " << kind;
    }
    line << " | scores";
    for (int seat = 0; seat < 4; ++seat) line << " " << S::STATUS_SCORE[seat];
    line << " sticks " << S::taku_ree;
    log_.push_back(line.str());
    // Points only move between seats and sticks, so the sum must be 4 * 25000 = 100000 after each
    // hand.
    if (TableTotal() != 4 * kStartPoints)
        return Fail("scores plus sticks are " + std::to_string(TableTotal()));
    step.Run(scene_.gameController, routing_);
    return true;
}

// Every event as the scene will take it: the step that follows it, with the driver's checks around it and
// the local seat played by its guide.
bool OfflineMatch::Handle(const mahjong::ControllerEvent& ev) {
    using Kind = mahjong::EventStep::Kind;
    mahjong::GameController& gc = scene_.gameController;
    const mahjong::EventStep step = mahjong::EventStep::After(ev, gc);
    switch (step.kind) {
        case Kind::SEAT_TURN:
            if (Field().player(step.seat) == nullptr) return Fail("a draw for no seat");
            // The reset comes right before the step, so that only actions of this turn are
            // counted. For a computer seat the step includes its whole turn.
            routing_.turnActions = 0;
            step.Run(gc, routing_);
            if (!step.computer) return true;  // the local seat acts on its EVENT_TEBAN
            if (routing_.turnActions != 1)
                return Fail("a computer turn performed " + std::to_string(routing_.turnActions) + " actions");
            if (routing_.lastActor != step.seat) return Fail("a seat acted out of turn");
            return true;
        case Kind::LOCAL_TURN:
            return LocalTurn();
        case Kind::LOCAL_REACTION:
            LocalReaction();
            return true;
        case Kind::PASS:
            step.Run(gc, routing_);
            return true;
        case Kind::HAND_END:
            return HandEnd(ev, step);
        case Kind::NEXT_HAND:
            // The check comes before StartHand raises the counter, so a 65th hand may still start
            // and a 66th fails the match.
            if (totals_.hands > 64) return Fail("too many hands");
            return StartHand(false);
        case Kind::MATCH_END: {
            // The match ends after the fourth hand passes the deal, on a score below 0, or when the last
            // dealer ends first after winning or being ready.
            bool below = false;
            for (int seat = 0; seat < 4; ++seat) below |= S::STATUS_SCORE[seat] < 0;
            const bool lastDealerFirst = Field().lastKyoku == 3 && S::STATUS_RANK[S::OYA] == 0;
            // KYOKU starts at 0, so 4 means that four deals have passed. A score of exactly 0 is
            // no reason to end, and rank 0 is first place.
            if (S::KYOKU < 4 && !below && !lastDealerFirst) return Fail("the match ended early");
            // Play sees the flag at the top of its next round and stops there, leaving any events
            // still queued unhandled.
            over_ = true;
            return true;
        }
        case Kind::NONE:
            return true;
    }
    return true;
}

}  // namespace morvane
