/*
 * Runs one match as a state machine driven by OnMessage and a timer. Start waits for the players
 * and Deal sets out a hand; then turns, discards, call windows and draws follow each other until
 * EndHand, after which NextHandOrEnd deals again or closes the match. phase_ decides which
 * messages count, and those that do not fit are dropped. Each waiting step sets the timer anew and
 * relies on this replacing the callback set before, so a missing answer cannot stall the table.
 * Notice sends the events and logs the current hand for a rejoin.
 */
#include "standin/MahjongTable.h"

#include <algorithm>
#include <set>

namespace standin::mahjong {
namespace {

// The yaku ids of the game's yaku table.
bool KnownYaku(int id) {
    return (id >= 1 && id <= 47) && id != 30 && id != 34;
}

// Reason codes sent in noticeRyukyoku. Draw passes a further one, 4, when the replacement tiles
// have run out.
constexpr int kNineTerminals = 6;
constexpr int kWallExhausted = 0;

}  // namespace

// random_ is seeded from options_, not from the parameter, which has been moved from by then.
// Members are built in the order of their declaration, so options_ has to stay declared before
// random_.
MahjongTable::MahjongTable(TableOptions options, std::array<TableSeat, 4> seats, Sender send, Timer timer,
                           Expel expel)
    : options_(std::move(options)),
      seats_(std::move(seats)),
      send_(std::move(send)),
      timer_(std::move(timer)),
      expel_(std::move(expel)),
      random_(options_.seed) {
    scores_.fill(options_.startScore);
    bankMs_.fill(static_cast<int>(options_.timeBank.count()));
}

bool MahjongTable::AnyHuman() const {
    for (int s = 0; s < 4; ++s) {
        if (Human(s)) return true;
    }
    return false;
}

// Sends nothing. The match begins when every human seat has sent readyToBeginGame, or when the
// timer reports seat -1.
void MahjongTable::Start() {
    phase_ = Phase::WaitBegin;
    ready_.fill(false);
    timer_(options_.nextHandTime, [this] { OnMessage(-1, "readyToBeginGame", {}); });
}

// An indexed notice gets a running 16-bit number in front of its fields and goes into handLog_ in
// the same form. The log is cleared just before noticeHaipai is added, so it covers one hand from
// its deal on. Notices that are not indexed are missing from a replay.
void MahjongTable::Notice(const std::string& name, const Bytes& fields, bool indexed) {
    Bytes body;
    if (indexed) {
        body = MatchWriter().Short(static_cast<int16_t>(++noticeIndex_)).Data();
        if (name == "noticeHaipai") handLog_.clear();
    }
    body.insert(body.end(), fields.begin(), fields.end());
    if (indexed) handLog_.emplace_back(name, body);
    send_(-1, name, body);
}

// Does nothing for computer seats. A reconnect changes the flag alone: a timer that was set for
// the seat meanwhile still runs.
void MahjongTable::SetConnected(int seat, bool connected) {
    if (seat < 0 || seat > 3 || !seats_[seat].human) return;
    connected_[seat] = connected;
    if (connected) return;
    // The seat's pending decision is now the referee's.
    if (phase_ == Phase::Turn && turn_ == seat) {
        // Replaces the timeout of the human's turn, so the others wait no longer than for a
        // computer seat.
        timer_(options_.cpuDelay, [this, seat] { CpuTurn(seat); });
    } else if (phase_ == Phase::Calls) {
        // Counts as a pass; OnCallAnswer drops it if the seat was not asked or has answered.
        OnCallAnswer(seat, "cancelFuro", {});
    } else if (phase_ == Phase::WaitBegin || phase_ == Phase::WaitHaipai || phase_ == Phase::HandOver) {
        // The empty name stands for whichever message the phase is waiting for.
        OnMessage(seat, "", {});
    }
}

void MahjongTable::OnMessage(int seat, const std::string& name, const Bytes& fields) {
    if (phase_ == Phase::Over) return;
    // seat -1: the waiting time ran out; every seat counts as ready.
    const bool timedOut = seat < 0;
    if (phase_ == Phase::WaitBegin || phase_ == Phase::WaitHaipai || phase_ == Phase::HandOver) {
        const char* wanted = phase_ == Phase::WaitBegin    ? "readyToBeginGame"
                             : phase_ == Phase::WaitHaipai ? "readyToReceiveHaipai"
                                                           : "nextTaikyoku";
        if (!timedOut && !name.empty() && name != wanted) return;
        if (!timedOut) ready_[seat] = true;
        bool all = true;
        // With humans on seats 0 and 2, both must be ready, while seats 1 and 3 do not count. A
        // timeout overrides them all.
        for (int s = 0; s < 4; ++s) all = all && (timedOut || !Human(s) || ready_[s]);
        if (!all) return;
        // Cleared for the next waiting phase, which would otherwise take the old answers for new
        // ones.
        ready_.fill(false);
        if (phase_ == Phase::WaitBegin) {
            phase_ = Phase::WaitHaipai;
            Notice("noticeBeginGame", {}, false);
            timer_(options_.nextHandTime, [this] { OnMessage(-1, "readyToReceiveHaipai", {}); });
        } else if (phase_ == Phase::WaitHaipai) {
            Deal();
        } else {
            NextHandOrEnd();
        }
        return;
    }
    // Turns and call windows have timeout callbacks of their own, so seat -1 has no meaning from
    // here on.
    if (timedOut || !Human(seat)) return;
    if (phase_ == Phase::Turn && seat == turn_) {
        OnTurnAction(seat, name, fields);
    } else if (phase_ == Phase::Calls) {
        OnCallAnswer(seat, name, fields);
    }
}

// Lays out the 136 shuffled tiles by index: 0 to 51 are the four hands, 52 is the dealer's extra
// tile, 53 to 121 the 69 tiles to draw, and 122 to 135 the dead wall. wallPtr_ and rest_ start
// from these numbers, so a change to one part has to be carried through to the others.
void MahjongTable::Deal() {
    std::vector<int> tiles = TileSet();
    std::shuffle(tiles.begin(), tiles.end(), random_);
    wall_ = tiles;
    for (int i = 0; i < 14; ++i) deadWall_[i] = tiles[122 + i];
    replacementsUsed_ = 0;
    for (int s = 0; s < 4; ++s) {
        hands_[s].fill(0);
        // Slots 0 to 12 hold the hand; slot 13 stays free for the drawn tile.
        for (int i = 0; i < 13; ++i) hands_[s][i] = tiles[13 * s + i];
        SortHand(hands_[s]);
        melds_[s].clear();
        discards_[s].clear();
    }
    const int dealer = kyoku_;
    hands_[dealer][13] = tiles[52];
    wallPtr_ = 53;
    rest_ = 69;
    riichi_.fill(false);
    riichiPending_.fill(false);
    missed_.fill(false);
    firstTurn_.fill(true);
    lastTile_ = 0;
    lastFrom_ = -1;

    MatchWriter w;
    // Clients read these fields by position: wall, draw position, dead wall, round and counters,
    // then number, name, all fourteen slots and score of each seat. Empty slots are sent as 0.
    for (int t : wall_) w.Int(t);
    w.Short(static_cast<int16_t>(wallPtr_));
    for (int t : deadWall_) w.Int(t);
    w.Short(static_cast<int16_t>(ba_)).Short(static_cast<int16_t>(kyoku_));
    w.Short(static_cast<int16_t>(honba_)).Short(static_cast<int16_t>(sticks_));
    for (int s = 0; s < 4; ++s) {
        w.Int(s).String8(seats_[s].name);
        for (int t : hands_[s]) w.Int(t);
        w.Int(scores_[s]);
    }
    Notice("noticeHaipai", w.Data());
    BeginTurn(dealer);
}

// The time limit is the move time plus what is left of the seat's bank. Running into it uses up
// the bank and discards the drawn tile; after a call slot 13 can be empty, and -1 then lets
// Discard choose.
void MahjongTable::BeginTurn(int seat) {
    turn_ = seat;
    phase_ = Phase::Turn;
    if (Human(seat)) {
        StartClock(seat);
        timer_(options_.moveTime + std::chrono::milliseconds(bankMs_[seat]), [this, seat] {
            bankMs_[seat] = 0;
            const int slot = hands_[seat][13] != 0 ? 13 : -1;
            Discard(seat, slot, false);
        });
    } else {
        timer_(options_.cpuDelay, [this, seat] { CpuTurn(seat); });
    }
}

// Puts a tile into slot 13 and begins the seat's turn. Replacement tiles come from the first four
// places of the dead wall, where 0 marks a taken one.
void MahjongTable::Draw(int seat, bool replacement) {
    int tile = 0;
    if (replacement) {
        while (replacementsUsed_ < 4 && deadWall_[replacementsUsed_] == 0) ++replacementsUsed_;
        if (replacementsUsed_ >= 4) {
            AbortiveDraw(4);  // no replacement tile is left: four kans
            return;
        }
        tile = deadWall_[replacementsUsed_];
        deadWall_[replacementsUsed_++] = 0;
        // Replacements shorten the wall as well, so ordinary draws end before wallPtr_ gets to the
        // dead wall at index 122.
        --rest_;
        // Moves a tile left in slot 13 into the hand, since the new tile would overwrite it.
        SortHand(hands_[seat]);
    } else {
        tile = wall_[wallPtr_++];
        --rest_;
    }
    hands_[seat][13] = tile;
    drawnTile_ = tile;
    Notice(replacement ? "noticeRinsyantsumohai" : "noticeTsumohai",
           MatchWriter().Byte(static_cast<uint8_t>(seat)).Int(tile).Data());
    BeginTurn(seat);
}

void MahjongTable::Discard(int seat, int index, bool riichi) {
    Hand& hand = hands_[seat];
    // A seat in riichi can discard nothing but its drawn tile, whatever index it sent.
    int slot = riichi_[seat] ? 13 : index;
    if (slot < 0 || slot > 13 || hand[slot] == 0) {
        slot = -1;
        // An empty or impossible slot falls back to the highest one that holds a tile, so a
        // timeout still brings a discard.
        for (int i = 13; i >= 0 && slot < 0; --i) {
            if (hand[i] != 0) slot = i;
        }
        if (slot < 0) return;
    }
    // Has to come before WriteTime, which sends the bank that is left after this move.
    StopClock(seat);
    const int tile = hand[slot];
    hand[slot] = 0;
    SortHand(hand);
    discards_[seat].push_back(tile);
    // Stands before riichi_ is set, so the declaring discard still clears missed_; from then on it
    // lasts until the next deal.
    if (!riichi_[seat]) missed_[seat] = false;
    drawnTile_ = 0;
    if (riichi && !riichi_[seat]) {
        riichi_[seat] = true;
        // The stick is not paid yet: a ron on this very discard cancels it.
        riichiPending_[seat] = true;
    }
    firstTurn_[seat] = false;
    lastTile_ = tile;
    lastFrom_ = seat;
    robbing_ = false;
    callers_ = CallersOf(tile, seat, false);
    MatchWriter w;
    w.Byte(static_cast<uint8_t>(seat)).Byte(static_cast<uint8_t>(slot)).Int(tile).Byte(riichi ? 1 : 0);
    WriteTime(w, seat);
    w.Byte(static_cast<uint8_t>(callers_.size()));
    for (int c : callers_) w.Byte(static_cast<uint8_t>(c));
    Notice("noticeSutehai", w.Data());
    CpuCalls(tile, seat);
    // Neither a human nor a computer seat wants the tile, so no window is opened and play goes
    // straight on.
    if (callers_.empty() && cpuRons_.empty() && cpuCaller_ < 0) {
        AfterDiscardWindow();
        return;
    }
    phase_ = Phase::Calls;
    answered_.clear();
    rons_.clear();
    callSeat_ = -1;
    callName_.clear();
    // With no human to ask, the window merely delays the computer's call.
    timer_(callers_.empty() ? options_.cpuDelay : options_.moveTime, [this] { CloseCalls(); });
}

// Runs when the discard has passed. A riichi declared with it now costs its stick, 25000 becoming
// 24000, before the next seat draws.
void MahjongTable::AfterDiscardWindow() {
    if (lastFrom_ >= 0 && riichiPending_[lastFrom_]) {
        riichiPending_[lastFrom_] = false;
        scores_[lastFrom_] -= 1000;
        ++sticks_;
    }
    NextDraw();
}

void MahjongTable::NextDraw() {
    if (rest_ <= 0) {
        ExhaustiveDraw();
        return;
    }
    // Seat 3 is followed by seat 0: (3 + 1) % 4 = 0.
    Draw((lastFrom_ + 1) % 4, false);
}

// Lists the human seats that could use the tile, so that the others need not be waited for.
// robOnly limits this to completing the hand, as for a tile added to a pon.
std::vector<int> MahjongTable::CallersOf(int tile, int from, bool robOnly) const {
    std::vector<int> callers;
    const int k = Kind(tile);
    for (int s = 0; s < 4; ++s) {
        if (s == from || !Human(s)) continue;
        std::vector<int> closed = ClosedTiles(s);
        const std::array<int, 64> c = Counts(closed);
        closed.push_back(tile);
        bool can = IsComplete(closed, OpenMelds(s));
        // A seat in riichi may not change its hand, and after the last tile no call is possible;
        // winning on the tile stays open to both.
        if (!robOnly && !riichi_[s] && rest_ > 0) {
            can = can || c[k] >= 2;
            // A run can be called only from the seat before. On 5p (21) that takes 19 and 20, 20
            // and 22, or 22 and 23 in the closed tiles.
            if (s == (from + 1) % 4 && !IsHonor(k)) {
                auto has = [&](int n) {
                    // The range test comes first because n can fall below 0 and is used as an
                    // index.
                    return n > 0 && n < 64 && IsKind(n) && Suit(n) == Suit(k) && c[n] > 0;
                };
                can = can || (has(k - 2) && has(k - 1)) || (has(k - 1) && has(k + 1)) ||
                      (has(k + 1) && has(k + 2));
            }
        }
        if (can) callers.push_back(s);
    }
    return callers;
}

// Takes one answer from each asked seat and closes the window with the last of them, without
// waiting for the timer. A name that is not known here leaves the seat unanswered.
void MahjongTable::OnCallAnswer(int seat, const std::string& name, const Bytes& fields) {
    if (std::find(callers_.begin(), callers_.end(), seat) == callers_.end()) return;
    if (std::find(answered_.begin(), answered_.end(), seat) != answered_.end()) return;
    MatchReader r(fields);
    if (name == "ron") {
        Win win;
        std::string why;
        if (!ReadWin(seat, fields, true, win) || !CheckWin(seat, lastTile_, win, why)) {
            // Expelled disconnects the seat, and SetConnected then records its pass, so this
            // branch must not add a second answer.
            Expelled(seat, why.empty() ? "unreadable ron" : why);
            return;
        }
        rons_.push_back(win);
    } else if (!robbing_ && (name == "pon" || name == "minkan")) {
        // A pon or kan replaces a chi that came earlier, but not another pon or kan.
        if (r.Byte() == seat && callName_ != "pon" && callName_ != "minkan") {
            callSeat_ = seat;
            callName_ = name;
        }
    } else if (!robbing_ && name == "chi") {
        const auto who = r.Byte();
        const auto i1 = r.Byte();
        const auto i2 = r.Byte();
        if (who == seat && i1 && i2 && callName_.empty()) {
            callSeat_ = seat;
            callName_ = name;
            chi1_ = *i1;
            chi2_ = *i2;
        }
    } else if (name != "cancelFuro") {
        return;
    }
    answered_.push_back(seat);
    if (answered_.size() >= callers_.size()) CloseCalls();
}

void MahjongTable::CloseCalls() {
    // The last answer and the timer both lead here; whichever comes second finds the phase
    // changed.
    if (phase_ != Phase::Calls) return;
    phase_ = Phase::Turn;
    rons_.insert(rons_.end(), cpuRons_.begin(), cpuRons_.end());
    cpuRons_.clear();
    if (!rons_.empty()) {
        // Seat order after the discarder.
        std::sort(rons_.begin(), rons_.end(), [this](const Win& a, const Win& b) {
            // With the discard from seat 2, seats 3, 0 and 1 rank 1, 2 and 3. The order matters
            // because SettleWins gives the riichi sticks to the first winner.
            return (a.who - lastFrom_ + 4) % 4 < (b.who - lastFrom_ + 4) % 4;
        });
        // The declaring discard was won on, so its stick is not paid.
        riichiPending_[lastFrom_] = false;
        SettleWins(rons_, true);
        return;
    }
    if (robbing_) {
        // Nobody took the added tile. turn_ is still the seat that declared the kan, and it gets
        // its replacement tile.
        Draw(turn_, true);
        return;
    }
    // A pon goes before a chi.
    if (cpuCaller_ >= 0 && (callSeat_ < 0 || callName_ == "chi")) {
        callSeat_ = cpuCaller_;
        callName_ = "pon";
    }
    if (callSeat_ >= 0) {
        // A discard that is called has passed too, so the riichi stick is due here as well.
        if (riichiPending_[lastFrom_]) {
            riichiPending_[lastFrom_] = false;
            scores_[lastFrom_] -= 1000;
            ++sticks_;
        }
        // Any call ends the first round of turns for all seats, and with it the nine-terminals
        // draw.
        firstTurn_.fill(false);
        if (callName_ == "chi") {
            ApplyChi(callSeat_, chi1_, chi2_);
        } else {
            ApplyPon(callSeat_, callName_ == "minkan");
        }
        return;
    }
    AfterDiscardWindow();
}

void MahjongTable::ApplyPon(int seat, bool kan) {
    const int k = Kind(lastTile_);
    Hand& hand = hands_[seat];
    int need = kan ? 3 : 2;
    for (int i = 0; i < 14 && need > 0; ++i) {
        // Kinds are compared, so a red five serves as a five.
        if (hand[i] != 0 && Kind(hand[i]) == k) {
            hand[i] = 0;
            --need;
        }
    }
    if (need > 0) {
        AfterDiscardWindow();  // the caller does not hold the tiles: the call does not stand
        return;
    }
    // The discarded tile counts as part of the meld: 3 for a pon, 4 for a kan.
    melds_[seat].push_back({k, kan ? 4 : 3, true, false});
    drawnTile_ = 0;
    MatchWriter w;
    w.Byte(static_cast<uint8_t>(seat));
    WriteTime(w, seat);
    Notice(kan ? "noticeMinkan" : "noticePon", w.Data());
    turn_ = seat;
    if (kan) {
        // Draw sorts the hand and begins the turn, so nothing more is to be done for a kan.
        Draw(seat, true);
        return;
    }
    SortAllSlots(hand);
    BeginTurn(seat);
}

void MahjongTable::ApplyChi(int seat, int i1, int i2) {
    Hand& hand = hands_[seat];
    const int k = Kind(lastTile_);
    // The slots come from the client, so they must be two different ones that hold tiles. An
    // invalid choice leaves the hand untouched and counts as no call.
    bool valid = i1 != i2 && i1 >= 0 && i1 <= 13 && i2 >= 0 && i2 <= 13 && hand[i1] != 0 && hand[i2] != 0;
    if (valid) {
        std::vector<int> run = {k, Kind(hand[i1]), Kind(hand[i2])};
        std::sort(run.begin(), run.end());
        // For a discard of 21 with 20 and 22 in hand, the sorted kinds 20, 21, 22 pass; 20, 21, 23
        // do not.
        valid = !IsHonor(k) && Suit(run[0]) == Suit(run[2]) && run[1] == run[0] + 1 && run[2] == run[1] + 1;
    }
    if (!valid) {
        AfterDiscardWindow();
        return;
    }
    // Has to be read before the two slots are emptied.
    const int low = std::min({k, Kind(hand[i1]), Kind(hand[i2])});
    hand[i1] = 0;
    hand[i2] = 0;
    melds_[seat].push_back({low, 3, true, true});
    drawnTile_ = 0;
    SortAllSlots(hand);
    MatchWriter w;
    // These are the slots as they were before the sort above.
    w.Byte(static_cast<uint8_t>(seat)).Byte(static_cast<uint8_t>(i1)).Byte(static_cast<uint8_t>(i2));
    WriteTime(w, seat);
    Notice("noticeChi", w.Data());
    BeginTurn(seat);
}

void MahjongTable::Ankan(int seat, int tile) {
    const int k = Kind(tile);
    Hand& hand = hands_[seat];
    int held = 0;
    for (int t : hand) held += t != 0 && Kind(t) == k;
    // Refused without ending the turn; its timer keeps running and the seat can still act.
    if (held < 4 || rest_ <= 0) return;
    StopClock(seat);
    for (int& t : hand) {
        if (t != 0 && Kind(t) == k) t = 0;
    }
    SortHand(hand);
    melds_[seat].push_back({k, 4, false, false});
    firstTurn_.fill(false);
    MatchWriter w;
    w.Byte(static_cast<uint8_t>(seat)).Int(tile);
    WriteTime(w, seat);
    w.Byte(0);
    Notice("noticeAnkan", w.Data());
    Draw(seat, true);
}

void MahjongTable::Kakan(int seat, int tile) {
    const int k = Kind(tile);
    Hand& hand = hands_[seat];
    // Only a triplet made by a pon can be extended, not a run or a kan.
    auto meld = std::find_if(melds_[seat].begin(), melds_[seat].end(),
                             [k](const Meld& m) { return m.open && !m.run && m.tiles == 3 && m.kind == k; });
    int slot = -1;
    for (int i = 0; i < 14 && slot < 0; ++i) {
        if (hand[i] != 0 && Kind(hand[i]) == k) slot = i;
    }
    if (meld == melds_[seat].end() || slot < 0 || rest_ <= 0) return;
    StopClock(seat);
    const int kanTile = hand[slot];
    // The drawn tile takes the freed slot. If the kan tile was itself in slot 13, the next line
    // simply removes it.
    hand[slot] = hand[13];
    hand[13] = 0;
    SortHand(hand);
    meld->tiles = 4;
    firstTurn_.fill(false);
    callers_ = CallersOf(kanTile, seat, true);
    // Calls left over from the last discard must not be found by CloseCalls.
    cpuRons_.clear();
    cpuCaller_ = -1;
    MatchWriter w;
    w.Byte(static_cast<uint8_t>(seat)).Int(tile);
    WriteTime(w, seat);
    w.Byte(static_cast<uint8_t>(callers_.size()));
    for (int c : callers_) w.Byte(static_cast<uint8_t>(c));
    Notice("noticeKakan", w.Data());
    if (callers_.empty()) {
        Draw(seat, true);
        return;
    }
    // The added tile is treated like a discard of this seat: a ron is checked against lastTile_
    // and paid by lastFrom_.
    lastTile_ = kanTile;
    lastFrom_ = seat;
    robbing_ = true;
    phase_ = Phase::Calls;
    answered_.clear();
    rons_.clear();
    callSeat_ = -1;
    callName_.clear();
    timer_(options_.moveTime, [this] { CloseCalls(); });
}

void MahjongTable::OnTurnAction(int seat, const std::string& name, const Bytes& fields) {
    MatchReader r(fields);
    const auto who = r.Byte();
    if (!who || *who != seat) return;
    if (name == "sutehai") {
        const auto index = r.Byte();
        const auto riichi = r.Byte();
        if (index && riichi) Discard(seat, *index, *riichi != 0);
    } else if (name == "ankan" || name == "kakan") {
        if (const auto tile = r.Int()) name == "ankan" ? Ankan(seat, *tile) : Kakan(seat, *tile);
    } else if (name == "hoora") {
        Win win;
        std::string why;
        // The winning tile is passed as 0 because a self-drawn tile is already in the hand.
        if (!ReadWin(seat, fields, false, win) || !CheckWin(seat, 0, win, why)) {
            Expelled(seat, why.empty() ? "unreadable win" : why);
            return;
        }
        StopClock(seat);
        SettleWins({win}, false);
    } else if (name == "ryukyoku") {
        // A set counts each kind once: 1m, 1m and 9m are two of the nine kinds needed.
        std::set<int> orphans;
        for (int t : hands_[seat]) {
            if (t != 0 && IsTerminalOrHonor(Kind(t))) orphans.insert(Kind(t));
        }
        if (*who == seat && firstTurn_[seat] && orphans.size() >= 9) AbortiveDraw(kNineTerminals);
    }
}

// Returns false as soon as a field is missing, and win may be half filled by then. A ron carries
// one byte more than a self-draw before the closing Short.
bool MahjongTable::ReadWin(int seat, const Bytes& fields, bool ron, Win& win) {
    MatchReader r(fields);
    const auto who = r.Byte();
    const auto fu = r.Byte();
    const auto han = r.Byte();
    const auto amount = r.Int();
    const auto point = r.Int();
    const auto pointOya = r.Int();
    const auto takuReech = r.Byte();
    const auto mangan = r.Byte();
    const auto n = r.Byte();
    if (!who || *who != seat || !fu || !han || !amount || !point || !pointOya || !takuReech || !mangan || !n)
        return false;
    win = {seat, *fu, *han, *amount, *point, *pointOya, *takuReech, *mangan, {}};
    for (int i = 0; i < *n; ++i) {
        const auto id = r.Byte();
        const auto yakuHan = r.Byte();
        if (!id || !yakuHan) return false;
        win.yaku.emplace_back(*id, *yakuHan);
    }
    if (ron && !r.Byte()) return false;
    return r.Short().has_value();
}

// Looks at the yaku ids first and at the shape of the hand second; why names the first rule
// broken.
bool MahjongTable::CheckWin(int seat, int winningTile, const Win& win, std::string& why) {
    if (win.yaku.empty()) {
        why = "a win without yaku";
        return false;
    }
    for (const auto& [id, han] : win.yaku) {
        if (!KnownYaku(id)) {
            why = "unknown yaku " + std::to_string(id);
            return false;
        }
    }
    std::vector<int> tiles = ClosedTiles(seat);
    if (winningTile != 0) tiles.push_back(winningTile);
    if (!IsComplete(tiles, OpenMelds(seat))) {
        why = "the tiles are no complete hand";
        return false;
    }
    return true;
}

// Moves the points, records the scores and ends the hand. On a ron the discarder pays each winner.
// On a self-draw with point 1000 and pointOya 2000 the dealer pays 2000 and the others 1000 each,
// a gain of 4000; if the dealer wins, all three pay point.
void MahjongTable::SettleWins(const std::vector<Win>& wins, bool ron) {
    const int dealer = kyoku_;
    bool dealerWon = false;
    MatchWriter w;
    if (ron) w.Byte(static_cast<uint8_t>(wins.size()));
    for (size_t i = 0; i < wins.size(); ++i) {
        const Win& win = wins[i];
        dealerWon = dealerWon || win.who == dealer;
        int gain = 0;
        if (ron) {
            scores_[lastFrom_] -= win.point;
            gain = win.point;
        } else {
            for (int s = 0; s < 4; ++s) {
                if (s == win.who) continue;
                const int pay = (s == dealer && win.who != dealer) ? win.pointOya : win.point;
                scores_[s] -= pay;
                gain += pay;
            }
        }
        // The sticks go to the first winner alone; two of them add 2000.
        if (i == 0) {
            gain += sticks_ * 1000;
            sticks_ = 0;
        }
        scores_[win.who] += gain;
        w.Byte(static_cast<uint8_t>(win.who))
            .Byte(static_cast<uint8_t>(win.fu))
            .Byte(static_cast<uint8_t>(win.han));
        w.Int(win.amount).Int(win.point).Int(win.pointOya);
        w.Byte(static_cast<uint8_t>(win.takuReech)).Byte(static_cast<uint8_t>(win.manganCount));
        w.Byte(static_cast<uint8_t>(win.yaku.size()));
        for (const auto& [id, han] : win.yaku)
            w.Byte(static_cast<uint8_t>(id)).Byte(static_cast<uint8_t>(han));
    }
    Notice(ron ? "noticeRon" : "noticeHoora", w.Data());
    history_.push_back(scores_);
    stickHistory_.push_back(sticks_);
    // One winning dealer among several winners is enough to keep the deal and raise honba_;
    // otherwise honba_ goes back to 0.
    EndHand(dealerWon, dealerWon);
}

bool MahjongTable::Tenpai(int seat) const {
    return !Waits(ClosedTiles(seat), OpenMelds(seat)).empty();
}

void MahjongTable::ExhaustiveDraw() {
    std::array<bool, 4> ready{};
    int n = 0;
    for (int s = 0; s < 4; ++s) n += (ready[s] = Tenpai(s)) ? 1 : 0;
    if (n > 0 && n < 4) {
        // 3000 points change hands: one ready seat gets 3000 from three paying 1000, two get 1500
        // each, three get 1000 each from the one paying 3000. With none or all four ready nothing
        // moves, which also avoids a division by zero.
        for (int s = 0; s < 4; ++s) scores_[s] += ready[s] ? 3000 / n : -3000 / (4 - n);
    }
    Notice("noticeRyukyoku", MatchWriter().Byte(kWallExhausted).Data());
    history_.push_back(scores_);
    stickHistory_.push_back(sticks_);
    EndHand(ready[kyoku_], true);
}

// No points move; the scores are recorded all the same, so both histories keep one entry for each
// hand. The dealer stays.
void MahjongTable::AbortiveDraw(int kind) {
    Notice("noticeRyukyoku", MatchWriter().Byte(static_cast<uint8_t>(kind)).Data());
    history_.push_back(scores_);
    stickHistory_.push_back(sticks_);
    EndHand(true, true);
}

// Moves the counters on at once, although the next deal waits for the players or the timer. After
// kyoku_ 3 comes 0 in the next ba_.
void MahjongTable::EndHand(bool dealerKeeps, bool honbaUp) {
    phase_ = Phase::HandOver;
    ++handsPlayed_;
    dealerKeeps_ = dealerKeeps;
    if (dealerKeeps) {
        ++honba_;
    } else {
        honba_ = honbaUp ? honba_ + 1 : 0;
        if (++kyoku_ == 4) {
            kyoku_ = 0;
            ++ba_;
        }
    }
    ready_.fill(false);
    timer_(options_.nextHandTime, [this] { OnMessage(-1, "nextTaikyoku", {}); });
}

void MahjongTable::NextHandOrEnd() {
    bool broke = false;
    for (int score : scores_) broke = broke || score < 0;
    // Counts deals passed on, not hands played: with hands = 8 the match ends at ba_ 2, kyoku_ 0,
    // however often a dealer stayed.
    if (broke || ba_ * 4 + kyoku_ >= options_.hands || !AnyHuman()) {
        EndMatch();
        return;
    }
    Notice("noticeNextTaikyoku", {}, false);
    Deal();
}

void MahjongTable::EndMatch() {
    phase_ = Phase::Over;
    timer_(std::chrono::milliseconds(0), [] {});  // nothing is pending any more
    std::array<int, 4> order{0, 1, 2, 3};
    // The stable sort leaves seats with equal scores in seat order, so the lower seat gets the
    // better place.
    std::stable_sort(order.begin(), order.end(), [this](int a, int b) { return scores_[a] > scores_[b]; });
    static const char* kPlaces[4] = {"1st", "2nd", "3rd", "4th"};
    std::string json = "{";
    for (int p = 0; p < 4; ++p) {
        json += std::string("\"ranking") + kPlaces[p] + "Index\":" + std::to_string(order[p]) + ",";
        json += std::string("\"ranking") + kPlaces[p] + "Tenbo\":" + std::to_string(scores_[order[p]]) + ",";
    }
    json +=
        "\"getCoin\":100,\"getPlayerRankExp\":20,\"getCardExp\":50,\"getTotalCardExp\":50,\"playerRankList\":"
        "[]}";
    const std::string text = options_.encipherResult ? options_.encipherResult(json) : json;
    Notice("noticeSyukyoku", MatchWriter().String32(text).Data());
}

// expel_ may drop the seat's connection without a report back to this table, so SetConnected is
// called here to hand over the seat's pending decision.
void MahjongTable::Expelled(int seat, const std::string& why) {
    expelled_[seat] = true;
    expel_(seat, why);
    SetConnected(seat, false);
}

// Includes the drawn tile in slot 13 and leaves out empty slots and melds.
std::vector<int> MahjongTable::ClosedTiles(int seat) const {
    std::vector<int> tiles;
    for (int t : hands_[seat]) {
        if (t != 0) tiles.push_back(t);
    }
    return tiles;
}

// Counts closed kans too, since each fills the place of one set.
int MahjongTable::OpenMelds(int seat) const {
    return static_cast<int>(melds_[seat].size());
}

// One start time serves all seats because only one seat is on turn.
void MahjongTable::StartClock(int) {
    clockStart_ = std::chrono::steady_clock::now();
}

// Charges the bank only with what goes beyond the move time: with 5000 ms allowed, 6200 used and
// 10000 in the bank, 8800 remain. Call it once for each turn, as a second call would charge the
// same time again.
void MahjongTable::StopClock(int seat) {
    if (!Human(seat)) return;
    const auto used =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - clockStart_);
    const auto over = used - options_.moveTime;
    if (over.count() > 0) bankMs_[seat] = std::max(0, bankMs_[seat] - static_cast<int>(over.count()));
}

void MahjongTable::WriteTime(MatchWriter& w, int seat) const {
    w.Int(bankMs_[seat]);
}

}  // namespace standin::mahjong
