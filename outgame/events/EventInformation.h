#pragma once

namespace morvane {

// The information button of every limited-time event popup: asks the server for the event's notice and
// opens the first one it answers in the event-notice popup's detail mode. A reply without notices does
// nothing; a failure shows the error dialog.
class EventInformation {
public:
    // False when the request could not be queued.
    static bool Request(int noticeId);
};

}  // namespace morvane
