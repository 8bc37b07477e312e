/*
 * Checks the desktop notification queue with times the test supplies: DeliverDue takes the current
 * time as an argument, so the test need not wait for a fire time to come round. WaitIdle runs
 * before the deliveries are read.
 */
#include "platform/services/LocalNotifications.h"

#include <gtest/gtest.h>

#include "platform/storage/ScopedEnv.h"

namespace platform {
namespace {

ScheduledNotification At(const char* title, int64_t when) {
    ScheduledNotification n;
    n.channelId = "channel";
    n.title = title;
    n.text = "text";
    n.fireTimeUnixMillis = when;
    return n;
}

// No session bus here: nothing is started, the due notification is recorded as not shown, and
// scheduling still succeeds.
TEST(DesktopNotifications, KeepsNotificationsUntilTheirTimeAndRecordsThemWithoutABus) {
    ScopedEnv noBus("DBUS_SESSION_BUS_ADDRESS", nullptr);
    DesktopNotifications desktop;
    EXPECT_TRUE(desktop.HasPermission());
    EXPECT_TRUE(desktop.Schedule(At("soon", 1000)));
    EXPECT_TRUE(desktop.Schedule(At("later", 1000 + 3600 * 1000)));
    // One millisecond early nothing is due, while 1000 itself is: the fire time counts as due.
    desktop.DeliverDue(999);
    EXPECT_EQ(desktop.PendingCount(), 2u);

    desktop.DeliverDue(1000);
    desktop.WaitIdle();
    EXPECT_EQ(desktop.PendingCount(), 1u);
    const auto deliveries = desktop.Deliveries();
    ASSERT_EQ(deliveries.size(), 1u);
    EXPECT_EQ(deliveries[0].notification.title, "soon");
    EXPECT_FALSE(deliveries[0].shown);

    // The delivery already recorded survives the cancel, and the later notification adds no second
    // one.
    desktop.CancelAll();
    desktop.DeliverDue(1000 + 3600 * 1000);
    desktop.WaitIdle();
    EXPECT_EQ(desktop.Deliveries().size(), 1u);
}

}  // namespace
}  // namespace platform
