/*
 * Checks which events, values and states an animator gives on a harness with a set frame rate. The
 * event tests share Fixture, whose handlers note each event and the state's time in fired; the
 * others build a small scene of their own. The harness's Advance takes seconds and Step takes
 * frames, so expected values follow from the frame length: at 2 fps one step covers half a second.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/anim/SelectableAnimation.h"
#include "platform/testing/Harness.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace platform {
namespace {

using testing::Harness;

struct Fired {
    std::string name;
    float normalizedTime;
    friend bool operator==(const Fired&, const Fired&) = default;
};

std::ostream& operator<<(std::ostream& os, const Fired& f) {
    return os << f.name << "@" << f.normalizedTime;
}

// An owner whose animator plays a one-second clip with events at 0, 0.25, 0.5 and at its end.
struct Fixture {
    // The handlers capture this, so a Fixture must stay where it was built. The clip moves the
    // owner from x 0 to 100 in one second, which makes x a hundred times the clip time.
    explicit Fixture(int fps, bool loop = false) : h(fps) {
        owner = h.Scene().AddChild<SceneObject>("Owner");
        animator = owner->AddChild<Animator>("Animator");
        auto clip = std::make_shared<AnimationClip>("Open", 1.0f, loop);
        clip->Position("", {{0, {0, 0, 0}}, {1, {100, 0, 0}}});
        for (const auto& [t, name] : std::vector<std::pair<float, std::string>>{
                 {0, "Start"}, {0.25f, "Quarter"}, {0.5f, "Half"}, {1, "End"}}) {
            clip->AddEvent(t, name);
            animator->SetEventHandler(name, [this](const AnimationEvent& e) {
                // The time noted is that of the step's end, not the event's own, since Advance
                // moves the state before it fires events.
                fired.push_back({e.function, animator->GetCurrentAnimatorStateInfo().normalizedTime});
            });
        }
        animator->AddState("Open", clip);
    }
    Harness h;
    SceneObject* owner;
    Animator* animator;
    std::vector<Fired> fired;
};

TEST(Animator, EventsFireOncePerPassAtTheirTime) {
    struct Case {
        int fps;
        std::vector<Fired> expected;  // with the state's normalised time when each fired
    };
    // At 30 fps frame 7 ends at 0.2333 and frame 8 at 0.2667, so the event at 0.25 is seen at 8 /
    // 30. At 2 fps the first step ends at 0.5 and takes three events with it.
    const Case cases[] = {
        {60, {{"Start", 1 / 60.0f}, {"Quarter", 0.25f}, {"Half", 0.5f}, {"End", 1}}},
        {30, {{"Start", 1 / 30.0f}, {"Quarter", 0.26666668f}, {"Half", 0.5f}, {"End", 1}}},
        // Frames that skip past events still fire each of them once, in order.
        {2, {{"Start", 0.5f}, {"Quarter", 0.5f}, {"Half", 0.5f}, {"End", 1}}},
        {1, {{"Start", 1}, {"Quarter", 1}, {"Half", 1}, {"End", 1}}},
    };
    for (const Case& c : cases) {
        Fixture f(c.fps);
        // Three times the clip's length, so an event fired again after the end would raise the
        // count.
        f.h.Advance(3);
        ASSERT_EQ(f.fired.size(), c.expected.size()) << c.fps << " fps";
        for (size_t i = 0; i < c.expected.size(); ++i) {
            EXPECT_EQ(f.fired[i].name, c.expected[i].name) << c.fps << " fps";
            EXPECT_NEAR(f.fired[i].normalizedTime, c.expected[i].normalizedTime, 1e-4)
                << c.fps << " fps " << i;
        }
        EXPECT_EQ(f.owner->LocalTransform().position.x, 100) << "holds its last values";
    }
}

TEST(Animator, LoopingClipsFireOnEveryPass) {
    Fixture f(60, true);
    f.h.Advance(2.0);
    std::vector<std::string> names;
    for (const Fired& e : f.fired) names.push_back(e.name);
    // The pass's end and the next pass's start are the same moment; both fire.
    EXPECT_EQ(names, (std::vector<std::string>{"Start", "Quarter", "Half", "End", "Start", "Quarter", "Half",
                                               "End", "Start"}));
    EXPECT_NEAR(f.animator->GetCurrentAnimatorStateInfo().normalizedTime, 2, 1e-4);
    f.fired.clear();
    // Starts at 2, where the start event has already fired and is left out. The time ends at 4.5,
    // which wraps to 0.5 and puts x at 50.
    f.animator->Advance(2.5f);       // one long stall covering two and a half passes
    EXPECT_EQ(f.fired.size(), 10u);  // 2.25 to 4.5: three of the third pass, four, three of the fifth
    EXPECT_NEAR(f.owner->LocalTransform().position.x, 50, 0.01);
}

TEST(Animator, ShownAgainRestartsAndDisabledKeepsItsState) {
    Fixture f(60);
    f.h.Advance(0.5);
    EXPECT_NEAR(f.animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.5f, 1e-4);
    f.animator->enabled = false;
    f.h.Advance(1);
    EXPECT_NEAR(f.animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.5f, 1e-4);
    EXPECT_NEAR(f.owner->LocalTransform().position.x, 50, 0.01);
    f.animator->enabled = true;
    f.owner->SetActive(false);
    f.h.Step(10);
    f.fired.clear();
    f.owner->SetActive(true);
    // Checked with no frame in between: showing the owner has already put the clip back to its
    // start.
    EXPECT_EQ(f.animator->GetCurrentAnimatorStateInfo().normalizedTime, 0);
    EXPECT_EQ(f.owner->LocalTransform().position.x, 0);
    f.h.Advance(1);
    // All four again, the one at 0 included, because a restart counts its own start as part of the
    // next step.
    EXPECT_EQ(f.fired.size(), 4u);
    EXPECT_EQ(f.fired.front().name, "Start");
}

TEST(Animator, KeepingItsStateItGoesOnWhenShownAgain) {
    Fixture f(60);
    f.animator->keepAnimatorStateOnDisable = true;
    f.h.Advance(0.5);
    f.owner->SetActive(false);
    f.h.Step(10);
    f.owner->SetActive(true);
    EXPECT_NEAR(f.animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.5f, 1e-4);
    // The event at 0.5 fired before the owner was hidden, so only End is still to come; a restart
    // would list the first three twice.
    f.h.Advance(1);
    std::vector<std::string> names;
    for (const Fired& e : f.fired) names.push_back(e.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Start", "Quarter", "Half", "End"}));
}

TEST(Animator, ParametersDriveTransitions) {
    Harness h;
    auto* owner = h.Scene().AddChild<SceneObject>("Owner");
    auto* animator = owner->AddChild<Animator>("Animator");
    for (const char* name : {"Idle", "Win", "Lose"})
        animator->AddState(name, std::make_shared<AnimationClip>(name, 0.5f));
    // The condition on go takes the default mode, If, which a set trigger meets. Both conditions
    // must hold, so result alone leaves Idle in place.
    animator->AddTransition({"Idle", "Win", {{"result", Animator::ConditionMode::Equals, 1}, {"go"}}});
    animator->AddTransition({"Idle", "Lose", {{"result", Animator::ConditionMode::Less, 0}, {"go"}}});
    animator->AddTransition({"Win", "Idle", {}, true, 1});  // back once the clip has ended
    h.Step(5);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().shortNameHash, Animator::StringToHash("Idle"));
    animator->SetInteger("result", 1);
    h.Step(5);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Idle")) << "the trigger is still missing";
    animator->SetTrigger("go");
    h.Step();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Win"));
    // Win starts at 0 in the step that takes the trigger, so half a second brings its 0.5 s clip
    // to normalised time 1, the exit time.
    h.Advance(0.5);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Idle"));
    // result is still 1 here, so only the spent trigger keeps the animator in Idle.
    h.Step(5);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Idle")) << "the trigger was spent";
    EXPECT_FALSE(animator->Play("Missing"));
    EXPECT_TRUE(animator->Play("Lose", 0.5f));
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.5f, 1e-6);
    // The right-hand number is the well-known CRC-32 check value for these nine digits.
    EXPECT_EQ(Animator::StringToHash("123456789"), static_cast<int>(0xCBF43926u));
}

TEST(Animator, TracksSetTheirNodes) {
    Harness h;
    auto* owner = h.Scene().AddChild<SceneObject>("Owner");
    auto* icon = owner->AddChild<SceneObject>("Panel")->AddChild<Image>("Icon");
    auto* glow = owner->AddChild<SceneObject>("Glow");
    auto* animator = owner->AddChild<Animator>("Animator");
    auto a = std::make_shared<Sprite>();
    auto b = std::make_shared<Sprite>();
    auto clip = std::make_shared<AnimationClip>("Flash", 1.0f);
    // The last track names no node, so its setter must never be called, while the other tracks
    // still work.
    clip->Alpha("Panel/Icon", {{0, 0}, {1, 1}})
        .SpriteTrack("Panel/Icon", {{0, a}, {0.5f, b}})
        .Active("Glow", {{0, false}, {0.75f, true}})
        .Scale("", {{0, {1, 1, 1}}, {0.5f, {2, 2, 1}}})
        .Value("Missing", {{0, 0}, {1, 1}}, [](SceneObject&, float) { FAIL() << "no such node"; });
    animator->AddState("Flash", clip);
    const struct {
        double at;
        float alpha;
        const Sprite* sprite;
        bool glowing;
        float scale;
    } steps[] = {
        {0.25, 0.25f, a.get(), false, 1.5f}, {0.5, 0.5f, b.get(), false, 2}, {0.75, 0.75f, b.get(), true, 2}};
    double done = 0;
    for (const auto& s : steps) {
        // Advance is relative, so each row moves on only by the gap from the last one. Scale has
        // its last key at 0.5: it is 1.5 halfway there at 0.25 and stays 2 at 0.75.
        h.Advance(s.at - done);
        done = s.at;
        EXPECT_NEAR(icon->GetColor().a, s.alpha, 1e-3) << s.at;
        EXPECT_EQ(icon->GetSprite().get(), s.sprite) << s.at;
        EXPECT_EQ(glow->ActiveSelf(), s.glowing) << s.at;
        EXPECT_NEAR(owner->LocalTransform().scale.x, s.scale, 1e-3) << s.at;
    }
}

TEST(Animator, AHandlerThatChangesTheStateStopsTheRestOfThePass) {
    Fixture f(2);
    f.animator->AddState("Other", std::make_shared<AnimationClip>("Other", 1.0f));
    // Replaces the fixture's handler. The first step covers 0 to 0.5, so Half is due too, but Play
    // raises the animator's serial and the rest of the step's events are dropped.
    f.animator->SetEventHandler("Quarter", [&](const AnimationEvent&) {
        f.fired.push_back({"Quarter", 0});
        f.animator->Play("Other");
    });
    f.h.Step();
    EXPECT_EQ(f.fired, (std::vector<Fired>{{"Start", 0.5f}, {"Quarter", 0}}));
    EXPECT_TRUE(f.animator->GetCurrentAnimatorStateInfo().IsName("Other"));
}

TEST(Animator, FollowsAButtonState) {
    testing::Harness h;
    auto* button = h.Scene().AddChild<Button>("Button");
    auto* animator = button->AddChild<Animator>("Animator");
    for (const char* name : {"Normal", "Disabled"})
        animator->AddState(name, std::make_shared<AnimationClip>(name, 0.2f));
    FollowSelectableStates(*button, *animator);
    h.Step();
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().shortNameHash, Animator::StringToHash("Normal"));
    // Only the button changes here; the test never tells the animator, which must be in the
    // matching state after one frame.
    button->SetInteractable(false);
    h.Step();
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().shortNameHash, Animator::StringToHash("Disabled"));
    button->SetInteractable(true);
    h.Step();
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().shortNameHash, Animator::StringToHash("Normal"));
}

}  // namespace
}  // namespace platform
