/*
 * Drives the select panel by touch and by simulated time, and checks what it reports and shows.
 * Open hands the panel callbacks that write into sent, switches and shakes, so a test acts,
 * advances the harness clock and then reads these records. The panel opens on the stamps; stick
 * tests go through ToSticks first. Help flags live in the shared GameData instance, so a test that
 * checks one raises it before opening.
 */
#include "match/ingame/ShutampSelect.h"

#include <gtest/gtest.h>

#include "core/GameData.h"
#include "match/ingame/CyalumeSelectItem.h"
#include "match/ingame/ShutampSelectItem.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Button.h"
#include "ui/popup/PopupTestWorld.h"
#include "ui/widgets/TouchInput.h"

namespace morvane {
namespace {

class ShutampSelectTest : public testing::PopupTestWorld {
protected:
    ShutampSelect* Open(std::vector<int> stamps, std::vector<CyalumeInfo> sticks, bool free) {
        auto* panel = platform::Instantiate<ShutampSelect>(ShutampSelect::Standard(), canvas);
        // The callbacks capture this, so they write into the fixture's own records.
        panel->Init(
            stamps, sticks, [this](int id) { sent.push_back(id); },
            [this](int index, bool on) { switches.emplace_back(index, on); }, [this] { ++shakes; }, free);
        harness.Step();
        // The result is dropped on purpose: the stamp test later expects the tap's sound alone,
        // without any from opening.
        Sounds();
        return panel;
    }
    void ToSticks(ShutampSelect& panel) {
        panel.OnButtonMode();
        // Long enough for the mode change to end; OnButtonMode is ignored while one is running.
        harness.Advance(0.4);
    }
    // Holds the pointer on the stick for the given time, then lets go.
    void Hold(CyalumeSelectItem& item, double seconds) {
        // Taken once before the press, so press and release land on the same point.
        const platform::Vec2 at = harness.CenterOf(*item.touchInput);
        harness.Press(at);
        harness.Advance(seconds);
        harness.Release(at);
    }

    std::vector<int> sent;
    std::vector<std::pair<int, bool>> switches;
    int shakes = 0;
};

// Three stamps fill slots 0 to 2, and the slots after them are hidden. The interval counts from
// the last stamp sent: an ignored tap neither sends nor restarts it.
TEST_F(ShutampSelectTest, StampsShowTheirSlotsAndGoOutAtMostOncePerInterval) {
    ShutampSelect* panel = Open({11, 12, 13}, {}, false);
    EXPECT_TRUE(panel->ShutampSelectItems[2]->ActiveSelf());
    EXPECT_FALSE(panel->ShutampSelectItems[3]->ActiveSelf());
    EXPECT_FALSE(panel->ShutampSelectItems[4]->ActiveSelf());

    TapButton(*panel->ShutampSelectItems[0], "button");
    EXPECT_EQ(Sounds(), std::vector<std::string>{"button"});
    harness.Advance(0.15);
    panel->ShutampSelectItems[1]->OnTap();  // within 0.3 s: ignored
    // The two waits make 0.35 s since the sent tap but 0.2 s since the ignored one, so 13 goes out
    // only if the ignored tap did not restart the wait.
    harness.Advance(0.2);
    TapButton(*panel->ShutampSelectItems[2], "button");
    EXPECT_EQ(sent, (std::vector<int>{11, 13}));
}

// The length of the hold decides: 0.5 s switches a stick, while 0.1 s waves it and needs it to be
// on. The order matters, since the same stick goes from off to on to off again.
TEST_F(ShutampSelectTest, GlowSticksSwitchOnALongPressAndWaveOnATap) {
    // Raised before Open so that the help is there to be seen once the sticks show.
    GameData::Instance().dispCyalumeHelp2 = true;
    ShutampSelect* panel = Open({11}, {{501, 1, 0}, {502, 0, 0}}, false);
    ToSticks(*panel);
    CyalumeSelectItem& first = *panel->CyalumeSelectItems[0];
    CyalumeSelectItem& empty = *panel->CyalumeSelectItems[1];
    EXPECT_EQ(first.text_count->GetText(), "x1");
    EXPECT_TRUE(panel->helpSyalume2->ActiveSelf());

    Hold(first, 0.1);  // a short tap on a stick that is off does nothing
    Hold(empty, 0.5);  // none owned and never used: cannot be pressed
    EXPECT_TRUE(switches.empty());
    EXPECT_EQ(shakes, 0);

    Hold(first, 0.5);
    // The pair is the stick's index in the row and its new state, not its id 501.
    EXPECT_EQ(switches, (std::vector<std::pair<int, bool>>{{0, true}}));
    EXPECT_EQ(first.text_count->GetText(), "使用中");
    EXPECT_FALSE(GameData::Instance().dispCyalumeHelp2);
    Hold(first, 0.1);
    EXPECT_EQ(shakes, 1);
    // Used once, it switches again whatever is left of it.
    first.UpdateCount(0);
    Hold(first, 0.5);
    EXPECT_EQ(switches.back(), (std::pair<int, bool>{0, false}));
}

// Switched on, the lit picture rises and stays; switched off, it fades and goes. A lit stick whose row comes
// back is lit at once.
TEST_F(ShutampSelectTest, TheLitPictureFollowsTheSwitch) {
    ShutampSelect* panel = Open({11}, {{504, 2, 0}}, false);
    ToSticks(*panel);
    CyalumeSelectItem& stick = *panel->CyalumeSelectItems[0];
    // Reads the animator anew at each call, so one lambda serves the checks before and after time
    // passes.
    const auto state = [&] { return stick.mainAnimator->GetCurrentAnimatorStateInfo().name; };
    EXPECT_FALSE(stick.cyalume_ef->ActiveSelf());
    Hold(stick, 0.4);
    // Right after the hold the rising state is still playing; 0.4 s later it has settled into
    // "on".
    EXPECT_EQ(state(), CyalumeSelectItem::kStateOn);
    EXPECT_TRUE(stick.cyalume_ef->ActiveSelf());
    harness.Advance(0.4);
    EXPECT_EQ(state(), "on");
    EXPECT_FLOAT_EQ(stick.cyalume_ef->GetColor().a, 1);

    // Goes back to the stamps and returns, which hides the stick's row and shows it again.
    panel->OnButtonMode();
    harness.Advance(0.4);
    ToSticks(*panel);
    // No time is advanced after the return beyond the mode change itself, and the state is already
    // the settled one.
    EXPECT_EQ(state(), "on");
    EXPECT_TRUE(stick.cyalume_ef->ActiveSelf());

    Hold(stick, 0.4);
    // The picture is still fading here, so its object may be checked as hidden only after the next
    // wait.
    EXPECT_EQ(state(), CyalumeSelectItem::kStateOff);
    harness.Advance(0.4);
    EXPECT_EQ(state(), "off");
    EXPECT_FALSE(stick.cyalume_ef->ActiveSelf());
}

// The last argument of Open makes the sticks free: a count of 0 shows as "Free" and the stick can
// still be switched.
TEST_F(ShutampSelectTest, SinglePlaySticksAreFreeAndTheModeChangeTakesItsTime) {
    GameData::Instance().dispCyalumeHelp1 = true;
    ShutampSelect* panel = Open({11}, {{503, 0, 0}}, true);
    EXPECT_TRUE(panel->helpSyalume1->ActiveSelf());
    panel->OnButtonMode();
    panel->OnButtonMode();  // still changing: ignored
    harness.Advance(0.4);
    // Had the second press counted, the panel would not have ended on the sticks.
    EXPECT_EQ(panel->mode, ShutampSelect::Mode::CYALUME);
    EXPECT_FALSE(panel->helpSyalume1->ActiveSelf());
    EXPECT_FALSE(GameData::Instance().dispCyalumeHelp1);
    CyalumeSelectItem& stick = *panel->CyalumeSelectItems[0];
    EXPECT_EQ(stick.text_count->GetText(), "Free");
    Hold(stick, 0.5);
    EXPECT_EQ(switches, (std::vector<std::pair<int, bool>>{{0, true}}));
    EXPECT_FALSE(panel->ShutampSelectItems[0]->ActiveSelf());
}

}  // namespace
}  // namespace morvane
