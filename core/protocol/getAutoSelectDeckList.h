#pragma once

#include <cstdint>
#include <memory>

#include "core/Protocol.h"
#include "data/autoIdolCardDeckList.h"
#include "data/userIdolCardList.h"

namespace morvane::protocol {

// Automatically built proposals for one deck around its favourite card, with the cards they use.
class getAutoSelectDeckList : public Protocol {
public:
    getAutoSelectDeckList() : Protocol("getAutoSelectDeckList") {}
    bool Create(int32_t setCardDeckId, int64_t setCardSerialNo);
    bool Parse(std::unique_ptr<JSONObject> reply) override;

    // From the reply's "userIdolCardDeckList".
    std::shared_ptr<morvane::autoIdolCardDeckList> autoIdolCardDeckList;
    // From the reply's "userIdolCardList".
    std::shared_ptr<userIdolCardList> autoIdolCardList;

private:
    // The envelope alone would be a request without this command's keys.
    using Protocol::Create;
};

}  // namespace morvane::protocol
