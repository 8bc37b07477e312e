/*
 * Plays whole hands through the round controller with a fixed policy, and stacks walls so that a
 * test can choose the tiles. PlayFrom loops over turns: TurnAction acts for the seat that drew,
 * AfterDiscard lets the other seats ron or pon, and HandOver looks in the scene's event queue for
 * the end. A WallBuilder takes every tile it places out of one 136-tile pool; its draws and
 * dead-wall tiles are set first, then Deal fills the gaps and loads the wall.
 */
#include "mahjong/testing/ScriptedTable.h"

#include <cstdio>
#include <cstdlib>

#include "mahjong/rules/MJLogicSys.h"
#include "mahjong/rules/MahjongConst.h"
#include "mahjong/rules/Rule.h"
#include "mahjong/rules/YakuCounter.h"
#include "mahjong/rules/Yama.h"
#include "mahjong/testing/TestHands.h"

namespace morvane::mahjong::test {
namespace {

using S = MJLogicSys;
using C = MahjongConst;
constexpr auto Kind = MahjongConst::Kind;

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "scripted table: %s\n", what);
    std::abort();
}

// The policy only takes actions the table allows: a refusal is a fault of the table.
void Must(bool accepted, const char* action) {
    if (!accepted) Fail(action);
}

const char* EventName(int type) {
    switch (type) {
        case C::EVENT_SUTEHAI:
            return "SUTEHAI";
        case C::EVENT_CHI:
            return "CHI";
        case C::EVENT_PON:
            return "PON";
        case C::EVENT_KAN:
            return "KAN";
        case C::EVENT_RON:
            return "RON";
        case C::EVENT_RINSYANTSUMO:
            return "RINSYANTSUMO";
        case C::EVENT_UPDATE_TEBAN:
            return "UPDATE_TEBAN";
        case C::EVENT_RYUKYOKU:
            return "RYUKYOKU";
        case C::EVENT_TEBAN:
            return "TEBAN";
        case C::EVENT_GAME_START:
            return "GAME_START";
        case C::EVENT_NEXT_TAIKYOKU:
            return "NEXT_TAIKYOKU";
        case C::EVENT_HOURA:
            return "HOURA";
        case C::EVENT_SYUKYOKU:
            return "SYUKYOKU";
        case C::EVENT_CHANKAN:
            return "CHANKAN";
        case C::EVENT_REACH:
            return "REACH";
        case C::EVENT_TSUMOHAI:
            return "TSUMOHAI";
        case C::EVENT_REACH_SUCCESS:
            return "REACH_SUCCESS";
        case C::EVENT_REACH_SUTEHAI:
            return "REACH_SUTEHAI";
        case C::EVENT_NUKIDORA:
            return "NUKIDORA";
        case C::EVENT_CHANKAN_NUKIDORA:
            return "CHANKAN_NUKIDORA";
        default:
            return "?";
    }
}

// HandOver stops at the first of these types. EVENT_SYUKYOKU is not among them, so by itself it
// does not stop PlayFrom.
bool IsEndEvent(int type) {
    return type == C::EVENT_RON || type == C::EVENT_HOURA || type == C::EVENT_RYUKYOKU;
}

}  // namespace

// The payload kinds are tried in turn and the first one present is printed; with none, the text
// ends at the bracket. Seats in brackets and winners are joined without a separator, so wins by
// seats 1 and 3 read "=wins:13".
std::string Describe(const ControllerEvent& ev) {
    std::string text = EventName(ev.type);
    text += '[';
    for (const Player* p : ev.updatedPlayers) text += std::to_string(p->index);
    text += ']';
    const EventPayload& obj = ev.obj;
    if (const int* seat = obj.seat()) {
        text += '=';
        text += std::to_string(*seat);
    } else if (const std::vector<int>* seats = obj.seats()) {
        text += "={";
        for (size_t i = 0; i < seats->size(); ++i) {
            if (i > 0) text += ',';
            text += std::to_string((*seats)[i]);
        }
        text += '}';
    } else if (const AgariResult* win = obj.agari()) {
        text += "=win:";
        text += std::to_string(win->whoWin);
    } else if (const std::vector<AgariResult>* wins = obj.agariList()) {
        text += "=wins:";
        for (const AgariResult& w : *wins) text += std::to_string(w.whoWin);
    } else if (const RyukyokuResult* draw = obj.ryukyoku()) {
        text += "=draw:";
        text += std::to_string(draw->ryukyokuId);
    }
    return text;
}

// --- the table ---

ScriptedTable::ScriptedTable(int startPoints, int myPlayerIndex)
    : table_(&input_, {.startPoints = startPoints, .myPlayerIndex = myPlayerIndex, .wallRandom = &random_}) {
    BeginHand();
}

void ScriptedTable::BeginHand() {
    FieldData& f = field();
    f.ClearForTaikyoku();
    f.lastOya = S::OYA;
    f.lastHonba = S::honba;
    f.lastTakuRee = S::taku_ree;
    scene.eventQueue.clear();
    // seen_ is an index into the queue, so it must return to zero whenever the queue is cleared,
    // or HandOver would skip new events.
    seen_ = 0;
}

std::vector<std::string> ScriptedTable::TakeEvents() {
    std::vector<std::string> out;
    for (const ControllerEvent& ev : scene.eventQueue) out.push_back(Describe(ev));
    scene.eventQueue.clear();
    seen_ = 0;
    return out;
}

// A riichi stick moves 1000 points from a score to the table, so the sum holds: 4 x 25000 is
// 100000, and after one riichi 99000 + 1000.
int ScriptedTable::TableTotal() const {
    int total = S::taku_ree * 1000;
    for (int seat = 0; seat < 4; ++seat) total += S::STATUS_SCORE[seat];
    return total;
}

// Scans only events not yet looked at. It returns without stepping past an end event, so a second
// call finds it again; after a robbed kan both AfterKan and PlayFrom need that answer.
bool ScriptedTable::HandOver() {
    for (; seen_ < scene.eventQueue.size(); ++seen_) {
        if (IsEndEvent(scene.eventQueue[seen_].type)) {
            endEvent_ = scene.eventQueue[seen_].type;
            return true;
        }
    }
    return false;
}

int ScriptedTable::PlayRandomHand(uint64_t seed) {
    BeginHand();
    // The wall shuffles with random_, so the seed must be set before the deal.
    random_.Seed(seed);
    field().Haipai();
    endEvent_ = 0;
    gc().StartGame();
    // The dealer starts with fourteen tiles, so the first turn counts as one after a draw.
    return PlayFrom(S::OYA, true);
}

// Plays from seat who's turn (after a draw, or after its call when drew is false) to the end of the hand.
int ScriptedTable::PlayFrom(int who, bool drew) {
    // A hand of 136 tiles cannot take more actions than this; a loop past it is a fault of the engine.
    for (int step = 0; step < 1000; ++step) {
        if (drew) {
            const int next = TurnAction(who);
            if (HandOver()) return endEvent_;
            if (next < 0) continue;  // a kan: the same seat drew its replacement and acts again
        } else {
            // After a pon the seat holds no drawn tile, so it goes straight to a discard, with no
            // check for a win, kan or riichi.
            const int slot = ChooseDiscard(who);
            Must(gc().Sutehai(who, slot), "discard");
        }
        const int caller = AfterDiscard(who);
        // AfterDiscard gives -1 both for a ron and for no call, so the end must be ruled out
        // before the next seat draws.
        if (HandOver()) return endEvent_;
        if (caller >= 0) {
            who = caller;
            drew = false;
            continue;
        }
        who = (who + 1) % 4;
        Must(gc().Tsumohai(who), "draw");
        // Tsumohai may raise an end event, and then no seat may act.
        if (HandOver()) return endEvent_;
        drew = true;
    }
    Fail("hand did not end");
}

// The acting seat's turn after a draw: win, kan (returns -1: it acts again), or a discard (returns 0).
int ScriptedTable::TurnAction(int who) {
    GameController& c = gc();
    if (c.CanTsumo(who)) {
        c.Hoora(who, YakuCounter::count(who, false));
        return 0;
    }
    Player& p = P(who);
    if (c.CanAnkan(who)) {
        // front() needs a non-empty list; CanAnkan's yes is relied on for that, as CanKakan's is
        // below.
        Must(c.Ankan(who, p.CalcAnkanNakiPattern().front().haiId), "closed kan");
        return AfterKan(who);
    }
    if (c.CanKakan(who)) {
        Must(c.Kakan(who, p.CalcKakanNakiPattern().front().haiId), "added kan");
        return AfterKan(who);
    }
    if (p.IsInReach()) {
        // A hand in riichi may not change, so the drawn tile, in slot 13, is thrown.
        Must(c.Sutehai(who, 13), "discard");
    } else if (c.CanReach(who)) {
        Must(c.Reach(who, p.haiIndex(S::REACH_HAI[who][0])), "riichi");
    } else {
        Must(c.Sutehai(who, ChooseDiscard(who)), "discard");
    }
    return 0;
}

int ScriptedTable::AfterKan(int who) {
    // The other seats may rob the kan first. The replacement is drawn only if none of them ended
    // the hand.
    if (AfterDiscard(who) < 0 && !HandOver()) Must(gc().RinsyanTsumohai(who), "replacement draw");
    return -1;
}

// Rons on the open tile, or a dragon pon; the calling seat, or -1 when the hand goes on with a draw.
int ScriptedTable::AfterDiscard(int discarder) {
    GameController& c = gc();
    std::vector<AgariResult> wins;
    // Seats are asked in turn order from the discarder, so wins[0] is the nearest: after a discard
    // by seat 2 the order is 3, 0, 1.
    for (int k = 1; k < 4; ++k) {
        const int seat = (discarder + k) % 4;
        if (c.CanRon(seat)) wins.push_back(YakuCounter::count(seat, false));
    }
    if (!wins.empty()) {
        std::optional<AgariResult> second, third;
        if (wins.size() > 1) second = wins[1];
        if (wins.size() > 2) third = wins[2];
        c.Ron(wins[0], second, third);
        // Three winners also raise a draw after the ron; endEvent_ is whichever end event stands
        // first in the queue.
        if (wins.size() == 3) c.Ryukyoku(C::RYUKYOKU_3CHAHO);
        return -1;
    }
    const FieldData& f = field();
    // A tile shown by a kan can be robbed for a win but not called for a pon.
    if (f.chankanDat != C::CHANKAN_NONE) return -1;
    const int kind = Kind(f.ronTargetHai);
    // The dragons are the last kinds, so anything below JIHAI_HAKU is a suit tile or a wind.
    if (kind < C::JIHAI_HAKU) return -1;
    for (int k = 1; k < 4; ++k) {
        const int seat = (discarder + k) % 4;
        if (c.CanPon(seat)) {
            Must(c.Pon(seat), "pon");
            return seat;
        }
    }
    return -1;
}

// Keeps tenpai when a discard allows it; otherwise the tile with the fewest neighbours, never a
// swap-call tile.
int ScriptedTable::ChooseDiscard(int who) const {
    const Player& p = P(who);
    const TehaiArray& tehai = S::TEHAI[who];
    auto allowed = [&](int slot) {
        const int kind = Kind(tehai[slot]);
        return tehai[slot] != 0 && kind != p.kuikae0 && kind != p.kuikae1;
    };
    for (const TempaiPattern& pattern : p.CalcTempaiPattern()) {
        if (allowed(pattern.haiIndex)) return pattern.haiIndex;
    }
    int best = -1;
    int bestScore = 1 << 30;
    // Going down from slot 13 with a strict comparison, ties go to the higher slot, so the drawn
    // tile is thrown before an equal one.
    for (int slot = 13; slot >= 0; --slot) {
        if (!allowed(slot)) continue;
        const int kind = Kind(tehai[slot]);
        int score = 0;
        for (int other = 0; other < S::LEN_TEHAI; ++other) {
            if (other == slot || tehai[other] == 0) continue;
            // Suits are 16 codes apart, so tiles of two suits are never neighbours: a 9 is code 9
            // and the next suit's 1 is 17. A 3 held with another 3, a 4 and a 5 scores 4 + 2 + 1 =
            // 7, while a lone honour scores 0.
            const int d = std::abs(Kind(tehai[other]) - kind);
            if (d == 0) score += 4;
            if (!C::IsJihai(kind) && d == 1) score += 2;
            if (!C::IsJihai(kind) && d == 2) score += 1;
        }
        if (score < bestScore) {
            bestScore = score;
            best = slot;
        }
    }
    if (best < 0) Fail("nothing to discard");
    return best;
}

// --- the stacked wall ---

WallBuilder::WallBuilder(int oya, const std::array<std::string, 4>& hands) : oya_(oya), wall_(136, 0) {
    // -1 marks a dead-wall slot that Deal must still fill.
    wampai_.fill(-1);
    for (int pass = 0; pass < 4; ++pass) {
        for (int suit = 0; suit < 3; ++suit) {
            for (int number = 1; number <= 9; ++number) {
                // The first copy of each suit's five is the red one, giving three red fives in the
                // set.
                pool_.push_back((suit * 16 + number) | (pass == 0 && number == 5 ? C::AKAHAI_BIT : 0));
            }
        }
        for (int kind = C::JIHAI_TON; kind <= C::JIHAI_CHUN; ++kind) pool_.push_back(kind);
    }
    std::array<std::vector<int>, 4> tiles;
    for (int seat = 0; seat < 4; ++seat) {
        tiles[seat] = Hais(hands[seat]);
        if (tiles[seat].size() != (seat == oya ? 14u : 13u)) Fail("a dealt hand has the wrong size");
    }
    // The deal's draw order: three passes of four tiles from the dealer on, one tile each, the dealer's 14th.
    int position = 0;
    // With dealer 1, positions 0-3 go to seat 1, 4-7 to seat 2, and so on. The passes fill 48
    // positions and the single tiles four more, so the dealer's last tile lands at 52 and next_
    // starts at 53.
    for (int pass = 0; pass < 3; ++pass) {
        for (int j = 0; j < 4; ++j) {
            const int seat = (oya + j) % 4;
            for (int k = 0; k < 4; ++k) wall_[position++] = Take(tiles[seat][4 * pass + k]);
        }
    }
    for (int j = 0; j < 4; ++j) wall_[position++] = Take(tiles[(oya + j) % 4][12]);
    wall_[position] = Take(tiles[oya][13]);
}

// Looks for the exact code first, then for any copy of the kind, red or not. In the second case
// the wall gets the code asked for while the other copy leaves the pool, so a kind still cannot be
// placed more than four times.
int WallBuilder::Take(int code) {
    for (int exact = 1; exact >= 0; --exact) {
        for (size_t i = 0; i < pool_.size(); ++i) {
            if (exact ? pool_[i] == code : Kind(pool_[i]) == Kind(code)) {
                const int taken = pool_[i];
                pool_.erase(pool_.begin() + static_cast<long>(i));
                return exact ? taken : code;
            }
        }
    }
    std::fprintf(stderr, "scripted table: tile code %d: ", code);
    Fail("more than four copies of a tile");
}

// Takes the first match in pool order, not a random one, so the same calls build the same wall.
int WallBuilder::TakeWhere(bool (*test)(int code)) {
    for (size_t i = 0; i < pool_.size(); ++i) {
        if (test(pool_[i])) {
            const int taken = pool_[i];
            pool_.erase(pool_.begin() + static_cast<long>(i));
            return taken;
        }
    }
    Fail("no remaining tile passes the test");
}

WallBuilder& WallBuilder::Draws(const std::string& tiles) {
    for (int code : Hais(tiles)) {
        // The last 14 of the 136 tiles are the dead wall, which leaves positions 53 to 121, or 69
        // live draws.
        if (next_ >= 122) Fail("too many live draws");
        wall_[next_++] = Take(code);
    }
    return *this;
}

WallBuilder& WallBuilder::DrawsWhere(int count, bool (*test)(int code)) {
    for (int i = 0; i < count; ++i) {
        if (next_ >= 122) Fail("too many live draws");
        wall_[next_++] = TakeWhere(test);
    }
    return *this;
}

WallBuilder& WallBuilder::Rinsyan(const std::string& tiles) {
    for (int code : Hais(tiles)) {
        if (rinsyan_ >= 4) Fail("more than four replacement tiles");
        wampai_[rinsyan_++] = Take(code);
    }
    return *this;
}

WallBuilder& WallBuilder::Dora(const std::string& indicator, const std::string& ura) {
    // Slots 0-3 are the replacement tiles, so the first indicator and its ura follow at 4 and 5.
    wampai_[4] = Take(Hai(indicator));
    wampai_[5] = Take(Hai(ura));
    return *this;
}

void WallBuilder::Deal(FieldData& field) {
    // Runs after all chosen tiles have left the pool, so the filler cannot use one up. The deal
    // takes 53 tiles, leaving 83 for 69 draws and 14 dead-wall slots, which empties the pool
    // exactly.
    for (int& slot : wampai_) {
        if (slot < 0) slot = TakeWhere([](int) { return true; });
    }
    for (int position = next_; position < 122; ++position)
        wall_[position] = TakeWhere([](int) { return true; });
    // The dead wall travels separately in wampai_; positions 122 to 135 of wall_ stay 0.
    if (!Yama::Instance().SetupWithData(wall_, std::vector<int>(wampai_.begin(), wampai_.end()), 0, 122)) {
        Fail("wall refused");
    }
    // The hands were laid out in draw order from oya_, so another dealer would give them to the
    // wrong seats.
    if (S::OYA != oya_) Fail("the wall was stacked for another dealer");
    field.totalKan = 0;
    field.DealFromYama();
}

}  // namespace morvane::mahjong::test
