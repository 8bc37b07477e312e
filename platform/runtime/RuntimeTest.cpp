/*
 * Checks the runtime by what it does to real objects: hook order, deferred destruction,
 * visibility, routines, delayed calls, scene loads, templates and worker threads, with a few
 * checks of random numbers and calendar time. The hook tests let recording objects append to a
 * shared log, run frames, then take the log and compare it with the exact list expected. The
 * routine tests mainly use a plain counter that is read between frames. One harness step moves
 * frame time on by 1/60 s, so waits come out as whole numbers of frames.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/runtime/MainThread.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/SingleInstance.h"
#include "platform/testing/Harness.h"

namespace platform {
namespace {

using Log = std::vector<std::string>;

// Records every hook it receives as "<name>.<hook>".
class Recorder : public SceneObject {
public:
    Recorder(std::string name, Log* log) : SceneObject(std::move(name)), log_(log) {}

    std::function<void(Recorder&)> onFrame;

protected:
    void OnCreate() override { Note("create"); }
    void OnFirstFrame() override { Note("first"); }
    void OnFrame() override {
        Note("frame");
        if (onFrame) onFrame(*this);
    }
    void OnLateFrame() override { Note("late"); }
    void OnShown() override { Note("shown"); }
    void OnHidden() override { Note("hidden"); }
    void OnDestroyed() override { Note("destroyed"); }
    void OnAppPause(bool paused) override { Note(paused ? "pause" : "resume"); }

private:
    void Note(const char* hook) { log_->push_back(Name() + "." + hook); }
    // Not owned, and written to as late as OnDestroyed, so the log must outlive the object.
    Log* log_;
};

// Empties the log as it reads it, so the next comparison sees only what happened since. Called
// with the result ignored, it drops the entries left by the setup.
Log Take(Log& log) {
    Log out;
    out.swap(log);
    return out;
}

TEST(Runtime, FrameOrderIsFixed) {
    Log log;  // outlives the harness, whose shutdown still logs
    testing::Harness h;
    auto* persistent = h.Scene().AddChild<Recorder>("p", &log);
    persistent->MakePersistent();
    auto* a = h.Scene().AddChild<Recorder>("a", &log);
    a->AddChild<Recorder>("a1", &log);
    h.Scene().AddChild<Recorder>("b", &log);
    // MakePersistent adds no hidden or shown entry, because p moves between two active parents and
    // its own activity does not change.
    EXPECT_EQ(Take(log), (Log{"p.create", "p.shown", "a.create", "a.shown", "a1.create", "a1.shown",
                              "b.create", "b.shown"}));

    PostToMain([&] { log.push_back("posted"); });
    // The log is passed as an argument because a coroutine keeps its own copy of its parameters,
    // whereas captures live in the lambda object, which is gone after this statement.
    a->StartRoutine([](Log* l) -> Routine {
        co_await NextFrame();
        l->push_back("routine");
    }(&log));
    h.Step();
    EXPECT_EQ(Take(log), (Log{"posted", "p.first", "a.first", "a1.first", "b.first", "p.frame", "a.frame",
                              "a1.frame", "b.frame", "routine", "p.late", "a.late", "a1.late", "b.late"}));
}

TEST(Runtime, ObjectsCreatedDuringAFrameStartNextFrame) {
    Log log;  // outlives the harness, whose shutdown still logs
    testing::Harness h;
    auto* a = h.Scene().AddChild<Recorder>("a", &log);
    h.Step();
    a->onFrame = [&](Recorder& self) {
        self.AddChild<Recorder>("n", &log);
        self.onFrame = nullptr;
    };
    Take(log);
    h.Step();
    // n is created and shown at once but gets no late hook in this frame, even though it was added
    // before the late pass.
    EXPECT_EQ(Take(log), (Log{"a.frame", "n.create", "n.shown", "a.late"}));
    h.Step();
    EXPECT_EQ(Take(log), (Log{"n.first", "a.frame", "n.frame", "a.late", "n.late"}));
}

TEST(Runtime, DestroyIsDeferredAndRunsOnce) {
    Log log;  // outlives the harness, whose shutdown still logs
    testing::Harness h;
    auto* a = h.Scene().AddChild<Recorder>("a", &log);
    a->AddChild<Recorder>("c1", &log);
    a->AddChild<Recorder>("c2", &log);
    h.Step();
    Ref<Recorder> ref(a);
    a->onFrame = [&](Recorder& self) {
        Destroy(&self);
        Destroy(&self);               // a second call changes nothing
        EXPECT_EQ(self.Name(), "a");  // still readable until the end of the frame
    };
    Take(log);
    h.Step();
    EXPECT_FALSE(ref);
    // Once a has marked itself, its children get no frame hook and a gets no late hook. Only the
    // teardown follows, with each child ahead of its parent.
    EXPECT_EQ(Take(log), (Log{"a.frame", "c2.hidden", "c2.destroyed", "c1.hidden", "c1.destroyed", "a.hidden",
                              "a.destroyed"}));
    EXPECT_EQ(h.Scene().ChildCount(), 0u);
}

TEST(Runtime, VisibilityFollowsTheTree) {
    Log log;  // outlives the harness, whose shutdown still logs
    testing::Harness h;
    auto* a = h.Scene().AddChild<Recorder>("a", &log);
    auto* b = h.Scene().AddChild<Recorder>("b", &log);
    auto* c = a->AddChild<Recorder>("c", &log);
    h.Step();
    Take(log);

    a->SetActive(false);
    EXPECT_FALSE(c->ActiveInHierarchy());
    EXPECT_TRUE(c->ActiveSelf());
    EXPECT_EQ(Take(log), (Log{"a.hidden", "c.hidden"}));
    h.Step();
    EXPECT_EQ(Take(log), (Log{"b.frame", "b.late"}));

    // Re-parented under an active node: shown again; OnFirstFrame does not run twice.
    c->SetParent(b);
    EXPECT_EQ(Take(log), (Log{"c.shown"}));
    h.Step();
    EXPECT_EQ(Take(log), (Log{"b.frame", "c.frame", "b.late", "c.late"}));

    // An object hidden before its first frame gets OnFirstFrame once it is shown.
    auto* d = a->AddChild<Recorder>("d", &log);
    // d is created although its parent is hidden, but it gets no shown hook, and its first-frame
    // hook has to wait.
    EXPECT_EQ(Take(log), (Log{"d.create"}));
    h.Step();
    Take(log);
    d->SetParent(b);
    h.Step();
    EXPECT_EQ(Take(log),
              (Log{"d.shown", "d.first", "b.frame", "c.frame", "d.frame", "b.late", "c.late", "d.late"}));

    EXPECT_FALSE(b->SetParent(c));  // no cycles
}

TEST(Runtime, AppPauseReachesActiveObjects) {
    Log log;  // outlives the harness, whose shutdown still logs
    testing::Harness h;
    h.Scene().AddChild<Recorder>("a", &log);
    h.Scene().AddChild<Recorder>("b", &log)->SetActive(false);
    h.Step();
    Take(log);
    h.GetRuntime().PostAppPause(true);
    h.Step();
    EXPECT_EQ(Take(log), (Log{"a.pause", "a.frame", "a.late"}));
}

struct RoutineCase {
    const char* name;
    std::function<Routine(int*)> body;
    std::vector<int> expectedAfterFrames;  // the counter after each frame, frame 0 = right after start
};

Routine Waits(int* n, float seconds) {
    ++*n;
    co_await Wait(seconds);
    ++*n;
}

Routine Child(int* n) {
    ++*n;
    co_await NextFrame();
    ++*n;
}

// Traced from 0: the first child makes 1; in frame 1 it ends at 2, the parent adds 10 and the
// second child starts, giving 13; in frame 2 that child ends at 14.
Routine Parent(int* n) {
    co_await Child(n);
    *n += 10;  // continues in the same step in which the child ends
    co_await Child(n);
}

TEST(Routine, StepsFollowTheirWaits) {
    // A frame is 1/60 s, so 0.05 s spans three frames, and 5 s outlasts the frames listed.
    const RoutineCase cases[] = {
        {"first step at once", [](int* n) { return Waits(n, 5); }, {1, 1, 1}},
        {"wait 0 resumes next frame", [](int* n) { return Waits(n, 0); }, {1, 2, 2}},
        {"one frame of time", [](int* n) { return Waits(n, 1.0f / 60); }, {1, 2, 2}},
        {"three frames of time", [](int* n) { return Waits(n, 0.05f); }, {1, 1, 1, 2}},
        {"nested routines", [](int* n) { return Parent(n); }, {1, 13, 14}},
        {"until",
         [](int* n) -> Routine {
             // The condition holds from the start, yet n is still 0 after the first step: Until
             // suspends regardless, and the routine goes on in the next frame.
             co_await Until([n] { return *n >= 0; });
             *n = 7;
         },
         {0, 7}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing::Harness h;
        auto* obj = h.Scene().AddChild<SceneObject>("o");
        int n = 0;
        obj->StartRoutine(c.body(&n));
        std::vector<int> seen{n};
        for (size_t i = 1; i < c.expectedAfterFrames.size(); ++i) {
            h.Step();
            seen.push_back(n);
        }
        EXPECT_EQ(seen, c.expectedAfterFrames);
    }
}

TEST(Routine, OneSecondIsSixtyFrames) {
    testing::Harness h;
    auto* obj = h.Scene().AddChild<SceneObject>("o");
    int n = 0;
    obj->StartRoutine(Waits(&n, 1.0f));
    // After 59 frames the time is 59/60 s, just short of the wait; the next frame reaches 60/60.
    h.Step(59);
    EXPECT_EQ(n, 1);
    h.Step();
    EXPECT_EQ(n, 2);
}

TEST(Routine, WaitStartedMidFrameCountsFromThatFrame) {
    Log log;  // outlives the harness, whose shutdown still logs
    testing::Harness h;
    auto* a = h.Scene().AddChild<Recorder>("a", &log);
    int n = 0;
    a->onFrame = [&](Recorder& self) {
        self.StartRoutine(Waits(&n, 2.0f / 60));
        self.onFrame = nullptr;
    };
    // The routine starts in frame 1 at time 1/60 and is due at 3/60. Frame 2 reaches only 2/60, so
    // the second count comes in frame 3.
    h.Step();
    EXPECT_EQ(n, 1);
    h.Step();
    EXPECT_EQ(n, 1);
    h.Step();
    EXPECT_EQ(n, 2);
}

TEST(Routine, StopsWhenHiddenAndResumesWhenStartedAgain) {
    testing::Harness h;
    auto* obj = h.Scene().AddChild<SceneObject>("o");
    int n = 0;
    auto counter = [](int* n) -> Routine {
        for (;;) {
            ++*n;
            co_await Wait(10);
        }
    };
    // The handle keeps the suspended coroutine alive after its owner lets go of it, which is what
    // makes the later restart possible.
    Routine kept = obj->StartRoutine(counter(&n));
    EXPECT_EQ(n, 1);
    obj->SetActive(false);
    EXPECT_FALSE(kept.Running());
    h.Advance(20);
    EXPECT_EQ(n, 1);
    obj->SetActive(true);
    obj->StartRoutine(kept);  // its next step runs at once, without waiting out the 10 s
    EXPECT_EQ(n, 2);
    h.Advance(10);
    EXPECT_EQ(n, 3);
    obj->StopRoutine(kept);
    h.Advance(20);
    EXPECT_EQ(n, 3);
}

TEST(Routine, StopsWhenOwnerIsDestroyed) {
    testing::Harness h;
    auto* obj = h.Scene().AddChild<SceneObject>("o");
    int n = 0;
    obj->StartRoutine(Waits(&n, 0));
    // Wait(0) would be due in the routine step of the next frame, which comes before the deferred
    // destroys. n staying at 1 shows that marking the owner is enough to stop it.
    Destroy(obj);
    h.Step(3);
    EXPECT_EQ(n, 1);
}

TEST(Routine, RealtimeWaitFollowsTheRealClock) {
    testing::Harness h;
    auto* obj = h.Scene().AddChild<SceneObject>("o");
    int n = 0;
    obj->StartRoutine([](int* n) -> Routine {
        co_await WaitRealtime(5);
        *n = 1;
    }(&n));
    // The real clock jumps by 5 s with no frame in between, so a single step is enough to end the
    // wait.
    h.GetClock().AdvanceRealTime(5);
    h.Step();
    EXPECT_EQ(n, 1);
}

TEST(Routine, AThrowingRoutineIsReportedWithItsName) {
    Runtime runtime(std::make_unique<ManualClock>());
    std::vector<std::string> faults;
    // Replaces the default handler, which aborts the process, so that the message can be examined
    // and the frame can finish.
    runtime.SetFaultHandler([&](const std::string& m) { faults.push_back(m); });
    auto* obj = runtime.SceneRoot().AddChild<SceneObject>("owner");
    Routine r = obj->StartRoutine([]() -> Routine {
        co_await NextFrame();
        throw std::runtime_error("boom");
    }()
                                              .Named("Explode"));
    runtime.Frame();
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("Explode"), std::string::npos);
    EXPECT_NE(faults[0].find("owner"), std::string::npos);
    EXPECT_NE(faults[0].find("boom"), std::string::npos);
    EXPECT_FALSE(r.Running());
}

TEST(Runtime, InvokeRunsOnceUnlessCancelled) {
    testing::Harness h;
    auto* obj = h.Scene().AddChild<SceneObject>("o");
    int a = 0, b = 0;
    obj->Invoke([&] { ++a; }, 0.5f, "a");
    obj->Invoke([&] { ++b; }, 0.5f, "b");
    obj->CancelInvoke("b");
    EXPECT_TRUE(obj->IsInvoking("a"));
    // The delay of 0.5 s is used up here; the further second shows that the call is not repeated.
    h.Advance(0.5);
    h.Advance(1);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
}

TEST(Runtime, SceneLoadKeepsPersistentObjects) {
    Log log;  // outlives the harness, whose shutdown still logs
    testing::Harness h;
    h.GetRuntime().RegisterScene("menu", [&](SceneObject& root) { root.AddChild<Recorder>("menu", &log); });
    auto* keep = h.Scene().AddChild<Recorder>("keep", &log);
    keep->MakePersistent();
    Ref<Recorder> gone(h.Scene().AddChild<Recorder>("gone", &log));
    EXPECT_FALSE(h.GetRuntime().LoadScene("nowhere"));
    // This only accepts the request; the old scene stays in place until the end of the frame
    // stepped below.
    ASSERT_TRUE(h.GetRuntime().LoadScene("menu"));
    h.Step();
    EXPECT_FALSE(gone);
    EXPECT_EQ(h.GetRuntime().CurrentScene(), "menu");
    EXPECT_NE(h.Find("keep"), nullptr);
    EXPECT_NE(h.Find<Recorder>("menu"), nullptr);
    EXPECT_TRUE(keep->IsPersistent());
}

// Destroys another object from its own OnDestroyed.
class Dragger : public SceneObject {
public:
    using SceneObject::SceneObject;
    SceneObject* other = nullptr;

protected:
    void OnDestroyed() override { Destroy(other); }
};

TEST(Runtime, DestroyFromOnDestroyedDuringASceneLoad) {
    testing::Harness h;
    h.GetRuntime().RegisterScene("next", [](SceneObject&) {});
    auto* b = h.Scene().AddChild<SceneObject>("b");
    h.Scene().AddChild<Dragger>("k")->other = b;  // destroyed first by the load, and queues b
    h.GetRuntime().LoadScene("next");
    // The load in the first frame frees b after k has queued it. The second frame flushes the
    // queue and must cope with an entry whose object is gone.
    h.Step(2);
    EXPECT_EQ(h.Scene().ChildCount(), 0u);
}

class Service : public SingleInstance<Service> {
public:
    using SingleInstance::SingleInstance;
    int created = 0;

protected:
    void OnCreate() override { ++created; }
};

TEST(Runtime, ASecondSingleInstanceDestroysItself) {
    testing::Harness h;
    EXPECT_EQ(Service::Instance(), nullptr);
    auto* first = h.Scene().AddChild<Service>("first");
    auto* second = h.Scene().AddChild<Service>("second");
    EXPECT_EQ(Service::Instance(), first);
    // The rejected object skipped OnCreate. It can still be read here because its destruction
    // waits for the end of the frame.
    EXPECT_EQ(second->created, 0);
    h.Step();
    EXPECT_EQ(h.Scene().ChildCount(), 1u);
    Destroy(first);
    h.Step();
    EXPECT_EQ(Service::Instance(), nullptr);
}

class Panel : public SceneObject {
public:
    using SceneObject::SceneObject;
    bool sawChild = false;

protected:
    // Find looks among the children, so this is true only if OnCreate waited until the builder had
    // added OK.
    void OnCreate() override { sawChild = Find("OK") != nullptr; }
};

TEST(Runtime, InstantiateBuildsTheWholeSubtreeFirst) {
    testing::Harness h;
    Transform t;
    t.position = {1, 2, 3};
    t.scale = {2, 2, 2};
    Template tmpl(
        [](SceneObject& parent) -> SceneObject* {
            auto* panel = parent.AddChild<Panel>("Panel");
            panel->AddChild<SceneObject>("OK");
            return panel;
        },
        t);
    auto* panel = Instantiate<Panel>(tmpl, &h.Scene());
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->sawChild);
    EXPECT_EQ(panel->LocalTransform(), t);
    EXPECT_EQ(Instantiate(Template(), &h.Scene()), nullptr);
    EXPECT_EQ(Instantiate<Recorder>(tmpl, &h.Scene()), nullptr);  // wrong type leaves nothing behind
    // The wrongly typed panel is only marked until a frame runs, so the child count needs this
    // step to drop from 2 to 1.
    h.Step();
    EXPECT_EQ(h.Scene().ChildCount(), 1u);
    EXPECT_FALSE(h.GetRuntime().Templates().Find("missing").Valid());
}

TEST(Runtime, WorkersPostBackToTheMainThread) {
    testing::Harness h;
    // Atomic because several workers may add at once; delivered can be a plain int, as the posted
    // calls run on the main thread.
    std::atomic<int> computed{0};
    int delivered = 0;
    for (int i = 1; i <= 8; ++i) {
        RunOnWorker([&, i] {
            computed += i;
            PostToMain([&] { ++delivered; });
        });
    }
    EXPECT_TRUE(h.StepUntil([&] { return delivered == 8; }));
    // 1 + 2 + ... + 8 = 36. Each worker adds before it posts, so eight deliveries mean that all
    // the additions are done.
    EXPECT_EQ(computed.load(), 36);
}

// Awaiting the outside, frames run but take no time, however many pass before the answer comes.
TEST(Runtime, AwaitingTheOutsideStepsFramesThatTakeNoTime) {
    testing::Harness h;
    // Counted on the main thread and read by the worker, hence atomic; answered is touched on the
    // main thread alone.
    std::atomic<int> frames{0};
    h.GetRuntime().AddStageHook(Runtime::Stage::Events, [&] { ++frames; });
    bool answered = false;
    RunOnWorker([&] {
        while (frames < 200) std::this_thread::yield();
        PostToMain([&] { answered = true; });
    });
    ASSERT_TRUE(h.AwaitOutside([&] { return answered; }));
    EXPECT_GE(frames, 200);
    EXPECT_EQ(h.GetRuntime().TimeD(), 0);
    EXPECT_EQ(h.GetClock().RealTime(), 0);
    h.Step();
    EXPECT_DOUBLE_EQ(h.GetRuntime().TimeD(), 1.0 / 60);
}

TEST(Random, SeedReplaysAndRangesHold) {
    Random a(42), b(42);
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 2000; ++i) {
        const int x = a.Range(3, 7);
        EXPECT_EQ(x, b.Range(3, 7));
        EXPECT_GE(x, 3);
        EXPECT_LT(x, 7);
        sawLow |= x == 3;
        sawHigh |= x == 6;
        const float f = a.Range(0.5f, 1.5f);
        // Drawn and dropped to keep b's sequence level with a's; without it the next integers
        // would no longer match.
        b.Range(0.5f, 1.5f);
        EXPECT_GE(f, 0.5f);
        EXPECT_LE(f, 1.5f);
    }
    EXPECT_TRUE(sawLow && sawHigh);
    EXPECT_EQ(a.Range(5, 5), 5);
}

TEST(Clock, CalendarFromUnixTime) {
    struct Case {
        int64_t ms;
        int y, mo, d, h, mi, s, dow;
    };
    // Weekdays count from Sunday as 0, so the first day of Unix time, a Thursday, gives 4. The
    // second case is a leap day in a century year. The third is the last millisecond of a year,
    // whose 999 ms must not round up into the next.
    const Case cases[] = {
        {0, 1970, 1, 1, 0, 0, 0, 4},
        {951782400000, 2000, 2, 29, 0, 0, 0, 2},
        {1798761599999, 2026, 12, 31, 23, 59, 59, 4},
    };
    for (const auto& c : cases) {
        const WallTime w = WallTimeFromUnixMillis(c.ms);
        EXPECT_EQ((std::vector<int>{w.year, w.month, w.day, w.hour, w.minute, w.second, w.dayOfWeek}),
                  (std::vector<int>{c.y, c.mo, c.d, c.h, c.mi, c.s, c.dow}))
            << c.ms;
    }
}

}  // namespace
}  // namespace platform
