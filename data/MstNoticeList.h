/*
 * Describes a news item, filled either from a JSON row or directly from five given values, and
 * finds items by noticeId.
 */
#pragma once

#include <string>

#include "data/IJsonBasedObject.h"
#include "data/JSonBasedList.h"

namespace morvane {

// A news item.
class MstNotice : public IJsonBasedObject {
public:
    // The constructor below suppresses the implicit default one, which is needed wherever a record
    // is created first and filled by ParseJSON afterwards.
    MstNotice() = default;
    // The news popup shows one item it was handed this way.
    MstNotice(int noticeId, std::string title, std::string body, std::string imageUrl,
              std::string postingBeginDt)
        : noticeId(noticeId),
          title(std::move(title)),
          body(std::move(body)),
          imageUrl(std::move(imageUrl)),
          postingBeginDt(std::move(postingBeginDt)) {}

    bool ParseJSON(const JSONObject& json) override {
        noticeId = json.GetInt("noticeId", 0);
        title = json.GetString("title", "");
        body = json.GetString("body", "");
        imageUrl = json.GetString("imageUrl", "");
        // Kept as the text that was sent; it is not converted to a date or checked, and an absent
        // key gives the empty text.
        postingBeginDt = json.GetString("postingBeginDt", "");
        return true;
    }

    int noticeId = 0;
    std::string title;
    std::string body;
    std::string imageUrl;
    // The posting date.
    std::string postingBeginDt;
};

class MstNoticeList : public JSonBasedList<MstNotice> {
public:
    MstNoticeList() : JSonBasedList("mstNoticeList") {}
    const MstNotice* FindById(int noticeId) const { return FindFirst(&MstNotice::noticeId, noticeId); }
};

}  // namespace morvane
