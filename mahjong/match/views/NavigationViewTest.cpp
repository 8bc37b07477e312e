/*
 * Drives the navigation view through a UI harness and checks the guide table it reads its hints
 * from. The view tests feed hint ids to SetGuide, move the harness clock and tap the two toggle
 * buttons, then compare the shown text, the voices played and the guide flag. That flag lives in
 * the Game singleton and the round in MJLogicSys statics, so both outlive a test and are put back
 * after use.
 */
#include "mahjong/match/views/NavigationView.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "mahjong/match/state/Game.h"
#include "mahjong/rules/MJLogicSys.h"
#include "platform/testing/UiHarness.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace morvane::mahjong {
namespace {

using S = MJLogicSys;

class NavigationTest : public ::testing::Test {
protected:
    NavigationTest() {
        Game::Instance().Init();
        Game::Instance().guideActive = true;
        auto* canvas = h.AddCanvas();
        view = canvas->AddChild<NavigationView>("NavigationView");
        view->Build();
        view->Init(7);
        view->playVoice = [this](int voiceId) { voices.push_back(voiceId); };
        h.Step();
    }
    ~NavigationTest() override { Game::Instance().guideActive = true; }

    platform::testing::UiHarness h;
    NavigationView* view = nullptr;
    std::vector<int> voices;
};

// A more urgent or equal hint replaces the shown one at once; a less urgent one only after 2 s.
TEST_F(NavigationTest, AHintIsProtectedByItsPriorityForTwoSeconds) {
    // Times are absolute seconds. At 1.5 the hint 11003 comes only 0.5 s after 19001 and is
    // refused; at 3.6 the gap is 2.6 s, so the same hint gets through.
    const struct {
        double at;
        int id;
        bool shown;
    } steps[] = {
        {0, 14002, true}, {0.5, 13003, true}, {1.0, 19001, true}, {1.5, 11003, false}, {3.6, 11003, true},
    };
    double now = 0;
    for (const auto& s : steps) {
        // Advance takes a span, so the step from 1.5 to 3.6 moves the clock by 2.1.
        h.Advance(s.at - now);
        now = s.at;
        const std::string before = view->text_guide->GetText();
        view->SetGuide(s.id);
        const std::string& text = GuideData::Get(s.id)->text;
        EXPECT_EQ(view->text_guide->GetText() == text, s.shown) << s.id << " at " << s.at;
        if (!s.shown) {
            EXPECT_EQ(view->text_guide->GetText(), before);
        }
    }
    // A blank call of priority 0 always wins, and leaves the text as it was.
    view->SetGuide(0, "", 0, 0, false);
    EXPECT_EQ(view->currentPriority, 0);
    EXPECT_EQ(view->text_guide->GetText(), GuideData::Get(11003)->text);
}

TEST_F(NavigationTest, WithTheGuideOffOnlyTheAlwaysVoicesPlayAndTheWindowHides) {
    ASSERT_TRUE(view->btn_navi_on->ActiveSelf());
    EXPECT_FALSE(view->btn_navi_off->ActiveSelf());
    // The button visible while the guide is on is the one that turns it off.
    ASSERT_TRUE(h.Tap(*view->btn_navi_on));
    EXPECT_FALSE(Game::Instance().guideActive);
    h.Step();
    EXPECT_FALSE(view->serifWindow->ActiveSelf());
    EXPECT_TRUE(view->btn_navi_off->ActiveSelf());
    view->SetGuide(14001);
    // Waiting past the two-second hold lets 14007 in whatever its priority, so its missing voice
    // below comes from the guide being off and not from a refused hint.
    h.Advance(2.5);
    view->SetGuide(14007);
    EXPECT_EQ(voices, std::vector<int>{14001});
    // The window keeps its hint while hidden and shows it again with the guide.
    ASSERT_TRUE(h.Tap(*view->btn_navi_off));
    h.Step();
    EXPECT_TRUE(view->serifWindow->ActiveSelf());
    EXPECT_EQ(view->text_guide->GetText(), GuideData::Get(14007)->text);
    view->SetGuide(99999);
    EXPECT_EQ(view->text_guide->GetText(), GuideData::Get(14007)->text);
}

TEST(GuideData, TheHandStartNamesTheHandAndTheLocalWind) {
    // Both counters start at zero: 0 and 0 read as 東一局, 1 and 1 as 南二局. The argument picks the
    // wind directly, with 0 as 東 and 2 as 西, and 0 also adds the dealer remark.
    S::BA = 0;
    S::KYOKU = 0;
    EXPECT_EQ(GuideData::GetStartKyokuText(0), "東一局\nあなたの風は東。親だよ。");
    S::BA = 1;
    S::KYOKU = 1;
    EXPECT_EQ(GuideData::GetStartKyokuText(2), "南二局\nあなたの風は西。");
    S::BA = S::KYOKU = 0;
}

// Every hint is its own voice line; ids are unique, and the win hints outrank every other.
TEST(GuideData, EveryHintIsItsOwnVoiceLine) {
    std::set<int> ids;
    for (const GuideData::Guide& g : GuideData::guideTablle()) {
        EXPECT_TRUE(ids.insert(g.id).second) << g.id;
        EXPECT_EQ(g.voiceId, g.id);
        EXPECT_GE(g.imageId, 0);
        EXPECT_LE(g.imageId, 3);
    }
    // Adding or removing a hint means changing this count too.
    EXPECT_EQ(ids.size(), 51u);
    for (int win : {14018, 14019, 17001, 17002}) EXPECT_EQ(GuideData::Get(win)->Priority, 0);
    EXPECT_EQ(GuideData::Get(13007)->text,
              "ちょっと、アガるのは難しいかも。\nキュウシュキュウ牌を選べば、やり直すことができるよ。");
    // An unknown id yields null, so a caller must check before reading the hint.
    EXPECT_EQ(GuideData::Get(12345), nullptr);
}

}  // namespace
}  // namespace morvane::mahjong
