/*
 * Schedules notifications through the platform service and delivers the due ones by asking the
 * clock once per frame. Initialize must run before the first AddScheduledNotification, because it
 * fills the channelId that each notification carries. The initialized flag and channelId are
 * static, so they belong to the process and not to one instance.
 */
#include "ui/services/LocalNotification.h"

#include "platform/runtime/Runtime.h"
#include "platform/services/DeviceFacts.h"
#include "platform/services/LocalNotifications.h"

namespace morvane {

void LocalNotification::OnCreate() {
    MakePersistent();
}

void LocalNotification::OnFrame() {
    platform::LocalNotifications::Current().DeliverDue(GetRuntime()->GetClock().UnixMillis());
}

void LocalNotification::Initialize() {
    if (initialized) return;
    initialized = true;
    channelId = platform::DeviceFacts::ApplicationIdentifier;
    platform::LocalNotifications& service = platform::LocalNotifications::Current();
    service.RegisterChannel({channelId, kChannelName, kChannelName, kImportanceHigh});
    if (!service.HasPermission()) service.RequestPermission();
    AllClearNotification();
}

void LocalNotification::AllClearNotification() {
    platform::LocalNotifications::Current().CancelAll();
}

void LocalNotification::AddScheduledNotification(const std::string& title, const std::string& message,
                                                 int badgeCount, int elapsedSeconds, int /*notificationId*/) {
    platform::ScheduledNotification notification;
    notification.channelId = channelId;
    notification.title = title;
    notification.text = message;
    notification.smallIcon = kSmallIcon;
    notification.badgeNumber = badgeCount;
    // The seconds are widened to 64 bits before the multiplication: in a 32-bit int, 2,147,484
    // seconds (about 25 days) times 1000 would overflow.
    notification.fireTimeUnixMillis =
        GetRuntime()->GetClock().UnixMillis() + static_cast<int64_t>(elapsedSeconds) * 1000;
    platform::LocalNotifications::Current().Schedule(notification);
}

}  // namespace morvane
