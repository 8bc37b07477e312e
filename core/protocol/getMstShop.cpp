#include "core/protocol/getMstShop.h"

#include "core/protocol/ReplyFields.h"

namespace morvane::protocol {

namespace {

// A catalogue list only when the reply holds at least one entry of it.
template <class L>
std::shared_ptr<L> Catalogue(const JSONObject& reply, const char* key) {
    const JSONObject* value = reply.GetField(key);
    return value && value->Count() > 0 ? ReplyFields::List<L>(reply, key) : nullptr;
}

}  // namespace

bool getMstShop::Create(int32_t /*countryType*/) {
    return Protocol::Create();
}

bool getMstShop::Parse(std::unique_ptr<JSONObject> reply) {
    if (!Protocol::Parse(std::move(reply))) return false;
    const JSONObject& jo = *joResult;
    affiliateBannerUrl = jo.GetString("affiliateBannerUrl", "");
    affiliateUrl = jo.GetString("affiliateUrl", "");
    mstShopCoinList = Catalogue<MstShopCoinList>(jo, "mstShopCoinList");
    mstShopHeartItemList = Catalogue<MstShopHeartItemList>(jo, "mstShopHeartItemList");
    mstShopCardExpUpTicketList = Catalogue<MstShopCardExpUpTicketList>(jo, "mstShopCardExpUpTicketList");
    mstShopGbtItemList = Catalogue<MstShopGbtItemList>(jo, "mstShopGbtItemList");
    mstShopSubscriptionItemList = Catalogue<MstShopSubscriptionItemList>(jo, "mstShopSubscriptionItemList");
    return true;
}

}  // namespace morvane::protocol
