#pragma once

#include <string>

#include "platform/runtime/SingleInstance.h"

namespace morvane {

// The reminders the home screen schedules, through the device's local notifications; it survives
// scene loads. Notifications go to one channel whose id is the application identifier. Main thread
// only.
class LocalNotification : public platform::SingleInstance<LocalNotification> {
public:
    static constexpr const char* kChannelName = "MorvaneLocalNotificationChannel";
    static constexpr int kImportanceHigh = 4;
    static constexpr const char* kSmallIcon = "notify_col";

    static inline bool initialized = false;
    static inline std::string channelId;

    using SingleInstance::SingleInstance;

    // Once per process: registers the channel, asks for the permission to post when it is not granted
    // and clears every notification.
    void Initialize();
    void AllClearNotification();
    // Fires elapsedSeconds from now with the badge number; the id is not used.
    void AddScheduledNotification(const std::string& title, const std::string& message, int badgeCount,
                                  int elapsedSeconds, int notificationId);

protected:
    void OnCreate() override;
    // Hands the notifications whose time has come to the desktop.
    void OnFrame() override;
};

}  // namespace morvane
