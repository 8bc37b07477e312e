#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/Protocol.h"
#include "data/userCollectionList.h"

namespace morvane::protocol {

// The collection overview: one entry per member, the number of archived cards and a deck warning.
class getCollectionInfoList : public Protocol {
public:
    getCollectionInfoList() : Protocol("getCollectionInfoList") {}
    bool Parse(std::unique_ptr<JSONObject> reply) override;

    std::shared_ptr<morvane::userCollectionList> userCollectionList;
    int32_t archiveCardCnt = 0;
    std::string deckMsg;
};

}  // namespace morvane::protocol
