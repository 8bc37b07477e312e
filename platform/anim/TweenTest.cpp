/*
 * Runs tweens and particles on a harness that steps whole frames, and compares the results with
 * values worked out from frame rate and duration. The tween tests cover the completion frame,
 * killing, delays, hidden owners and the return to the starting pose; the particle test follows
 * the live count through playing and stopping.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/anim/ParticleSystem.h"
#include "platform/anim/Tween.h"
#include "platform/testing/Harness.h"
#include "platform/ui/Image.h"

namespace platform {
namespace {

using testing::Harness;

TEST(Tween, CompletesOnTimeAtEveryFrameRate) {
    struct Case {
        int fps;
        float duration;
        unsigned long long frames;
    };
    // The expected frame is fps times duration, such as 60 * 0.25 = 15. A zero duration still
    // needs one frame, because completion happens in Advance and not at creation.
    const Case cases[] = {{30, 1, 30},     {60, 1, 60},     {120, 1, 120}, {30, 0.5f, 15},
                          {60, 0.25f, 15}, {120, 0.1f, 12}, {60, 0, 1}};
    for (const Case& c : cases) {
        Harness h(c.fps);
        auto* node = h.Scene().AddChild<SceneObject>("Node");
        float value = -1;
        unsigned long long completedAt = 0;
        int completions = 0;
        Tween::Value(*node, 10, 20, c.duration, [&](float v) { value = v; })
            ->SetEase(Ease::InOutQuad)
            ->OnComplete([&] {
                ++completions;
                completedAt = h.GetRuntime().FrameCount();
            });
        // Stops one frame early to show that the tween doesn't complete too soon. For the zero
        // duration this is no step at all, so the setter hasn't run and the value check is
        // skipped.
        h.Step(static_cast<int>(c.frames) - 1);
        EXPECT_EQ(completions, 0) << c.fps << " fps, " << c.duration << " s";
        if (c.frames > 1) {
            EXPECT_LT(value, 20) << c.fps;
        }
        // Runs well past the end, so a repeated completion callback would show up in the count.
        h.Step(static_cast<int>(c.frames) + 5);
        EXPECT_EQ(completions, 1) << c.fps << " fps, " << c.duration << " s";
        EXPECT_EQ(completedAt, c.frames) << c.fps << " fps, " << c.duration << " s";
        EXPECT_EQ(value, 20);
        EXPECT_EQ(node->ChildCount(), 0u) << "a finished tween removes itself";
    }
}

TEST(Tween, KillDelayAndHiddenOwners) {
    Harness h;
    auto* node = h.Scene().AddChild<SceneObject>("Node");
    int done = 0;
    auto* move = Tween::Move(*node, {100, 0, 0}, 1)->SetEase(Ease::Linear)->OnComplete([&] { ++done; });
    // Half of the one second duration, so the linear move is at 50 of 100.
    h.Step(30);
    EXPECT_NEAR(node->LocalTransform().position.x, 50, 0.01);
    move->Kill();
    h.Step(60);
    EXPECT_EQ(done, 0);
    EXPECT_NEAR(node->LocalTransform().position.x, 50, 0.01);

    // Finishing through Kill is immediate: the callback count and the end scale are checked
    // without stepping a frame.
    Tween::ScaleTo(*node, {3, 3, 3}, 1)->OnComplete([&] { ++done; })->Kill(true);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(node->LocalTransform().scale.x, 3);

    auto* image = h.Scene().AddChild<Image>("Image");
    Tween::Fade(*image, 0, 1)->SetDelay(0.5f)->SetEase(Ease::Linear);
    // These 30 frames use up just the 0.5 s delay, so the fade has yet to change the alpha.
    h.Step(30);
    EXPECT_EQ(image->GetColor().a, 1) << "still waiting";
    image->SetActive(false);  // a hidden owner pauses its tweens
    // Two seconds hidden is longer than the whole fade; if its clock kept running, alpha would be
    // 0 and not near 0.5 after the next 30 frames.
    h.Step(120);
    image->SetActive(true);
    h.Step(30);
    EXPECT_NEAR(image->GetColor().a, 0.5f, 0.02);
}

TEST(Tween, PunchAndShakeEndWhereTheyStarted) {
    Harness h;
    auto* node = h.Scene().AddChild<SceneObject>("Node");
    node->SetLocalPosition({5, 6, 7});
    Tween::PunchScale(*node, {0.5f, 0.5f, 0}, 0.6f);
    Tween::ShakePosition(*node, 0.6f, {10, 10, 0});
    float biggest = 1;
    bool moved = false;
    // 36 frames are 0.6 s, the length of both tweens. They can share the node because one writes
    // the scale and the other the position.
    for (int i = 0; i < 36; ++i) {
        h.Step();
        biggest = std::max(biggest, node->LocalTransform().scale.x);
        moved = moved || node->LocalTransform().position.x != 5;
        EXPECT_LE(std::abs(node->LocalTransform().position.x - 5), 10.0f);
    }
    EXPECT_GT(biggest, 1.2f);
    EXPECT_TRUE(moved);
    EXPECT_EQ(node->LocalTransform().scale, (Vec3{1, 1, 1}));
    EXPECT_EQ(node->LocalTransform().position, (Vec3{5, 6, 7}));
}

TEST(Particles, PlayAndStop) {
    Harness h;
    auto* fx = h.Scene().AddChild<ParticleSystem>("Trail");
    fx->playOnAwake = false;
    fx->emissionRate = 30;
    fx->startLifetime = 0.5f;
    h.Step(30);
    EXPECT_FALSE(fx->IsAlive());
    fx->Play();
    // 10 frames at 30 particles a second make 5; the tolerance of 1 allows for rounding in the
    // emission debt.
    h.Step(10);
    EXPECT_NEAR(static_cast<double>(fx->Particles().size()), 5, 1);
    // By now particles expire as fast as they appear, so the count settles at 30 * 0.5 = 15.
    h.Step(50);
    EXPECT_NEAR(static_cast<double>(fx->Particles().size()), 15, 1) << "half a second of particles at a time";
    fx->Stop();
    EXPECT_TRUE(fx->IsAlive());
    // The youngest particle has at most its full 0.5 s left, so this empties the system.
    h.Advance(0.5);
    EXPECT_FALSE(fx->IsAlive());
    // An earlier Stop blocks only the automatic start on the first frame, not an explicit Play.
    fx->Play();
    h.Step(6);
    fx->Stop(true);
    EXPECT_FALSE(fx->IsAlive());
}

}  // namespace
}  // namespace platform
