/*
 * Reads the card experience tickets from a JSON array into records and finds them by id.
 */
#pragma once

#include <string>

#include "data/IJsonBasedObject.h"
#include "data/JSonBasedList.h"

namespace morvane {

// Master record: a ticket that raises the experience cards get.
class MstCardExpUpTicket : public IJsonBasedObject {
public:
    // A missing key sets the default instead of keeping the old value, and no row is ever
    // rejected, since the result is always true.
    bool ParseJSON(const JSONObject& json) override {
        cardExpUpTicketId = json.GetInt("cardExpUpTicketId", 0);
        cardExpUpTicketName = json.GetString("cardExpUpTicketName", "");
        // Kept as the number received, unlike the icon rarity bonus, which is divided into a
        // fraction.
        upPctg = json.GetInt("upPctg", 0);
        description = json.GetString("description", "");
        return true;
    }

    int cardExpUpTicketId = 0;
    std::string cardExpUpTicketName;
    int upPctg = 0;
    std::string description;
};

class MstCardExpUpTicketList : public JSonBasedList<MstCardExpUpTicket> {
public:
    MstCardExpUpTicketList() : JSonBasedList("mstCardExpUpTicketList") {}
    // Null when no row has the id, so check before use.
    const MstCardExpUpTicket* FindById(int cardExpUpTicketId) const {
        return FindFirst(&MstCardExpUpTicket::cardExpUpTicketId, cardExpUpTicketId);
    }
};

}  // namespace morvane
