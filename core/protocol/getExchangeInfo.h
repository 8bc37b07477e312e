#pragma once

#include <memory>

#include "core/Protocol.h"
#include "data/MstExchangeList.h"
#include "data/userHoldCardList.h"

namespace morvane::protocol {

// The exchange events with their goods, and the card ids the player holds (card goods already held
// are marked).
class getExchangeInfo : public Protocol {
public:
    getExchangeInfo() : Protocol("getExchangeInfo") {}
    bool Parse(std::unique_ptr<JSONObject> reply) override;

    // From the reply's "masterDataInfo", which holds the list under its name.
    std::shared_ptr<MstExchangeList> mstExchangeList;
    // From the reply's "holdCardList".
    std::shared_ptr<userHoldCardList> UserHoldCards;
};

}  // namespace morvane::protocol
