// The shop catalogue of the local world.
#include "standin/GameWorldImpl.h"

namespace standin {

json GameWorld::Impl::getMstShop(Call&) {
    json reply = json::object();
    const json& shop = fixture->Raw("shop");
    if (shop.is_object()) {
        for (const auto& [key, list] : shop.items()) {
            json goods = json::array();
            for (json entry : list) {
                // The store's own price is the store's business, not the catalogue's.
                entry.erase("storePrice");
                goods.push_back(WithPicture(std::move(entry), "jpImageUrl"));
            }
            reply[key] = std::move(goods);
        }
    }
    reply["affiliateBannerUrl"] = nullptr;
    reply["affiliateUrl"] = nullptr;
    return reply;
}

}  // namespace standin
