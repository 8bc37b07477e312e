// The news and the event notices of the local world.
#include "standin/GameWorldImpl.h"

namespace standin {
namespace {

constexpr int URL_CONTENT = 100;

}  // namespace

json GameWorld::Impl::WithPicture(json record, const char* key) const {
    const std::string picture = record.value("picture", "");
    record.erase("picture");
    if (picture.empty()) return record;
    for (const json& row : fixture->Tables().at("mstUrlList")) {
        if (row.value("urlType", 0) == URL_CONTENT) record[key] = row.value("url", "") + picture;
    }
    return record;
}

json GameWorld::Impl::getMstNotice(Call& call) {
    json list = json::array();
    for (const json& n : fixture->Raw("notices")) list.push_back(WithPicture(n));
    // The news are newest first. The player has seen what the last opening showed: that reply marks the
    // articles after it as not new.
    const int64_t seen =
        db->QueryInt("SELECT value FROM counter WHERE userId = ?1 AND name = 'noticeSeen'", {call.userId})
            .value_or(0);
    if (!list.empty()) {
        db->Run(
            "INSERT INTO counter (userId, name, value) VALUES (?1, 'noticeSeen', ?2) ON CONFLICT DO UPDATE "
            "SET "
            "value = ?2",
            {call.userId, list.front().value("noticeId", 0)});
    }
    return {{"mstNoticeList", list}, {"userData", {{"lastNoticeId", seen}}}};
}

json GameWorld::Impl::getMstEventNotice(Call& call) {
    // 0 asks for the notices of every current event.
    const int eventId = call.req.Int("eventId");
    json list = json::array();
    for (const json& n : fixture->Raw("eventNotices")) {
        if (eventId == 0 || n.value("eventId", 0) == eventId) list.push_back(WithPicture(n));
    }
    return {{"mstEventNoticeList", list}};
}

}  // namespace standin
