/*
 * Holds event notices, which come either from a JSON array through the list or from a caller that
 * passes all the fields to the constructor.
 */
#pragma once

#include <string>

#include "data/IJsonBasedObject.h"
#include "data/JSonBasedList.h"

namespace morvane {

// An event notice.
class MstEventNotice : public IJsonBasedObject {
public:
    // Must be declared because the constructor below suppresses the implicit one, and a record has
    // to exist empty before ParseJSON can fill it.
    MstEventNotice() = default;
    // The event-notice popup shows one notice it was handed this way.
    MstEventNotice(int noticeId, std::string title, std::string body, std::string imageUrl,
                   std::string dispDt)
        : noticeId(noticeId),
          title(std::move(title)),
          body(std::move(body)),
          imageUrl(std::move(imageUrl)),
          dispDt(std::move(dispDt)) {}

    // Overwrites all five fields, so nothing from the constructor or an earlier parse remains.
    bool ParseJSON(const JSONObject& json) override {
        noticeId = json.GetInt("noticeId", 0);
        title = json.GetString("title", "");
        body = json.GetString("body", "");
        imageUrl = json.GetString("imageUrl", "");
        dispDt = json.GetString("dispDt", "");
        return true;
    }

    int noticeId = 0;
    std::string title;
    std::string body;
    std::string imageUrl;
    std::string dispDt;
};

class MstEventNoticeList : public JSonBasedList<MstEventNotice> {
public:
    MstEventNoticeList() : JSonBasedList("mstEventNoticeList") {}
    // Searches the list only; a notice built by hand is not in it unless added.
    const MstEventNotice* FindById(int noticeId) const {
        return FindFirst(&MstEventNotice::noticeId, noticeId);
    }
};

}  // namespace morvane
