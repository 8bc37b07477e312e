/*
 * Reads the shop entries that sell card-experience tickets and finds an entry by its goodsId.
 */
#pragma once

#include <string>

#include "data/IJsonBasedObject.h"
#include "data/JSonBasedList.h"

namespace morvane {

// A card-experience ticket entry of the shop catalogue.
class MstShopCardExpUpTicket : public IJsonBasedObject {
public:
    bool ParseJSON(const JSONObject& json) override {
        goodsId = json.GetInt("goodsId", 0);
        productId = json.GetString("productId", "");
        goodsName = json.GetString("goodsName", "");
        // The ticket being sold, separate from goodsId, which identifies the shop entry. Nothing
        // here keeps two entries from selling the same ticket.
        cardExpUpTicketId = json.GetInt("cardExpUpTicketId", 0);
        price = json.GetInt("price", 0);
        distCnt = json.GetInt("distCnt", 0);
        bonusPctg = json.GetInt("bonusPctg", 0);
        return true;
    }

    int goodsId = 0;
    // The product of the platform store that sells this entry.
    std::string productId;
    std::string goodsName;
    int cardExpUpTicketId = 0;
    int price = 0;
    int distCnt = 0;
    int bonusPctg = 0;
};

class MstShopCardExpUpTicketList : public JSonBasedList<MstShopCardExpUpTicket> {
public:
    MstShopCardExpUpTicketList() : JSonBasedList("mstShopCardExpUpTicketList") {}
    // Searches by shop entry, so passing a cardExpUpTicketId or a productId here would look up the
    // wrong thing. Null when no entry matches.
    const MstShopCardExpUpTicket* FindById(int goodsId) const {
        return FindFirst(&MstShopCardExpUpTicket::goodsId, goodsId);
    }
};

}  // namespace morvane
