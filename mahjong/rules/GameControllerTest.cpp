/*
 * Drives the round controller through stacked hands and hand-set positions, then checks the events
 * it raises, the points and the shared table state. Most tests deal a WallBuilder wall, start the
 * hand and alternate draws with discards; others place tiles straight into MJLogicSys and set the
 * wall's live count. A draw settles what the last discard left open, such as a riichi payment, a
 * missed win or an abortive draw, so many checks come right after Tsumohai. Permissions are asked
 * before the action they allow. The last test replays match-end rules from a table of cases.
 */
#include "mahjong/rules/GameController.h"

#include <gtest/gtest.h>

#include "mahjong/rules/FieldData.h"
#include "mahjong/rules/MJLogicSys.h"
#include "mahjong/rules/MahjongConst.h"
#include "mahjong/rules/TableHelpers.h"
#include "mahjong/rules/YakuCounter.h"
#include "mahjong/rules/Yama.h"
#include "mahjong/testing/OfflineTable.h"
#include "mahjong/testing/Refusal.h"
#include "mahjong/testing/ScriptedTable.h"
#include "mahjong/testing/SilentSeatActions.h"
#include "mahjong/testing/TestHands.h"

namespace morvane::mahjong {
namespace {

using C = MahjongConst;
using S = MJLogicSys;
using test::Hai;
using test::SetSeat;
using test::WallBuilder;
using Events = std::vector<std::string>;

// Has the same shape as IsYaochu, so either one can be given to the wall builder as a tile filter.
bool IsSimple(int code) {
    return !IsYaochu(code);
}

// GoogleTest builds a new fixture for each test. gc refers into table, so table has to be declared
// first.
struct ControllerTest : ::testing::Test {
    test::ScriptedTable table;
    GameController& gc = table.gc();
    FieldData& field() { return table.field(); }
    Player& P(int seat) { return table.P(seat); }
    // Discards and calls take slots, not tiles. Looking the slot up by tile keeps a test
    // independent of where the deal puts it.
    int Slot(int seat, const char* tile) { return P(seat).haiIndex(Hai(tile)); }
    // Taking the events also clears them, so each check sees just what happened since the last
    // one.
    Events Take() { return table.TakeEvents(); }
    // Deals the stacked wall and starts the hand; the start events are dropped.
    void Start(WallBuilder& wall) {
        wall.Deal(field());
        gc.StartGame();
        Take();
    }
    // Seat who draws and throws the drawn tile.
    void DrawAndThrow(int who) {
        // Slot 13 holds the drawn tile, so this throw carries the draw flag. The ASSERTs leave
        // this helper, not the calling test.
        ASSERT_TRUE(gc.Tsumohai(who));
        ASSERT_TRUE(gc.Sutehai(who, 13));
    }
};

// Seat 1 waits on 3p and 6p; the scripted draws give it 7z and then give seat 2 the 6p it wins on.
TEST_F(ControllerTest, AHandFromTheDealToARon) {
    WallBuilder wall(0,
                     {"2468m2468p2468s14z", "234m345p678s45p88s", "1357m1357p1357s6z", "1359m1359p1359s7z"});
    wall.Draws("7z6p").Dora("1z", "1z").Deal(field());
    gc.StartGame();
    EXPECT_EQ(Take(), (Events{"GAME_START[0123]", "TEBAN[]=0"}));
    // The list names the seats that may react to the discard, and comes back unchanged in the
    // event as {1,2,3}.
    ASSERT_TRUE(gc.Sutehai(0, Slot(0, "1z"), std::vector<int>{1, 2, 3}));
    EXPECT_EQ(field().ronTargetHai, Hai("1z"));  // the dealer's first discard is no discard from the draw
    EXPECT_FALSE(gc.Sutehai(2, 0));              // not the acting seat: nothing happens
    DrawAndThrow(1);
    ASSERT_TRUE(gc.Tsumohai(2));
    ASSERT_TRUE(gc.Sutehai(2, 13, std::vector<int>{0}));
    EXPECT_EQ(Take(),
              (Events{"SUTEHAI[0]={1,2,3}", "TSUMOHAI[1]", "SUTEHAI[1]", "TSUMOHAI[2]", "SUTEHAI[2]={0}"}));
    // The 6p was thrown straight from the draw, so the target carries the extra bit on top of the
    // tile code. Comparing with the bare tile would fail.
    EXPECT_EQ(field().ronTargetHai, Hai("6p") | C::TSUMOGIRI_BIT);

    EXPECT_TRUE(gc.CanRon(1));
    EXPECT_FALSE(gc.CanRon(2));  // never on one's own discard
    EXPECT_FALSE(gc.CanRon(3));
    EXPECT_FALSE(gc.NeedWait());
    // CanRon(1) evaluates with WHO set to 1 and RON set to the 6p; both must be back to their old
    // values, or the next action would run for the wrong seat.
    EXPECT_EQ(S::WHO, 2);  // the permissions restore the acting seat
    EXPECT_EQ(S::YAKU_DATA[1].RON, 0);

    AgariResult win = YakuCounter::count(1, false);
    EXPECT_EQ(win.han, 2);  // pinfu, tanyao
    EXPECT_EQ(win.fu, 30);
    gc.Ron(win);
    EXPECT_EQ(Take(), (Events{"RON[0123]=wins:1"}));
    // Two han at 30 fu is a 2000-point ron: 25000 + 2000 for seat 1 and 25000 - 2000 for seat 2.
    EXPECT_EQ(P(1).Points(), 27000);
    EXPECT_EQ(P(2).Points(), 23000);
    EXPECT_EQ(field().agariPlayer1, 1);
    EXPECT_EQ(field().ryukyokuId, -1);
    // A non-dealer win passes the deal.
    EXPECT_EQ(S::OYA, 1);
    EXPECT_EQ(S::KYOKU, 1);
    EXPECT_EQ(S::WHO, 1);
    EXPECT_EQ(field().lastOya, 0);
    // Rankings count from 0, so 0 is first place.
    EXPECT_EQ(P(1).ranking(), 0);
    EXPECT_FALSE(gc.IsSyukyoku());
}

// Reach sets ippatsu at once but leaves the points and the REACH state alone until the next seat
// draws, because the discard can still be won on.
TEST_F(ControllerTest, RiichiIsPaidWhenConfirmedAndACallBreaksIppatsu) {
    WallBuilder wall(0,
                     {"2468m2468p2468s14z", "234m345p678s45p88s", "1357m1357p1357s6z", "1359m1359p139s55z"});
    wall.Draws("7z5z").Dora("1z", "1z");
    Start(wall);
    ASSERT_TRUE(gc.Sutehai(0, Slot(0, "1z")));
    ASSERT_TRUE(gc.Tsumohai(1));
    ASSERT_TRUE(gc.CanReach(1));
    ASSERT_TRUE(gc.Reach(1, 13));
    EXPECT_EQ(P(1).Points(), 25000);
    EXPECT_EQ(S::YAKU_DATA[1].REACH, 0);
    EXPECT_TRUE(S::YAKU_DATA[1].IPPATSU);
    // This draw confirms the riichi first, which is why REACH_SUCCESS comes before TSUMOHAI in the
    // events.
    ASSERT_TRUE(gc.Tsumohai(2));
    EXPECT_EQ(Take(), (Events{"SUTEHAI[0]", "TSUMOHAI[1]", "REACH[]=1", "REACH_SUTEHAI[1]",
                              "REACH_SUCCESS[]=1", "TSUMOHAI[2]"}));
    EXPECT_EQ(P(1).Points(), 24000);
    EXPECT_EQ(S::taku_ree, 1);
    EXPECT_EQ(field().lastTakuRee, 1);
    EXPECT_EQ(S::YAKU_DATA[1].REACH, 2);  // declared on its first discard: double riichi
    EXPECT_TRUE(S::YAKU_DATA[1].IPPATSU);
    // Sticks on the table are part of the total: 3 x 25000 + 24000 + 1000 = 100000.
    EXPECT_EQ(table.TableTotal(), 100000);

    ASSERT_TRUE(gc.Sutehai(2, 13));
    EXPECT_TRUE(gc.CanPon(3));
    // Seat 3 holds 55z and takes the 5z that seat 2 drew and threw. The call clears ippatsu for
    // seat 1, though seat 1 had no part in it.
    ASSERT_TRUE(gc.Pon(3));
    EXPECT_EQ(Take(), (Events{"SUTEHAI[2]", "PON[2]=3", "UPDATE_TEBAN[]=3"}));
    EXPECT_FALSE(S::YAKU_DATA[1].IPPATSU);
    EXPECT_TRUE(field().sutehaiOnlyState);
    EXPECT_EQ(S::WHO, 3);
    // A called tile stays in the discarder's row and gains a mark, next to the draw flag it
    // already had.
    EXPECT_EQ(S::SUTEHAI[2][0], Hai("5z") | C::TSUMOGIRI_BIT | C::NAKARE_BIT);
    // The discard after a call carries no draw flag, even from slot 13.
    ASSERT_TRUE(gc.Sutehai(3, 13));
    EXPECT_EQ(S::SUTEHAI[3][0] & C::TSUMOGIRI_BIT, 0);
    EXPECT_FALSE(field().sutehaiOnlyState);
    EXPECT_EQ(table.match().localFuroHands, 0);  // not the local seat
}

// Seat 2 holds 11z and 77z, so the 7z seat 1 throws for its riichi completes a triplet.
TEST_F(ControllerTest, ARiichiDiscardWonOnCostsNoStick) {
    WallBuilder wall(0,
                     {"2468m2468p2468s46z", "234m345p567s45p88s", "123m456p789s11z77z", "1359m1359p1359s6z"});
    wall.Draws("7z").Dora("3z", "3z");
    Start(wall);
    ASSERT_TRUE(gc.Sutehai(0, Slot(0, "4z")));
    ASSERT_TRUE(gc.Tsumohai(1));
    ASSERT_TRUE(gc.Reach(1, 13));
    Take();
    // Seat 2 has not discarded yet: it wins on any of its waits (scored with renho).
    ASSERT_TRUE(gc.CanRon(2));
    EXPECT_EQ(S::WHO, 1);
    EXPECT_EQ(S::YAKU_DATA[2].RON, 0);
    // No one has drawn since the riichi, so it was not confirmed. Seat 1 pays for the win alone:
    // REACH and taku_ree are still 0.
    AgariResult win = YakuCounter::count(2, false);
    gc.Ron(win);
    EXPECT_EQ(Take(), (Events{"RON[0123]=wins:2"}));
    EXPECT_EQ(S::YAKU_DATA[1].REACH, 0);
    EXPECT_EQ(S::taku_ree, 0);
    EXPECT_EQ(P(1).Points(), 25000 - win.point);
    EXPECT_EQ(table.TableTotal(), 100000);
}

// A closed kan leaves ippatsu standing while it can still be robbed; the replacement draw ends
// that chance, clears ippatsu and turns the new indicator.
TEST_F(ControllerTest, AReplacementDrawBreaksIppatsuAndRevealsAKanDora) {
    WallBuilder wall(0,
                     {"2468m2468p2468s14z", "234m345p678s45p88s", "1111s357m357p79s6z", "1359m1359p3579s7z"});
    wall.Draws("7z5z").Rinsyan("3z").Dora("2z", "2z");
    Start(wall);
    ASSERT_TRUE(gc.Sutehai(0, Slot(0, "1z")));
    ASSERT_TRUE(gc.Tsumohai(1));
    ASSERT_TRUE(gc.Reach(1, 13));
    ASSERT_TRUE(gc.Tsumohai(2));
    ASSERT_TRUE(gc.CanAnkan(2));
    ASSERT_TRUE(gc.Ankan(2, Hai("1s"), std::vector<int>{0}));
    EXPECT_EQ(field().chankanDat, C::CHANKAN_ANKAN);
    EXPECT_TRUE(S::YAKU_DATA[1].IPPATSU);
    // Slot 6 of WAMPAI holds the indicator for the first kan. Its tile is kept here, so the later
    // check can show that the same tile gained the face-up mark.
    const int kanIndicator = S::WAMPAI[6];
    ASSERT_TRUE(gc.RinsyanTsumohai(2));
    EXPECT_EQ(Take(),
              (Events{"SUTEHAI[0]", "TSUMOHAI[1]", "REACH[]=1", "REACH_SUTEHAI[1]", "REACH_SUCCESS[]=1",
                      "TSUMOHAI[2]", "KAN[]=2", "CHANKAN[2]={0}", "RINSYANTSUMO[2]"}));
    EXPECT_FALSE(S::YAKU_DATA[1].IPPATSU);
    EXPECT_EQ(S::WAMPAI[6], kanIndicator | C::DORAMEKURI_MARK);
    EXPECT_EQ(S::TEHAI[2][13], Hai("3z"));
    EXPECT_TRUE(S::YAKU_DATA[2].RINSYAN);
    // 69 live tiles remain after the deal. Two ordinary draws and the replacement draw each take
    // one, which leaves 66.
    EXPECT_EQ(Yama::Instance().Rest(), 69 - 3);
    EXPECT_EQ(field().chankanDat, C::CHANKAN_NONE);
}

// The scripted draws go to seats 1, 2, 3, 0, 1, 2 in that order, so 6p reaches seat 2 twice and 3p
// reaches seat 3 in between.
TEST_F(ControllerTest, PassingAWinningTileMakesFuriten) {
    // Seat 1 waits on 3p and 6p.
    WallBuilder wall(0,
                     {"2468m2468p2468s14z", "234m345p678s45p88s", "1357m1357p1357s6z", "1359m1379p1359s7z"});
    wall.Draws("7z6p3p2z1z6p").Dora("4z", "4z");
    Start(wall);
    ASSERT_TRUE(gc.Sutehai(0, Slot(0, "1z")));
    DrawAndThrow(1);
    DrawAndThrow(2);  // 6p passes seat 1
    ASSERT_TRUE(gc.CanRon(1));
    // The missed win is recorded when the next seat draws, not at the discard, since until then
    // seat 1 could still claim the tile.
    ASSERT_TRUE(gc.Tsumohai(3));
    EXPECT_TRUE(P(1).furitenDoujun);
    EXPECT_FALSE(P(1).furitenReach);
    EXPECT_FALSE(P(2).furitenDoujun);
    ASSERT_TRUE(gc.Sutehai(3, 13));  // 3p
    EXPECT_FALSE(gc.CanRon(1));      // same-turn furiten
    DrawAndThrow(0);
    ASSERT_TRUE(gc.Tsumohai(1));  // its own draw ends it
    EXPECT_FALSE(P(1).furitenDoujun);
    ASSERT_TRUE(gc.Reach(1, 13));
    DrawAndThrow(2);  // 6p passes seat 1 in riichi
    // The same miss under riichi sets the other flag, furitenReach, which a draw of its own does
    // not clear.
    ASSERT_TRUE(gc.Tsumohai(3));
    EXPECT_TRUE(P(1).furitenReach);
    // The riichi furiten lasts: the next draw does not end it.
    ASSERT_TRUE(gc.Sutehai(3, 13));
    DrawAndThrow(0);
    ASSERT_TRUE(gc.Tsumohai(1));
    EXPECT_TRUE(P(1).IsFuriten());
    ASSERT_TRUE(gc.Sutehai(1, 0));
    // CanRon looks at the target tile and the seat that threw it, so a discard can be staged by
    // setting these two fields.
    field().ronTargetHai = Hai("3p");
    field().lastPlayerIndex = 2;
    EXPECT_FALSE(gc.CanRon(1));
}

// Seat 2 waits on 1s and 4s, and the closed kan shows it a 4s it cannot win on. Passing on that
// tile must not count as a missed win.
TEST_F(ControllerTest, AClosedKanTileNeverMakesFuriten) {
    SetSeat(2, "123m456p789s11z23s");
    S::YAKU_DATA[2].ICHIJUN = false;
    SetSeat(1, "4444s123m456p77z6z");
    S::WHO = 1;
    ASSERT_TRUE(gc.Ankan(1, Hai("4s")));
    // Here the wall is set by hand. The last number is the count of live tiles, 60, and the 14
    // tiles form the dead wall.
    Yama::Instance().SetupWithData(std::vector<int>(136, 1), std::vector<int>(14, Hai("9m")), 0, 60);
    ASSERT_TRUE(gc.RinsyanTsumohai(1));
    EXPECT_FALSE(P(2).furitenDoujun);
}

// The match counts the hands in which the local seat called, not the calls: two chis in one hand
// raise the counter by one.
TEST_F(ControllerTest, CallsOfTheLocalSeatAreCountedOncePerHand) {
    SetSeat(0, "34m345p678s4567s5z");
    SetSeat(3, "2222m123p456s789s6z");
    S::WHO = 3;
    S::YAKU_DATA[0].ICHIJUN = false;
    Yama::Instance().SetupWithData(std::vector<int>(136, 1), std::vector<int>(14, Hai("9m")), 0, 60);
    ASSERT_TRUE(gc.Sutehai(3, P(3).haiIndex(Hai("6z"))));
    // The thrown 6z is replaced in both places that hold it, the target and seat 3's discard row,
    // so the chi finds matching data.
    field().ronTargetHai = Hai("5m");  // as if seat 3 had thrown a 5m
    S::SUTEHAI[3][0] = Hai("5m");
    ASSERT_TRUE(gc.CanChi(0));
    ASSERT_TRUE(gc.Chi(0, Slot(0, "3m"), Slot(0, "4m")));
    EXPECT_EQ(Take(), (Events{"SUTEHAI[3]", "CHI[3]=0", "UPDATE_TEBAN[]=0", "TEBAN[]=1"}));
    // Calling 5m with 3m and 4m bars 5m itself and 2m, the other tile that would complete the same
    // pair.
    EXPECT_EQ(P(0).kuikae0, Hai("2m"));
    EXPECT_EQ(P(0).kuikae1, Hai("5m"));
    EXPECT_EQ(table.match().localFuroHands, 1);
    ASSERT_TRUE(gc.Sutehai(0, Slot(0, "5z")));
    // The turn and the drawn tile are set by hand, which skips the seats in between and gives seat
    // 0 a second discard from its left.
    S::WHO = 3;
    S::TEHAI[3][13] = Hai("4s");
    ASSERT_TRUE(gc.Sutehai(3, 13));
    ASSERT_TRUE(gc.CanChi(0));
    ASSERT_TRUE(gc.Chi(0, Slot(0, "5s"), Slot(0, "6s")));
    EXPECT_EQ(table.match().localFuroHands, 1);
}

TEST_F(ControllerTest, PonNeedsAnotherKindLeftToDiscard) {
    Yama::Instance().SetupWithData(std::vector<int>(136, 1), std::vector<int>(14, Hai("9m")), 0, 60);
    field().ronTargetHai = Hai("5m");
    field().lastPlayerIndex = 1;
    // Two tiles left in hand, both of the called kind: nothing else would remain to discard.
    S::TEHAI[2].Fill(0);
    S::TEHAI[2][0] = Hai("5m");
    S::TEHAI[2][1] = Hai("5m");
    EXPECT_FALSE(gc.CanPon(2));
    S::TEHAI[2][2] = Hai("6m");
    EXPECT_TRUE(gc.CanPon(2));
    EXPECT_FALSE(gc.CanPon(1));  // the discarder
    // The hand could still pon, as shown above; the empty wall alone turns the answer.
    Yama::Instance().rest = 0;   // the last discard of the hand: only ron
    EXPECT_FALSE(gc.CanPon(2));
}

// Seat 0 is the discarder throughout, so seat 1 is the one seat that may chi.
TEST_F(ControllerTest, ChiPermissionFollowsTheRuns) {
    Yama::Instance().SetupWithData(std::vector<int>(136, 1), std::vector<int>(14, Hai("9m")), 0, 60);
    field().lastPlayerIndex = 0;
    struct Case {
        const char* hand;
        const char* discard;
        bool can;
    };
    // The cases cover the called tile at either end and in the middle of a run, a hand missing the
    // third tile (12m on 1m), a run that would cross suits (89m on 1p), honours, and a red five,
    // 0p, taken with 4p and 6p.
    const Case cases[] = {
        {"23m456p789s1234z", "1m", true},  {"12m456p789s1234z", "1m", false},
        {"78m456p789s1234z", "9m", true},  {"13m456p789s1234z", "2m", true},
        {"34m456p789s1234z", "2m", true},  {"89m456p789s1234z", "1p", false},
        {"11z456p789s1234z", "1z", false}, {"23m456p789s1234z", "0p", true},
    };
    for (const Case& c : cases) {
        SetSeat(1, c.hand);
        field().ronTargetHai = Hai(c.discard);
        EXPECT_EQ(gc.CanChi(1), c.can) << c.hand << " " << c.discard;
    }
    // This hand could take the 1m from seat 1, the first case above, but seat 2 is refused because
    // its left neighbour is seat 1, not seat 0.
    SetSeat(2, "23m456p789s1234z");
    field().ronTargetHai = Hai("1m");
    EXPECT_FALSE(gc.CanChi(2));  // only from the seat on the left
}

TEST_F(ControllerTest, AnAddedKanMayBeRobbed) {
    // In the first go-around a non-dealer's wait wins without the han check. Clearing the flag
    // makes the seats prove a real yaku.
    for (MJLogicYaku& yaku : S::YAKU_DATA) yaku.ICHIJUN = false;
    Yama::Instance().SetupWithData(std::vector<int>(136, 1), std::vector<int>(14, Hai("9m")), 0, 60);
    SetSeat(1, "23m456p789s66z5s p555s");
    SetSeat(2, "123m456p789s46s55z");
    SetSeat(3, "123m456p789s47s77z");
    S::WHO = 1;
    ASSERT_TRUE(gc.CanKakan(1));
    // Seat 1 adds its 5s to the open 555s triplet. Seat 2 waits on that tile with 46s, while seat
    // 3's 47s is no wait at all.
    ASSERT_TRUE(gc.Kakan(1, Hai("5s"), std::vector<int>{0, 2, 3}));
    EXPECT_EQ(Take(), (Events{"KAN[]=1", "CHANKAN[1]={0,2,3}"}));
    EXPECT_TRUE(gc.CanRon(2));
    EXPECT_TRUE(S::YAKU_DATA[2].CHANKAN);
    EXPECT_FALSE(gc.CanRon(3));
    // While the kan can be robbed, nothing but a ron is allowed: chi is refused, and so is a
    // self-drawn win by the seat that made the kan.
    EXPECT_FALSE(gc.CanChi(2));
    EXPECT_FALSE(gc.CanTsumo(1));
    AgariResult win = YakuCounter::count(2, false);
    bool chankan = false;
    // The flag that CanRon left on the seat is what lets the count list this yaku; without the
    // added kan the closed 46s hand would have none.
    for (const YakuData& yaku : win.yakuList) chankan = chankan || yaku.yakuId == MJLogicSys::YAKU_CHANKAN;
    EXPECT_TRUE(chankan);
    gc.Ron(win);
    EXPECT_EQ(Take(), (Events{"RON[0123]=wins:2"}));
    EXPECT_EQ(P(1).Points(), 25000 - win.point);
}

// Both seats miss just the 1m. Seat 2 would pass the first-go-around shortcut on an ordinary
// discard, so its refusal shows that a closed kan skips that shortcut.
TEST_F(ControllerTest, OnlyThirteenOrphansRobsAClosedKan) {
    Yama::Instance().SetupWithData(std::vector<int>(136, 1), std::vector<int>(14, Hai("9m")), 0, 60);
    SetSeat(1, "1111m456p789s55z4s");
    SetSeat(2, "23m456p789s55z789m");  // waits on 1m and 4m, still in its first go-around
    SetSeat(3, "99m19p19s1234567z");   // thirteen orphans on 1m
    S::YAKU_DATA[1].ICHIJUN = false;
    // With the flag off, seat 3 can win through the evaluation alone, which finds thirteen orphans
    // in YAKU_LIST.
    S::YAKU_DATA[3].ICHIJUN = false;
    S::WHO = 1;
    ASSERT_TRUE(gc.Ankan(1, Hai("1m")));
    EXPECT_FALSE(gc.CanRon(2));
    EXPECT_TRUE(gc.CanRon(3));
    EXPECT_EQ(S::WHO, 1);
}

// Seat 2 already shows 555z and 666z, so the 7z from seat 1 completes the three dragon triplets.
// The mark goes on the seat that fed the tile, not on the caller.
TEST_F(ControllerTest, ThePonOfTheThirdDragonMakesItsFeederLiable) {
    Yama::Instance().SetupWithData(std::vector<int>(136, 1), std::vector<int>(14, Hai("9m")), 0, 60);
    SetSeat(2, "77z23m456p p555z p666z");
    SetSeat(1, "123m456p789s1234z7z");
    S::WHO = 1;
    ASSERT_TRUE(gc.Sutehai(1, 13));
    ASSERT_TRUE(gc.Pon(2));
    EXPECT_TRUE(P(1).paoDaisangen);
    EXPECT_FALSE(P(1).paoDaisushi);
    EXPECT_EQ(field().paoHaiDaisangen, Hai("7z"));
    EXPECT_EQ(Take(), (Events{"SUTEHAI[1]", "PON[1]=2", "UPDATE_TEBAN[]=2"}));
}

TEST_F(ControllerTest, AnOpenKanShowsItsKanDoraAfterTheReplacementDraw) {
    std::vector<int> wampai(14, Hai("9m"));
    // Slot 0 of the dead wall is the first replacement tile. Making it 5z among 9m tells it apart
    // from the indicator in slot 6.
    wampai[0] = Hai("5z");
    Yama::Instance().SetupWithData(std::vector<int>(136, 1), wampai, 0, 60);
    SetSeat(3, "444z23m5p p111z p222z p333z");
    SetSeat(2, "123m456p789s1235z4z");
    S::WHO = 2;
    ASSERT_TRUE(gc.Sutehai(2, 13));
    ASSERT_TRUE(gc.CanMinkan(3));
    ASSERT_TRUE(gc.Minkan(3));
    // Three open wind triplets plus the kan of 4z complete the four winds, so the feeder, seat 2,
    // becomes liable.
    EXPECT_TRUE(P(2).paoDaisushi);
    EXPECT_EQ(field().paoHaiDaisushi, Hai("4z"));
    EXPECT_EQ(field().totalKan, 1);
    // The indicator is still face down after the kan itself and turns with the replacement draw.
    EXPECT_EQ(S::WAMPAI[6] & C::DORAMEKURI_MARK, 0);
    ASSERT_TRUE(gc.RinsyanTsumohai(3));
    EXPECT_EQ(Take(), (Events{"SUTEHAI[2]", "KAN[2]=3", "RINSYANTSUMO[3]"}));
    EXPECT_EQ(S::WAMPAI[6], Hai("9m") | C::DORAMEKURI_MARK);
    EXPECT_EQ(S::TEHAI[3][13], Hai("5z"));
    // A replacement draw takes one from the live count as well: 60 becomes 59.
    EXPECT_EQ(Yama::Instance().Rest(), 59);
}

// Both calls return true, though neither draws a tile: online the controller stays silent, offline
// it ends the hand itself.
TEST_F(ControllerTest, AnEmptyWallEndsTheHandOfflineAndWaitsForTheServerOnline) {
    Yama::Instance().SetupWithData(std::vector<int>(136, 1), std::vector<int>(14, Hai("9m")), 0, 0);
    table.match().online = true;
    ASSERT_TRUE(gc.Tsumohai(1));
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(S::TEHAI[1][13], 0);
    table.match().online = false;
    ASSERT_TRUE(gc.Tsumohai(1));
    // The number tells how the hand was drawn. In these tests 0 is an empty wall, 1 nagashi
    // mangan, 2 four equal winds, 3 four riichi, 4 four kans, 5 three rons and 6 nine terminals.
    EXPECT_EQ(Take(), (Events{"RYUKYOKU[]=draw:0"}));
}

TEST_F(ControllerTest, FourEqualWindsEndTheHandAtTheDealersSecondDraw) {
    WallBuilder wall(0,
                     {"2468m2468p2468s17z", "1357m1357p1357s1z", "2457m2457p2457s1z", "3468m3468p3689s1z"});
    wall.Draws("5z5z5z").Dora("2z", "2z");
    Start(wall);
    ASSERT_TRUE(gc.Sutehai(0, Slot(0, "1z")));
    for (int seat = 1; seat < 4; ++seat) {
        ASSERT_TRUE(gc.Tsumohai(seat));
        // Seats 1 to 3 keep the 5z they drew and throw the 1z from hand, so the winds match
        // without any of them being a drawn tile.
        ASSERT_TRUE(gc.Sutehai(seat, Slot(seat, "1z")));
    }
    Take();
    // The fourth wind does not end the hand when it is thrown. The next draw does, in place of
    // drawing, and the dealer stays with one more counter.
    ASSERT_TRUE(gc.Tsumohai(0));
    EXPECT_EQ(Take(), (Events{"RYUKYOKU[]=draw:2"}));
    EXPECT_EQ(field().ryukyokuId, C::RYUKYOKU_4FURENDA);
    EXPECT_EQ(S::honba, 1);
    EXPECT_EQ(S::OYA, 0);
    EXPECT_EQ(S::KYOKU, 0);
}

// Each seat is one tile from a win and declares in its first turn; seats 1 to 3 throw their drawn
// honour.
TEST_F(ControllerTest, FourRiichiEndTheHandAfterTheFourthIsPaid) {
    WallBuilder wall(
        0, {"123m456m789m12p99p1z", "123p456p789p12s99s", "123s456s789s12m99m", "345m111z222z444z5z"});
    wall.Draws("2z3z6z").Dora("7z", "7z");
    Start(wall);
    ASSERT_TRUE(gc.CanReach(0));
    ASSERT_TRUE(gc.Reach(0, Slot(0, "1z")));
    for (int seat = 1; seat < 4; ++seat) {
        ASSERT_TRUE(gc.Tsumohai(seat));
        ASSERT_TRUE(gc.CanReach(seat)) << seat;
        ASSERT_TRUE(gc.Reach(seat, 13));
    }
    Take();
    // The draw first takes the fourth stick and then ends the hand. In the other order seat 3
    // would keep 25000 and three sticks would lie on the table.
    ASSERT_TRUE(gc.Tsumohai(0));
    EXPECT_EQ(Take(), (Events{"REACH_SUCCESS[]=3", "RYUKYOKU[]=draw:3"}));
    EXPECT_EQ(S::taku_ree, 4);
    for (int seat = 0; seat < 4; ++seat) EXPECT_EQ(P(seat).Points(), 24000);
    EXPECT_EQ(S::honba, 1);
    EXPECT_EQ(S::OYA, 0);
    // 4 x 24000 + 4 x 1000 = 100000: the sticks stay on the table after an abortive draw.
    EXPECT_EQ(table.TableTotal(), 100000);
}

// Seat 0 makes three kans and seat 1 the fourth, since four by a single seat would not end the
// hand.
TEST_F(ControllerTest, FourKansByTwoSeatsEndTheHandBeforeTheReplacementDraw) {
    WallBuilder wall(0,
                     {"1111m2222m3333m55z", "999p123s456s789s1z", "13578p1357s4567z", "2468p2468s4678m3z"});
    wall.Draws("9p").Rinsyan("6z7z4z").Dora("2z", "2z");
    Start(wall);
    for (const char* kind : {"1m", "2m", "3m"}) {
        ASSERT_TRUE(gc.CanAnkan(0));
        ASSERT_TRUE(gc.Ankan(0, Hai(kind)));
        // Each kan needs its replacement draw before the next one may be asked for, because
        // CanAnkan refuses while a kan is still open to robbing.
        ASSERT_TRUE(gc.RinsyanTsumohai(0));
    }
    EXPECT_FALSE(gc.Is4kaikan());
    ASSERT_TRUE(gc.Sutehai(0, 13));
    ASSERT_TRUE(gc.Tsumohai(1));
    ASSERT_TRUE(gc.CanAnkan(1));
    ASSERT_TRUE(gc.Ankan(1, Hai("9p")));
    Take();
    // The hand ends here and not at the fourth kan, and does so instead of drawing, which is why
    // slot 13 stays empty.
    ASSERT_TRUE(gc.RinsyanTsumohai(1));
    EXPECT_EQ(Take(), (Events{"RYUKYOKU[]=draw:4"}));
    EXPECT_EQ(S::TEHAI[1][13], 0);  // no replacement tile was drawn
    EXPECT_EQ(S::honba, 1);
    EXPECT_EQ(S::OYA, 0);
}

TEST_F(ControllerTest, FourKansByOneSeatDoNotEndTheHand) {
    field().totalKan = 4;
    P(2).kanCount = 4;
    EXPECT_FALSE(gc.Is4kaikan());
    // The counts now add up to 5 against a total of 4. That is no real position, but it shows that
    // a second seat holding a kan changes the answer.
    P(3).kanCount = 1;
    EXPECT_TRUE(gc.Is4kaikan());
}

// All three seats wait on 5p with 46p, and the dealer throws it as its first discard.
TEST_F(ControllerTest, ThreeRonsPayNothingAndEndInAnAbortiveDraw) {
    WallBuilder wall(
        0, {"2468m2468s1357z9s5p", "123m456m789m46p11z", "123s456s789s46p22z", "111p789p123s46p33z"});
    wall.Dora("6z", "6z");
    Start(wall);
    ASSERT_TRUE(gc.Sutehai(0, Slot(0, "5p")));
    std::vector<AgariResult> wins;
    for (int seat = 1; seat < 4; ++seat) {
        ASSERT_TRUE(gc.CanRon(seat)) << seat;
        wins.push_back(YakuCounter::count(seat, false));
    }
    Take();
    // The winners are passed as seats 3, 1, 2. agariPlayer1 keeps the first one passed, 3, while
    // the event lists them as 1, 2, 3.
    gc.Ron(wins[2], wins[0], wins[1]);
    EXPECT_EQ(Take(), (Events{"RON[0123]=wins:123"}));
    EXPECT_EQ(field().agariPlayer1, 3);
    EXPECT_EQ(field().ryukyokuId, C::RYUKYOKU_3CHAHO);
    for (int seat = 0; seat < 4; ++seat) EXPECT_EQ(P(seat).Points(), 25000);
    EXPECT_EQ(S::honba, 0);  // not advanced until the abortive draw
    // A triple ron takes two steps: Ron records it without moving points, and this call then
    // advances the counter and clears the winner.
    gc.Ryukyoku(C::RYUKYOKU_3CHAHO);
    EXPECT_EQ(Take(), (Events{"RYUKYOKU[]=draw:5"}));
    EXPECT_EQ(S::honba, 1);
    EXPECT_EQ(S::OYA, 0);
    EXPECT_EQ(field().agariPlayer1, -1);
}

// The discarder is seat 1, so seat 2 is nearer in turn order than the dealer, seat 0, even though
// the dealer is passed first.
TEST_F(ControllerTest, TwoRonsGiveTheSticksToTheNearerWinnerAndTheDealerKeepsTheDeal) {
    S::taku_ree = 1;
    S::honba = 2;
    // The sticks and counters are set before the hand begins, so it starts with them in place.
    table.BeginHand();
    WallBuilder wall(
        0, {"234m567m234s66s46p1z", "1379m1379p1379s6z", "123m456m789m46p11z", "1379m1379p1379s7z"});
    wall.Draws("5p").Dora("3z", "3z");
    Start(wall);
    ASSERT_TRUE(gc.Sutehai(0, Slot(0, "1z")));
    DrawAndThrow(1);
    ASSERT_TRUE(gc.CanRon(0));
    ASSERT_TRUE(gc.CanRon(2));
    EXPECT_FALSE(gc.CanRon(3));
    AgariResult dealer = YakuCounter::count(0, false);
    AgariResult other = YakuCounter::count(2, false);
    Take();
    gc.Ron(dealer, other);
    // Copied before TakeEvents empties the queue, because the results inside the last event are
    // needed afterwards.
    const auto events = table.scene.eventQueue;
    ASSERT_EQ(table.TakeEvents(), (Events{"RON[0123]=wins:20"}));
    const std::vector<AgariResult>& results = *events.back().obj.agariList();
    // The results are in turn order from the discarder, seat 2 and then seat 0, unlike
    // agariPlayer1 and agariPlayer2, which follow the order of the arguments.
    EXPECT_EQ(results[0].takuReech, 1);
    EXPECT_EQ(results[1].takuReech, 0);
    // Two counters at 300 each add 600 to either win; the single 1000-point stick goes to seat 2
    // alone.
    EXPECT_EQ(P(2).Points(), 25000 + other.amount + 600 + 1000);
    EXPECT_EQ(P(0).Points(), 25000 + dealer.amount + 600);
    EXPECT_EQ(P(1).Points(), 25000 - other.point - dealer.point);
    EXPECT_EQ(field().agariPlayer1, 0);
    EXPECT_EQ(field().agariPlayer2, 2);
    // The dealer was one of the winners: it repeats with one more counter stick; the sticks are gone.
    EXPECT_EQ(S::OYA, 0);
    EXPECT_EQ(S::honba, 3);
    EXPECT_EQ(S::taku_ree, 0);
}

// The dealer holds ten kinds, six terminals and four winds, and already has 14 tiles after the
// deal, so it may declare without drawing.
TEST_F(ControllerTest, NineTerminalsIsDeclaredOnTheFirstTurn) {
    WallBuilder wall(0,
                     {"19m19p19s1234z234m5m", "2468m2468p2468s5z", "2357m2357p2357s6z", "3468m3468p3468s7z"});
    wall.Dora("7z", "7z");
    Start(wall);
    ASSERT_TRUE(gc.Can99(0));
    EXPECT_FALSE(gc.Can99(1));  // no drawn tile
    ASSERT_TRUE(gc.Do99(0));
    EXPECT_EQ(Take(), (Events{"RYUKYOKU[]=draw:6"}));
    EXPECT_EQ(field().ryukyokuId, C::RYUKYOKU_9SYU9HAI);
    EXPECT_EQ(S::honba, 1);
    EXPECT_EQ(S::OYA, 0);
}

TEST_F(ControllerTest, NineTerminalsCountsKindsNotTiles) {
    // Nine tiles are terminals or honours here, but 1m appears twice. The second hand swaps a
    // simple tile for 3z and reaches nine kinds.
    SetSeat(0, "119m19p19s12z23456m");  // eight kinds
    EXPECT_FALSE(gc.Can99(0));
    SetSeat(0, "119m19p19s123z2345m");  // nine kinds
    EXPECT_TRUE(gc.Can99(0));
    S::YAKU_DATA[0].ICHIJUN = false;
    EXPECT_FALSE(gc.Can99(0));
}

TEST_F(ControllerTest, AnExhaustiveDrawPaysTheReadySeats) {
    // Seats 0 and 2 stay ready (each throws every drawn tile); seats 1 and 3 do not.
    WallBuilder wall(0,
                     {"123m456p789s23s55z9m", "13579m13579p135s", "234m567p678s45m77z", "2468m2468p2468s5z"});
    wall.Dora("1z", "1z");
    Start(wall);
    ASSERT_TRUE(gc.Sutehai(0, Slot(0, "9m")));
    int who = 1;
    // 69 draws use up the live wall, starting with seat 1. The last one also falls to seat 1,
    // since (1 + 68) % 4 = 1, and leaves who at 2.
    for (int draws = 0; draws < 69; ++draws) {
        DrawAndThrow(who);
        who = (who + 1) % 4;
    }
    EXPECT_EQ(Yama::Instance().Rest(), 0);
    EXPECT_FALSE(gc.CanChi(who));  // the last discard: only ron
    Take();
    ASSERT_TRUE(gc.Tsumohai(who));
    const auto events = table.scene.eventQueue;
    ASSERT_EQ(table.TakeEvents(), (Events{"RYUKYOKU[]=draw:0"}));
    const RyukyokuResult& result = *events.back().obj.ryukyoku();
    // Two ready seats share 3000 points from the other two: 1500 each way.
    const int plus[4] = {1500, -1500, 1500, -1500};
    for (int seat = 0; seat < 4; ++seat) {
        EXPECT_EQ(result.ScorePlus(seat), plus[seat]);
        EXPECT_EQ(P(seat).Points(), 25000 + plus[seat]);
    }
    // The dealer is ready: it repeats with one more counter stick.
    EXPECT_EQ(S::OYA, 0);
    EXPECT_EQ(S::honba, 1);
    EXPECT_EQ(field().ryukyokuId, C::RYUKYOKU_NORMAL);
}

// Seat 1 throws a terminal or honour every turn and no one calls, so it is paid like a mangan in
// place of the ready payments.
TEST_F(ControllerTest, NagashiManganReplacesTheTenpaiPayments) {
    S::honba = 1;
    table.BeginHand();
    WallBuilder wall(0, {"2345678m2345678p", "19m19p19s123456z6z", "2345678s234567m", "111m999m111p999p7z"});
    // Seat 1 draws only terminals and honours, every other seat simples.
    for (int draw = 0; draw < 69; ++draw) wall.DrawsWhere(1, (1 + draw) % 4 == 1 ? IsYaochu : IsSimple);
    Start(wall);
    ASSERT_TRUE(gc.Sutehai(0, Slot(0, "8p")));
    int who = 1;
    for (int draws = 0; draws < 69; ++draws) {
        DrawAndThrow(who);
        who = (who + 1) % 4;
    }
    Take();
    ASSERT_TRUE(gc.Tsumohai(who));
    const auto events = table.scene.eventQueue;
    ASSERT_EQ(table.TakeEvents(), (Events{"RYUKYOKU[]=draw:1"}));
    const RyukyokuResult& result = *events.back().obj.ryukyoku();
    ASSERT_TRUE(result.IsNagashiMangan());
    // With one counter the 8000 becomes 8300: 4100 from the dealer and 2100 from each of the other
    // two.
    EXPECT_EQ(P(1).Points(), 25000 + 8000 + 300);
    EXPECT_EQ(P(0).Points(), 25000 - 4100);
    EXPECT_EQ(P(2).Points(), 25000 - 2100);
    EXPECT_EQ(result.ScorePlus(3), -2100);
    EXPECT_EQ(field().ryukyokuId, C::RYUKYOKU_NAGASHIMANGAN);
    // The hand advances as an exhaustive draw from the settled counters.
    EXPECT_EQ(field().lastHonba, 0);
    // The counter goes from 1 to 0 when the payment is settled, then back to 1 because the ready
    // dealer repeats.
    EXPECT_EQ(S::honba, 1);
    EXPECT_EQ(S::OYA, 0);  // the dealer is ready on 8m
}

TEST_F(ControllerTest, StartGameLetsTheDealerActFirst) {
    table.BeginHand();
    S::OYA = 2;
    // Starts on the wrong seat on purpose, to show that StartGame moves the turn to the dealer.
    S::WHO = 0;
    gc.StartGame();
    EXPECT_EQ(S::WHO, 2);
    EXPECT_EQ(Take(), (Events{"GAME_START[0123]"}));  // a computer seat raises no turn event
    // A pon event handed to OnThink raises nothing, while a discard event does, so three events
    // come from the four calls below.
    gc.OnThink(ControllerEvent(C::EVENT_PON, nullptr));
    gc.OnThink(ControllerEvent(C::EVENT_SUTEHAI, nullptr));
    gc.NextTaikyoku();
    gc.Syukyoku();
    EXPECT_EQ(Take(), (Events{"SUTEHAI[]", "NEXT_TAIKYOKU[]", "SYUKYOKU[]"}));
}

// Seat actions whose every own-turn action starts the hand again: the dealer's think inside StartGame acts,
// and that action runs the dealer's think once more.
class NestingActions : public test::SilentSeatActions {
public:
    void Sutehai(int, int) override { Nest(); }
    void Reach(int, int) override { Nest(); }
    void Ankan(int, int) override { Nest(); }
    void Kakan(int, int) override { Nest(); }
    void Hoora(int) override { Nest(); }
    void Nukidora(int) override { Nest(); }

    GameController* gc = nullptr;

private:
    // Calls back into the controller that is still running the outer action. Nothing here ends the
    // recursion; the controller's own depth check has to.
    void Nest() { gc->StartGame(); }
};

TEST(ControllerDeathTest, AnActionInsideAnInnerActionStops) {
#ifdef NDEBUG
    // Without that check the death test would have no stop to wait for, so it is skipped before
    // any table is built.
    GTEST_SKIP() << "release builds do not count the depth";
#endif
    NestingActions actions;
    test::OfflineTable table(&actions, {});
    S::OYA = 1;  // a computer dealer, which acts inside StartGame
    table.field().Haipai();
    // The table needs the actions when it is built, so the controller can be filled in just
    // afterwards, before anything acts.
    actions.gc = &table.gc();
    EXPECT_DEATH(table.gc().StartGame(), "an action ran inside an action inside an action");
}

TEST_F(ControllerTest, RefusesSeatsOutsideTheTable) {
    // A full copy of the hands, so the comparison below would catch a tile written to any seat by
    // a refused draw.
    const auto tehai = S::TEHAI;
    Take();
    // 4 is the first number past the last seat and -1 lies below the first, so both ends of the
    // range are tried.
    EXPECT_REFUSED(EXPECT_FALSE(gc.Tsumohai(4)));
    EXPECT_REFUSED(EXPECT_FALSE(gc.CanRon(-1)));
    EXPECT_EQ(S::TEHAI, tehai);
    EXPECT_TRUE(Take().empty());
}

}  // namespace
}  // namespace morvane::mahjong

namespace morvane::mahjong {
namespace {

using C = MahjongConst;
using S = MJLogicSys;
using test::SetSeat;
using Events = std::vector<std::string>;

// How the finished hand ended, for the match-end table.
enum class Outcome { DEALER_WIN, OTHER_WIN, DRAW, NINE_TERMINALS };

// One row is a finished hand and the expected answer. Points are those before the hand is settled,
// so its payments still count towards the result.
struct EndCase {
    const char* name;
    int kyoku;  // the hand number; its dealer is that seat
    int dealerPoints;
    int seat1Points;  // ignored when seat 1 is the dealer
    int seat2Points;  // ignored when seat 2 is the dealer
    Outcome outcome;
    bool dealerReady;
    bool ends;
};

// In the last hand, number 3, a dealer that keeps the deal ends the match just when it is in first
// place; if the deal passes, the match ends. For the two score rows the ready dealer collects 1000
// from each other seat: 1000 falls to 0 and play goes on, 900 falls to -100 and the match ends.
TEST(ControllerMatchEnd, FollowsTheLastHandAndScoreRules) {
    const EndCase cases[] = {
        {"last hand won by another seat", 3, 25000, 25000, 25000, Outcome::OTHER_WIN, false, true},
        {"last dealer wins in first place", 3, 30000, 25000, 25000, Outcome::DEALER_WIN, false, true},
        {"last dealer wins in second place", 3, 25000, 40000, 25000, Outcome::DEALER_WIN, false, false},
        {"last dealer ready in first place", 3, 30000, 25000, 25000, Outcome::DRAW, true, true},
        {"last dealer ready in second place", 3, 25000, 40000, 25000, Outcome::DRAW, true, false},
        {"last dealer not ready", 3, 30000, 25000, 25000, Outcome::DRAW, false, true},
        {"last dealer's nine terminals in first place", 3, 30000, 25000, 25000, Outcome::NINE_TERMINALS,
         false, true},
        {"an earlier dealer wins in first place", 2, 30000, 25000, 25000, Outcome::DEALER_WIN, false, false},
        {"a score of exactly zero", 1, 25000, 25000, 1000, Outcome::DRAW, true, false},
        {"a score below zero", 1, 25000, 25000, 900, Outcome::DRAW, true, true},
    };
    for (const EndCase& c : cases) {
        // A new table for each row keeps points and counters of one case out of the next.
        test::ScriptedTable table;
        GameController& gc = table.gc();
        S::KYOKU = c.kyoku;
        S::OYA = c.kyoku;
        S::WHO = c.kyoku;
        // The hand number, dealer and acting seat are set before the hand begins, then hands and
        // points are laid over it.
        table.BeginHand();
        const int oya = c.kyoku;
        const int other = oya == 0 ? 1 : 0;  // a winner that is not the dealer
        for (int seat = 0; seat < 4; ++seat) {
            // The first hand waits on 1s and 4s, the second is far from ready. Just the dealer can
            // get the ready one, so a draw moves 3000 points or none.
            SetSeat(seat, seat == oya && c.dealerReady ? "123m456p789s23s55z" : "13579m13579p135s");
            table.P(seat).SetPoints(25000);
        }
        table.P(oya).SetPoints(c.dealerPoints);
        if (oya != 1) table.P(1).SetPoints(c.seat1Points);
        if (oya != 2) table.P(2).SetPoints(c.seat2Points);
        // The points were written directly, so the places are worked out again before the hand is
        // finished.
        table.field().UpdateRanking();
        YakuDataList tsumo;
        // The win is built by hand from a single yaku, so the tiles dealt above need not form a
        // winning hand.
        tsumo.Add(YakuData(MJLogicSys::YAKU_MENZEN_TSUMO, 1, 0, "", 27));
        switch (c.outcome) {
            case Outcome::DEALER_WIN:
                gc.Hoora(oya, AgariResult(tsumo, 30, 1, oya, false));
                break;
            case Outcome::OTHER_WIN:
                gc.Hoora(other, AgariResult(tsumo, 30, 1, other, false));
                break;
            case Outcome::DRAW:
                gc.Ryukyoku(C::RYUKYOKU_NORMAL);
                break;
            case Outcome::NINE_TERMINALS:
                // The dealer's hand has five terminal kinds here, so Do99 ends the hand without
                // counting them; whoever calls it asks Can99 first.
                ASSERT_TRUE(gc.Do99(oya));
                break;
        }
        EXPECT_EQ(gc.IsSyukyoku(), c.ends) << c.name;
    }
}

}  // namespace
}  // namespace morvane::mahjong
