#include <gtest/gtest.h>

#include "babanuki/model/Game.h"
#include "babanuki/model/GuideData.h"
#include "babanuki/views/CardMath.h"
#include "babanuki/views/DeckLayout.h"
#include "babanuki/views/NavigationView.h"
#include "babanuki/views/TimerView.h"
#include "babanuki/views/UIGroup.h"
#include "platform/testing/UiHarness.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace morvane::babanuki {
namespace {

TEST(BabanukiNavigationView, AnUrgentHintStaysWhileItIsFresh) {
    platform::testing::UiHarness h;
    Game::Instance().guideActive = true;
    auto* nav = h.Scene().AddChild<NavigationView>("Nav");
    nav->text_guide = nav->AddChild<platform::Text>("text");
    nav->Init(0);
    nav->SetGuide(GuideData::ACTION_TAKE_JOKER, 0, true);
    h.Advance(1.0);
    nav->SetGuide(GuideData::REMAIN_D, 5, true);  // less urgent, 1 s later: ignored
    EXPECT_EQ(nav->shownGuideId, GuideData::ACTION_TAKE_JOKER);
    EXPECT_NE(nav->text_guide->GetText().find("うわっ"), std::string::npos);
    h.Advance(2.0);
    nav->SetGuide(GuideData::REMAIN_D, 5, true);  // the first hint is older than 2.5 s now
    EXPECT_EQ(nav->shownGuideId, GuideData::REMAIN_D);
    EXPECT_NE(nav->text_guide->GetText().find("君ならきっと大丈夫！"), std::string::npos);
    nav->SetGuide(0, 0, true);  // no such hint: nothing changes
    EXPECT_EQ(nav->shownGuideId, GuideData::REMAIN_D);
}

TEST(BabanukiTimerView, SinglePlayReadsFreeAndNeverFires) {
    platform::testing::UiHarness h;
    Game& game = Game::Instance();
    game.Clear();
    auto* timer = h.Scene().AddChild<TimerView>("Timer");
    timer->text_time = timer->AddChild<platform::Text>("text");
    timer->Init(nullptr);
    bool fired = false;
    timer->StartTimer([&] { fired = true; });
    h.Advance(40);
    EXPECT_FALSE(fired);
    EXPECT_EQ(timer->text_time->GetText(), "Free");

    game.enableTimer = true;
    timer->StartTimer([&] { fired = true; });
    h.Advance(10);
    EXPECT_FALSE(fired);
    // 10 s of a 5 s base and a 25 s long time leave 20 s, drawn as whole seconds and tenths.
    EXPECT_NEAR(timer->time_cur, 20, 0.05);
    const std::string shown = timer->text_time->GetText();
    EXPECT_TRUE(shown == "<size=28>20.</size><size=20>0</size>" ||
                shown == "<size=28>19.</size><size=20>9</size>")
        << shown;
    h.Advance(21);
    EXPECT_TRUE(fired);
    game.Clear();
}

TEST(BabanukiUIGroup, TheStampAndAutoTogglesShowOnlyWithTheGuideOff) {
    platform::testing::UiHarness h;
    Game& game = Game::Instance();
    game.Clear();
    game.guideActive = true;
    auto* group = h.Scene().AddChild<UIGroup>("UIGroup");
    group->toggleNavi = group->AddChild<platform::Toggle>("navi");
    group->toggleShutamp = group->AddChild<platform::Toggle>("shutamp");
    group->toggleAutoPlay = group->AddChild<platform::Toggle>("auto");
    bool navi = true;
    group->Init([&](bool b) { navi = b; }, nullptr, nullptr);
    h.Step();
    EXPECT_TRUE(group->toggleNavi->ActiveSelf());
    EXPECT_FALSE(group->toggleShutamp->ActiveSelf());
    group->toggleNavi->SetIsOn(false);
    EXPECT_FALSE(navi);
    game.guideActive = navi;
    h.Step();
    EXPECT_TRUE(group->toggleShutamp->ActiveSelf());
    EXPECT_TRUE(group->toggleAutoPlay->ActiveSelf());
    group->ShowButtonReady(true, nullptr);  // no button in this group: only the handler is kept
    game.Clear();
}

// A hand without a view: the fan geometry only.
class Fan : public DeckLayout {
public:
    using DeckLayout::DeckLayout;
    void DropCard(const std::vector<int32_t>&, OnReadyDrop) override {}
    void OpenHand() override {}
    void UpdateLayout(bool) override {}
};

TEST(BabanukiDeckLayout, FanGeometry) {
    Fan fan;
    fan.center = {1.4f, 0.2f, 0};
    const auto one = fan.CalcLayout(1);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_FLOAT_EQ(one[0].position.x, 0.1f);  // centre x / 14
    EXPECT_FLOAT_EQ(one[0].position.y, 0.2f);
    EXPECT_FLOAT_EQ(one[0].rotation, 0);
    fan.center = {};
    // A straight row keeps the spacing unit whatever the size.
    for (int n : {2, 7, 14}) {
        const auto row = fan.CalcLayout(n);
        EXPECT_NEAR(row[1].position.x - row[0].position.x, fan.card_offset_x, 1e-6) << n;
    }
    fan.angle = 5;
    for (int n : {3, 7, 10, 14}) {
        const auto arc = fan.CalcLayout(n);
        const float gap = std::min(fan.card_offset_x * 14 / static_cast<float>(n), 2 * fan.card_offset_x);
        const float radius = gap / (2 * 3.14159265f) * (360 / fan.angle);
        // Neighbours lie one gap apart along the circle, the outer cards turned outwards.
        const float chord =
            std::hypot(arc[1].position.x - arc[0].position.x, arc[1].position.y - arc[0].position.y);
        EXPECT_NEAR(chord, 2 * radius * std::sin(fan.angle * 3.14159265f / 360), 1e-5) << n;
        EXPECT_GT(arc.front().rotation, 0);
        EXPECT_LT(arc.back().rotation, 0);
    }
    fan.card_offset_x = -0.05f;  // a mirrored fan keeps the smaller gap
    const auto mirrored = fan.CalcLayout(3);
    EXPECT_LT(mirrored[1].position.x, mirrored[0].position.x);
}

}  // namespace
}  // namespace morvane::babanuki
