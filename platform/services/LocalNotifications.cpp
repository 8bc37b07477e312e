/*
 * Keeps scheduled notifications until they are due and shows them through libnotify on a worker
 * thread. Schedule fills pending_, DeliverDue moves what is due to toShow_, and Serve takes
 * entries from there one by one and records each outcome in deliveries_. One mutex guards all
 * these lists and the flags. wake_ tells the worker of new work or of the end, and idle_ tells
 * WaitIdle that an entry is finished.
 */
#include "platform/services/LocalNotifications.h"

#include <libnotify/notify.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>

#include "platform/services/DeviceFacts.h"

namespace platform {
namespace {

std::atomic<LocalNotifications*>& Installed() {
    static std::atomic<LocalNotifications*> service{nullptr};
    return service;
}

// Only an existing session bus is used: without its address the library would try to start one.
bool HasSessionBus() {
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    return address && *address;
}

bool Show(const ScheduledNotification& notification) {
    if (!HasSessionBus()) return false;
    if (!notify_is_initted() && !notify_init(DeviceFacts::ApplicationIdentifier)) return false;
    NotifyNotification* shown = notify_notification_new(notification.title.c_str(), notification.text.c_str(),
                                                        notification.smallIcon.c_str());
    if (!shown) return false;
    GError* error = nullptr;
    const bool ok = notify_notification_show(shown, &error);
    // On failure libnotify hands over an error that must be freed here. Dropping the reference
    // below frees the local object, not the notification on the desktop.
    if (error) g_error_free(error);
    g_object_unref(G_OBJECT(shown));
    return ok;
}

}  // namespace

LocalNotifications& LocalNotifications::Current() {
    static DesktopNotifications desktop;
    LocalNotifications* installed = Installed().load();
    return installed ? *installed : desktop;
}

void LocalNotifications::Install(LocalNotifications* notifications) {
    Installed().store(notifications);
}

DesktopNotifications::DesktopNotifications() = default;

DesktopNotifications::~DesktopNotifications() {
    {
        // The flag changes under the lock so that the worker cannot miss it between checking its
        // condition and going to sleep. The join comes after the lock is released, since the
        // worker needs it to wake and leave.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void DesktopNotifications::RegisterChannel(const NotificationChannel& channel) {
    std::lock_guard lock(mutex_);
    channels_.push_back(channel);
}

bool DesktopNotifications::Schedule(const ScheduledNotification& notification) {
    std::lock_guard lock(mutex_);
    pending_.push_back(notification);
    return true;
}

void DesktopNotifications::CancelAll() {
    std::lock_guard lock(mutex_);
    pending_.clear();
    toShow_.clear();
}

void DesktopNotifications::DeliverDue(int64_t nowUnixMillis) {
    std::lock_guard lock(mutex_);
    if (pending_.empty()) return;
    // Moves due entries to the back, both groups keeping their order. At time 1000, fire times
    // 500, 2000, 1000 become 2000 | 500, 1000: an entry due exactly now is shown.
    auto due = std::stable_partition(pending_.begin(), pending_.end(), [&](const ScheduledNotification& n) {
        return n.fireTimeUnixMillis > nowUnixMillis;
    });
    if (due == pending_.end()) return;
    toShow_.insert(toShow_.end(), due, pending_.end());
    pending_.erase(due, pending_.end());
    // The thread starts with the first due entry, so a program that never has one runs no worker.
    // Serve first waits for the lock held here.
    if (!thread_.joinable()) thread_ = std::thread([this] { Serve(); });
    wake_.notify_all();
}

void DesktopNotifications::Serve() {
    std::unique_lock lock(mutex_);
    while (true) {
        // Stopping is checked before the queue, so entries still waiting at shutdown are dropped.
        wake_.wait(lock, [this] { return stopping_ || !toShow_.empty(); });
        if (stopping_) return;
        ScheduledNotification next = std::move(toShow_.front());
        toShow_.pop_front();
        busy_ = true;
        // The call to the notification service can be slow; holding the lock through it would
        // block DeliverDue and so the frame.
        lock.unlock();
        const bool shown = Show(next);
        lock.lock();
        busy_ = false;
        deliveries_.push_back({std::move(next), shown});
        idle_.notify_all();
    }
}

size_t DesktopNotifications::PendingCount() const {
    std::lock_guard lock(mutex_);
    return pending_.size();
}

std::vector<DesktopNotifications::Delivery> DesktopNotifications::Deliveries() const {
    std::lock_guard lock(mutex_);
    return deliveries_;
}

void DesktopNotifications::WaitIdle() {
    std::unique_lock lock(mutex_);
    // An empty queue is not enough: the entry being shown has already left it, and busy_ stands
    // for it until its outcome is recorded.
    idle_.wait(lock, [this] { return toShow_.empty() && !busy_; });
}

}  // namespace platform
