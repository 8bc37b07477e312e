/*
 * Tests the small device services by swapping the platform's notifications, vibration and address
 * opener for recorders, then comparing what each service passed on. The last test needs no
 * recorder and checks the scene tree instead. Each recorder is declared before the object that
 * installs it, so it is removed from the platform before it is destroyed.
 */
#include <gtest/gtest.h>

#include "platform/services/DeviceFacts.h"
#include "platform/services/LocalNotifications.h"
#include "platform/services/UrlOpener.h"
#include "platform/services/Vibration.h"
#include "platform/testing/Harness.h"
#include "ui/services/DebugMenu.h"
#include "ui/services/LocalNotification.h"
#include "ui/services/ReviewManager.h"
#include "ui/services/VibrationManager.h"

namespace morvane {
namespace {

TEST(LocalNotification, SetsUpOnceAndSchedulesOnItsChannel) {
    platform::testing::Harness harness;
    platform::RecordingNotifications recorder;
    platform::ScopedLocalNotifications install(recorder);
    auto* notifications = harness.Scene().AddChild<LocalNotification>();
    ASSERT_EQ(LocalNotification::Instance(), notifications);
    // The rejected object is still returned and can be asked for its state; it is only marked for
    // removal.
    EXPECT_EQ(harness.Scene().AddChild<LocalNotification>()->IsDestroying(), true);  // a second one goes

    notifications->Initialize();
    // The second call must add nothing: the channel, the permission request and the clearing of
    // old notifications below are each expected once.
    notifications->Initialize();
    ASSERT_EQ(recorder.channels.size(), 1u);
    EXPECT_EQ(recorder.channels[0].id, platform::DeviceFacts::ApplicationIdentifier);
    EXPECT_EQ(recorder.channels[0].name, "MorvaneLocalNotificationChannel");
    EXPECT_EQ(recorder.channels[0].description, "MorvaneLocalNotificationChannel");
    EXPECT_EQ(recorder.channels[0].importance, 4);
    EXPECT_EQ(recorder.permissionRequests, 1);
    EXPECT_EQ(recorder.cancelAllCount, 1);

    harness.Step(3);
    // Read with no step before the scheduling call, so the fire time can be compared exactly: a
    // delay of 3600 seconds is 3,600,000 milliseconds after now.
    const int64_t now = harness.GetClock().UnixMillis();
    notifications->AddScheduledNotification("title", "message", 3, 3600, 77);
    ASSERT_EQ(recorder.scheduled.size(), 1u);
    const auto& n = recorder.scheduled[0];
    EXPECT_EQ(n.fireTimeUnixMillis, now + 3600 * 1000);
    EXPECT_EQ(n.badgeNumber, 3);
    EXPECT_EQ(n.title, "title");
    EXPECT_EQ(n.text, "message");
    EXPECT_EQ(n.smallIcon, "notify_col");
    EXPECT_EQ(n.channelId, platform::DeviceFacts::ApplicationIdentifier);
    notifications->AllClearNotification();
    EXPECT_TRUE(recorder.scheduled.empty());
}

TEST(VibrationManager, VibratesOnlyWhereTheDeviceCan) {
    VibrationManager::Vibrate(VibrationManager::Type::Short);  // the desktop has none: nothing happens

    platform::RecordingVibration vibration;
    platform::Vibration::Install(&vibration);
    VibrationManager::Vibrate(VibrationManager::Type::Normal);
    VibrationManager::Vibrate(VibrationManager::Type::Short);
    VibrationManager::Vibrate(VibrationManager::Type::Middle);
    // 999 and 1000 lie on either side of a limit: the first is passed on as a duration, the second
    // is not among the recorded ones.
    VibrationManager::Vibrate(int64_t{999});
    VibrationManager::Vibrate(int64_t{1000});
    // Removed before the checks, because the recorder is local and the platform would otherwise
    // keep a pointer to it after the test.
    platform::Vibration::Install(nullptr);
    EXPECT_EQ(vibration.count, 2);
    EXPECT_EQ(vibration.durations, (std::vector<int64_t>{6, 12, 999}));
}

TEST(ReviewManager, OpensTheStorePageOfTheApplication) {
    platform::testing::Harness harness;
    platform::RecordingUrlOpener urls;
    platform::ScopedUrlOpener install(urls);
    auto* review = harness.Scene().AddChild<ReviewManager>();
    review->RequestReview();
    EXPECT_EQ(urls.opened, std::vector<std::string>{std::string("market://details?id=") +
                                                    platform::DeviceFacts::ApplicationIdentifier});
}

TEST(EditorOnly, DeveloperObjectsRemoveThemselvesAtCreation) {
    platform::testing::Harness harness;
    harness.Scene().AddChild<DebugMenu>("DebugMenu")->AddChild("Button");
    harness.Scene().AddChild<EditorOnly>("Gizmo");
    // Before the step the objects can still be found, but the child is already inactive through
    // its parent. The step then completes the removal.
    EXPECT_EQ(harness.Find("DebugMenu/Button")->ActiveInHierarchy(), false);
    harness.Step();
    EXPECT_EQ(harness.Find("DebugMenu"), nullptr);
    EXPECT_EQ(harness.Find("Gizmo"), nullptr);
}

}  // namespace
}  // namespace morvane
