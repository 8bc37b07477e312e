#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace platform {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 3;  // 4 high
};

struct ScheduledNotification {
    std::string channelId;
    std::string title;
    std::string text;
    std::string smallIcon;
    int badgeNumber = 0;
    // When it is to be shown, in Unix milliseconds (UTC).
    int64_t fireTimeUnixMillis = 0;
};

// The device's local notifications: channels, the permission to post, notifications scheduled for a
// time, cancelling all of them. The program uses the installed service (the desktop form unless
// another was installed); tests install a recorder. Main thread only.
class LocalNotifications {
public:
    virtual ~LocalNotifications() = default;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual bool HasPermission() const = 0;
    // Asks the user; the answer is not reported back.
    virtual void RequestPermission() = 0;
    // False when the notification was refused.
    virtual bool Schedule(const ScheduledNotification& notification) = 0;
    // Cancels every scheduled notification and removes every shown one.
    virtual void CancelAll() = 0;
    // Shows the scheduled notifications whose time has come; the program calls it once per frame (a
    // phone's system does this itself).
    virtual void DeliverDue(int64_t nowUnixMillis) { (void)nowUnixMillis; }

    static LocalNotifications& Current();
    // Null restores the desktop form. The service must outlive its installation.
    static void Install(LocalNotifications* notifications);
};

// The desktop form: notifications are kept until their time and then shown through the desktop
// notification service (libnotify over the session bus), on a thread of its own so that a slow service
// never holds a frame. Without a session bus, or when no notification daemon answers, the notification
// is recorded as not shown and scheduling still reports success, as a phone does once permission is
// granted. Nothing is run through a shell and no bus is started.
class DesktopNotifications : public LocalNotifications {
public:
    struct Delivery {
        ScheduledNotification notification;
        bool shown = false;
    };

    DesktopNotifications();
    ~DesktopNotifications() override;

    void RegisterChannel(const NotificationChannel& channel) override;
    bool HasPermission() const override { return true; }
    void RequestPermission() override {}
    bool Schedule(const ScheduledNotification& notification) override;
    void CancelAll() override;
    void DeliverDue(int64_t nowUnixMillis) override;

    size_t PendingCount() const;
    // Every notification handed to the desktop so far, and whether it was shown.
    std::vector<Delivery> Deliveries() const;
    // Blocks until every handed-on notification has been tried (tests only).
    void WaitIdle();

private:
    void Serve();

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::vector<ScheduledNotification> pending_;
    std::deque<ScheduledNotification> toShow_;
    std::vector<Delivery> deliveries_;
    std::vector<NotificationChannel> channels_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

// Keeps everything asked for; shows nothing.
class RecordingNotifications : public LocalNotifications {
public:
    void RegisterChannel(const NotificationChannel& channel) override { channels.push_back(channel); }
    bool HasPermission() const override { return permission; }
    void RequestPermission() override { ++permissionRequests; }
    bool Schedule(const ScheduledNotification& notification) override {
        scheduled.push_back(notification);
        return true;
    }
    void CancelAll() override {
        scheduled.clear();
        ++cancelAllCount;
    }

    std::vector<NotificationChannel> channels;
    std::vector<ScheduledNotification> scheduled;
    bool permission = false;
    int permissionRequests = 0;
    int cancelAllCount = 0;
};

// Installs a notification service for the lifetime of a scope.
class ScopedLocalNotifications {
public:
    explicit ScopedLocalNotifications(LocalNotifications& service) { LocalNotifications::Install(&service); }
    ~ScopedLocalNotifications() { LocalNotifications::Install(nullptr); }
    ScopedLocalNotifications(const ScopedLocalNotifications&) = delete;
    ScopedLocalNotifications& operator=(const ScopedLocalNotifications&) = delete;
};

}  // namespace platform
