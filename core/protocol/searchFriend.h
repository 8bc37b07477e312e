#pragma once

#include <memory>
#include <string>

#include "core/Protocol.h"
#include "data/searchResultFriend.h"

namespace morvane::protocol {

// Looks a player up by user id.
class searchFriend : public Protocol {
public:
    searchFriend() : Protocol("searchFriend") {}
    bool Create(const std::string& targetUserId);
    bool Parse(std::unique_ptr<JSONObject> reply) override;

    bool isSuccessSearch = false;
    // Only for a successful search.
    std::shared_ptr<searchResultFriend> searchResult;

private:
    // The envelope alone would be a request without this command's keys.
    using Protocol::Create;
};

}  // namespace morvane::protocol
