/*
 * Drives Result_gp with hand-built results and reads back its texts, active flags and callback
 * count. GrandPrix and ClassUp make the result, Open shows it on a new screen, and the tests then
 * move the harness clock forward and check what has been revealed. The advances within a test add
 * up, so their order matters.
 */
#include "match/result/Result_gp.h"

#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/popup/PopupTestWorld.h"

namespace morvane {
namespace {

using GpClassUp = GameResultBase::GpClassUp;

// before and after are places in the ranking, where a smaller number is better and 0 before stands
// for no earlier place.
std::shared_ptr<GameResultBase> GrandPrix(int before, int after, std::vector<GpClassUp> classUps) {
    auto result = std::make_shared<GameResultBase>();
    result->BasicEventList.push_back({GameResultBase::kGrandPrixEventType, "GP", 120, 3400, before, after});
    result->gpClassUpList = std::move(classUps);
    return result;
}

GpClassUp ClassUp(int gpClass, int before, int after, int max, int rewards = 0) {
    GpClassUp c;
    c.classType = gpClass;
    c.breforeExp = before;
    c.afterExp = after;
    c.maxExp = max;
    for (int i = 0; i < rewards; ++i) c.rewardList.push_back({1, 100 + i, 2});
    return c;
}

class ResultGpTest : public testing::PopupTestWorld {
protected:
    // Each call makes another screen and replaces shown, while finishes keeps counting over the
    // whole test.
    Result_gp* Open(std::shared_ptr<GameResultBase> result) {
        screen = platform::Instantiate<Result_gp>(Result_gp::Standard(), canvas);
        shown = screen->Show(std::move(result), [this] { ++finishes; });
        return screen;
    }
    Result_gp* screen = nullptr;
    bool shown = false;
    int finishes = 0;
};

TEST_F(ResultGpTest, OutsideAGrandPrixItEndsAtOnce) {
    Open(std::make_shared<GameResultBase>());
    EXPECT_TRUE(shown);
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(screen->ActiveSelf());
    Open(GrandPrix(0, 5, {}));  // no class-up entry: it cannot be shown
    EXPECT_FALSE(shown);
}

TEST_F(ResultGpTest, ARankUpShowsItsPlacesAndAGaugeFillsByAThirtiethOfItsMaximum) {
    // Ending at 9 of 10 keeps the class as it is, so the gauge must stop there without the
    // class-up effect.
    auto result = GrandPrix(15, 12, {ClassUp(GpClassUp::C, 0, 9, 10)});
    result->gpItemRemainMinutes = 45;
    Open(result);
    EXPECT_EQ(screen->text_remaining->GetText(), "残り 45分");
    EXPECT_EQ(screen->text_ranking->GetText(), "12 位");
    harness.Advance(0.35);
    EXPECT_TRUE(screen->fx_rankup->ActiveSelf());
    // From place 15 to place 12 is a rise of 3.
    EXPECT_EQ(screen->number_fx_rankup->GetText(), "3");
    EXPECT_FALSE(screen->fx_rensho->ActiveSelf());  // one win is no streak
    // The gauge counts by 1 a frame for a maximum of 10.
    std::vector<std::string> shown{screen->text_class_exp->GetText()};
    // Only changes of the text are recorded, so frames that show the same value don't matter, but
    // a skipped value or a step past 9 would fail the comparison.
    for (int frame = 0; frame < 120; ++frame) {
        harness.Step();
        if (screen->text_class_exp->GetText() != shown.back())
            shown.push_back(screen->text_class_exp->GetText());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"0 / 10", "1 / 10", "2 / 10", "3 / 10", "4 / 10", "5 / 10",
                                               "6 / 10", "7 / 10", "8 / 10", "9 / 10"}));
    EXPECT_TRUE(screen->buttonOk->ActiveSelf());
    EXPECT_FALSE(screen->fx_classup->ActiveSelf());
    screen->OnOK();
    screen->OnOK();
    EXPECT_EQ(finishes, 1);
}

TEST_F(ResultGpTest, AClassUpChangesTheBadgeAndCompletesTheRewards) {
    // The first entry fills class C from 2990 to 3000, its maximum; the second carries on in class
    // B from 0 to 40.
    Open(
        GrandPrix(0, 7, {ClassUp(GpClassUp::C, 2990, 3000, 3000, 2), ClassUp(GpClassUp::B, 0, 40, 4000, 1)}));
    // Two rewards come from the first entry; the second entry has only one.
    EXPECT_EQ(screen->rewards.size(), 2u);
    EXPECT_EQ(screen->result_gp_classup->currentClass, GpClassUp::C);
    harness.Advance(0.4);
    EXPECT_FALSE(screen->fx_rankup->ActiveSelf());  // no place before: no change shown
    harness.Advance(0.5);
    EXPECT_TRUE(screen->fx_classup->ActiveSelf());
    harness.Advance(3.5);
    EXPECT_EQ(screen->result_gp_classup->currentClass, GpClassUp::B);
    EXPECT_EQ(screen->text_reward_title->GetText(), "クラスアップおめでとうございます！");
    EXPECT_TRUE(screen->rewards[0]->fx_complete->ActiveSelf());
    harness.Advance(3.0);
    EXPECT_EQ(screen->text_class_exp->GetText(), "40 / 4000");
    EXPECT_TRUE(screen->buttonOk->ActiveSelf());
}

TEST_F(ResultGpTest, ClassSHasNoGaugeAndNoRewards) {
    // The entry carries two rewards and a gauge range, which class S must leave unshown.
    auto result = GrandPrix(3, 3, {ClassUp(GpClassUp::S, 10, 20, 30, 2)});
    Open(result);
    EXPECT_FALSE(screen->obj_exp_base->ActiveSelf());
    EXPECT_TRUE(screen->reward_none->ActiveSelf());
    EXPECT_TRUE(screen->rewards.empty());
    EXPECT_EQ(screen->text_remaining->GetText(), "---");
    harness.Advance(0.5);
    EXPECT_TRUE(screen->buttonOk->ActiveSelf());
    EXPECT_EQ(Result_gp_classup::ClassIndex(GpClassUp::S), 6);
    EXPECT_EQ(Result_gp_classup::EffectIndex(GpClassUp::E), 2);
}

}  // namespace
}  // namespace morvane
