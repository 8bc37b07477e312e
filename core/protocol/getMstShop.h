#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/Protocol.h"
#include "data/MstShopCardExpUpTicketList.h"
#include "data/MstShopCoinList.h"
#include "data/MstShopGbtItemList.h"
#include "data/MstShopHeartItemList.h"
#include "data/MstShopSubscriptionItemList.h"

namespace morvane::protocol {

// The shop catalogue. A catalogue list stays null when the reply lacks it or sends it empty.
class getMstShop : public Protocol {
public:
    getMstShop() : Protocol("getMstShop") {}
    // The envelope alone: the country is not sent.
    bool Create(int32_t countryType);
    bool Parse(std::unique_ptr<JSONObject> reply) override;

    std::string affiliateBannerUrl;
    std::string affiliateUrl;
    std::shared_ptr<MstShopCoinList> mstShopCoinList;
    std::shared_ptr<MstShopHeartItemList> mstShopHeartItemList;
    std::shared_ptr<MstShopCardExpUpTicketList> mstShopCardExpUpTicketList;
    std::shared_ptr<MstShopGbtItemList> mstShopGbtItemList;
    std::shared_ptr<MstShopSubscriptionItemList> mstShopSubscriptionItemList;

private:
    // The envelope alone would be a request without this command's keys.
    using Protocol::Create;
};

}  // namespace morvane::protocol
