/*
 * Reads the title, body and ticker texts of the local reminders and finds a set of them by
 * notificationId.
 */
#pragma once

#include <string>

#include "data/IJsonBasedObject.h"
#include "data/JSonBasedList.h"

namespace morvane {

// Master record: the texts of one local reminder.
class MstPushNotification : public IJsonBasedObject {
public:
    // An absent text reads as empty and still returns true, so a reminder with blank texts is not
    // reported as a failure.
    bool ParseJSON(const JSONObject& json) override {
        notificationId = json.GetInt("notificationId", 0);
        title = json.GetString("title", "");
        body = json.GetString("body", "");
        ticker = json.GetString("ticker", "");
        return true;
    }

    int notificationId = 0;
    std::string title;
    std::string body;
    std::string ticker;
};

class MstPushNotificationList : public JSonBasedList<MstPushNotification> {
public:
    MstPushNotificationList() : JSonBasedList("mstPushNotificationList") {}
    // Null when the table has no texts for this id.
    const MstPushNotification* FindById(int notificationId) const {
        return FindFirst(&MstPushNotification::notificationId, notificationId);
    }
};

}  // namespace morvane
