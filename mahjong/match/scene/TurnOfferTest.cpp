/*
 * Checks the offers of the local seat against a real round controller on an offline table. Each
 * test writes the four hands, brings the table to a draw or a discard, and compares the buttons,
 * the hint and the automatic action. Where a rule depends on a switch or on the player's state,
 * the same position is asked again with only that changed.
 */
#include "mahjong/match/scene/TurnOffer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mahjong/match/input/LocalInputManager.h"
#include "mahjong/rules/MJLogicSys.h"
#include "mahjong/testing/OfflineTable.h"
#include "mahjong/testing/TestHands.h"

namespace morvane::mahjong {
namespace {

using S = MJLogicSys;

// The hands are built around the 5p: the first lacks it between 4p and 6p, the second has no pair
// or neighbours for it, the third holds two, and the last is for the seat that throws it.
const char* kWaits5p = "234m567m234s66s46p";
const char* kNothing = "19m19p19s1234567z";
const char* kPair5p = "55p19m19s1234567z";
const char* kThrows5p = "19m19p19s123456z5p";

// An offline table (local seat 0) with hands written directly after a deal.
class Offering : public ::testing::Test {
protected:
    void SetUp() override {
        routing_.Init(&table_.gc());
        table_.field().Haipai();
        table_.field().lastOya = S::OYA;
    }
    // Needs an entry for each of the four seats. UpdateLogic has to follow the writing, so that
    // the controller judges the new hands and not the dealt ones.
    void Deal(const std::vector<std::string>& hands) {
        for (int seat = 0; seat < 4; ++seat) test::SetSeat(seat, hands[static_cast<size_t>(seat)]);
        table_.gc().UpdateLogic();
    }
    // Seat who throws its drawn tile; the local seat may answer.
    void Discard(int who) {
        S::WHO = who;
        table_.field().SetLastPlayerIndex(-1);
        // Slot 13 is the drawn tile, the same slot the opening hint reads.
        ASSERT_TRUE(table_.gc().Sutehai(who, 13, std::vector<int>{0}));
        table_.scene.eventQueue.clear();
    }
    Player& Me() { return table_.P(0); }

    // Declared before table_, which is given the addresses of both, so they are built first and
    // destroyed last. The fixed seed keeps the wall and the computer seats repeatable.
    platform::Random random_{42};
    LocalInputManager routing_;
    test::OfflineTable table_{&routing_, {.wallRandom = &random_, .cpuRandom = &random_}};
};

TEST_F(Offering, APairOfTheDiscardOffersThePonUnlessCallsAreOff) {
    Deal({kPair5p, kNothing, kNothing, kThrows5p});
    Discard(3);
    // With no recommendation in ack, the hint comes from the possible call itself, here the pon.
    Me().ack = 0;
    TurnOffer::Switches calls;
    const TurnOffer offer = TurnOffer::ForDiscard(table_.gc(), Me(), false, calls);
    EXPECT_TRUE(offer.pon);
    EXPECT_FALSE(offer.ron);
    EXPECT_TRUE(offer.pass);
    EXPECT_EQ(offer.hint, 16006);
    EXPECT_EQ(offer.automatic, TurnOffer::Auto::NONE);
    // The guide's own recommendation names its hint.
    Me().ack = S::TK_PON;
    EXPECT_EQ(TurnOffer::ForDiscard(table_.gc(), Me(), false, calls).hint, 16003);

    TurnOffer::Switches noCalls;
    noCalls.nakiAri = false;
    const TurnOffer passed = TurnOffer::ForDiscard(table_.gc(), Me(), false, noCalls);
    EXPECT_FALSE(passed.pon);
    EXPECT_EQ(passed.automatic, TurnOffer::Auto::PASS);
}

TEST_F(Offering, AComputerSeatsRonTakesThePonAwayButNotTheLocalRon) {
    // Seat 1 wins on the thrown 5p and the default switches are offline, so the pon goes; with no
    // button left the offer passes by itself.
    Deal({kPair5p, kWaits5p, kNothing, kThrows5p});
    Discard(3);
    const TurnOffer offer = TurnOffer::ForDiscard(table_.gc(), Me(), false, {});
    EXPECT_FALSE(offer.pon);
    EXPECT_EQ(offer.automatic, TurnOffer::Auto::PASS);

    // Now seats 0 and 1 both wait on the 5p. Calls are dropped again, but the local ron is asked
    // separately and stays.
    Deal({kWaits5p, kWaits5p, kNothing, kThrows5p});
    Discard(3);
    const TurnOffer ron = TurnOffer::ForDiscard(table_.gc(), Me(), false, {});
    EXPECT_TRUE(ron.ron);
    EXPECT_TRUE(ron.pass);
    EXPECT_EQ(ron.hint, 17001);
}

// A win worth mangan or more has its own cheer, by ron and by tsumo.
TEST_F(Offering, AManganWinHasItsOwnHint) {
    // A closed hand of one suit waiting on 5m; the full flush alone is worth 6 han, enough for
    // mangan.
    const char* flush = "234m234m567m88m46m";
    Deal({flush, kNothing, kNothing, "19m19p19s123456z5m"});
    Discard(3);
    const TurnOffer ron = TurnOffer::ForDiscard(table_.gc(), Me(), false, {});
    ASSERT_TRUE(ron.ron);
    EXPECT_EQ(ron.hint, 17002);

    Deal({std::string(flush) + "5m", kNothing, kNothing, kNothing});
    S::WHO = 0;
    Me().junme = 5;
    // A set ICHIJUN would choose 13008 before the value of the win is looked at.
    S::YAKU_DATA[0].ICHIJUN = 0;
    table_.gc().UpdateLogic();
    const TurnOffer tsumo = TurnOffer::ForTeban(table_.gc(), Me(), false, {});
    ASSERT_TRUE(tsumo.tsumo);
    EXPECT_EQ(tsumo.hint, 14019);
}

TEST_F(Offering, ADiscardNobodyCanAnswerPassesAtOnce) {
    Deal({kNothing, kNothing, kNothing, kThrows5p});
    Discard(3);
    EXPECT_EQ(TurnOffer::ForDiscard(table_.gc(), Me(), false, {}).automatic, TurnOffer::Auto::PASS);
}

TEST_F(Offering, AWinningDrawOffersTsumoAndOpensTheHandWithoutGuideMarks) {
    Deal({"234m567m234s66s46p5p", kNothing, kNothing, kNothing});
    S::WHO = 0;
    Me().junme = 5;
    // The list is filled on purpose: the empty guideKinds below then comes from the winning draw,
    // and the last check shows that the player's own list was left whole.
    Me().sutehaiCandidateList = {test::Hai("6s")};
    table_.gc().UpdateLogic();
    const TurnOffer offer = TurnOffer::ForTeban(table_.gc(), Me(), false, {});
    ASSERT_TRUE(offer.tsumo);
    EXPECT_TRUE(offer.selectDiscard);
    EXPECT_TRUE(offer.guideKinds.empty());
    EXPECT_TRUE(offer.hint == 14018 || offer.hint == 13008) << offer.hint;

    // After a call only the discard is asked, with the guide's marks.
    const TurnOffer afterCall = TurnOffer::ForTeban(table_.gc(), Me(), true, {});
    EXPECT_FALSE(afterCall.AnyButton());
    EXPECT_TRUE(afterCall.afterFuro);
    EXPECT_EQ(afterCall.hint, 15001);
    EXPECT_EQ(afterCall.guideKinds, std::vector<int>{test::Hai("6s")});
}

TEST_F(Offering, TheFirstDrawsHintFollowsTheGuideModeAndTheTable) {
    // Three finished runs and the 46p make this hand shanten 1, which falls in the guide's lowest
    // band, below 2.
    Deal({"234m567m234s6s46p1z9m", kNothing, kNothing, kNothing});
    S::WHO = 0;
    Me().junme = 1;
    Me().ankanCount = 0;
    table_.gc().UpdateLogic();
    TurnOffer::Switches sw;
    sw.guideActive = true;
    EXPECT_EQ(TurnOffer::ForTeban(table_.gc(), Me(), false, sw).hint, 13005);
    sw.guideActive = false;
    EXPECT_EQ(TurnOffer::ForTeban(table_.gc(), Me(), false, sw).hint, 13001);
    sw.takuType = 1;
    EXPECT_EQ(TurnOffer::ForTeban(table_.gc(), Me(), false, sw).hint, 13002);
}

TEST_F(Offering, AutomaticDiscardThrowsTheDrawnTileOnlyWhenNothingElseIsOffered) {
    // No pair, no run and only seven kinds of terminals and honours, so neither a win, a riichi, a
    // kan nor the nine terminals can add a button.
    Deal({"147m258p369s1234z5z", kNothing, kNothing, kNothing});
    S::WHO = 0;
    Me().junme = 4;
    table_.gc().UpdateLogic();
    TurnOffer::Switches sw;
    sw.tsumogiri = true;
    const TurnOffer offer = TurnOffer::ForTeban(table_.gc(), Me(), false, sw);
    EXPECT_FALSE(offer.selectDiscard);
    EXPECT_EQ(offer.automatic, TurnOffer::Auto::DISCARD_DRAWN);
    sw.tsumogiri = false;
    EXPECT_TRUE(TurnOffer::ForTeban(table_.gc(), Me(), false, sw).selectDiscard);
}

}  // namespace
}  // namespace morvane::mahjong
