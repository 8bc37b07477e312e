/*
 * Holds how many card-experience tickets of each kind the player owns, found by ticket id.
 */
#pragma once

#include "data/IJsonBasedObject.h"
#include "data/JSonBasedList.h"

namespace morvane {

// Card-experience tickets the player owns.
class userCardExpUpTicket : public IJsonBasedObject {
public:
    bool ParseJSON(const JSONObject& json) override {
        cardExpUpTicketId = json.GetInt("cardExpUpTicketId", 0);
        ticketCnt = json.GetInt("ticketCnt", 0);
        return true;
    }

    int cardExpUpTicketId = 0;
    int ticketCnt = 0;
};

class userCardExpUpTicketList : public JSonBasedList<userCardExpUpTicket> {
public:
    userCardExpUpTicketList() : JSonBasedList("userCardExpUpTicketList") {}
    // Null means there is no entry for the id, which differs from an entry whose ticketCnt is 0;
    // callers have to handle both.
    const userCardExpUpTicket* FindById(int cardExpUpTicketId) const {
        return FindFirst(&userCardExpUpTicket::cardExpUpTicketId, cardExpUpTicketId);
    }
};

}  // namespace morvane
