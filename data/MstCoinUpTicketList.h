/*
 * Reads the coin tickets from a JSON array into records and finds them by id, with the same layout
 * as the card experience tickets but its own keys.
 */
#pragma once

#include <string>

#include "data/IJsonBasedObject.h"
#include "data/JSonBasedList.h"

namespace morvane {

// Master record: a ticket that raises the coins of a match.
class MstCoinUpTicket : public IJsonBasedObject {
public:
    bool ParseJSON(const JSONObject& json) override {
        coinUpTicketId = json.GetInt("coinUpTicketId", 0);
        coinUpTicketName = json.GetString("coinUpTicketName", "");
        // Stored undivided; code that needs a factor has to scale it.
        upPctg = json.GetInt("upPctg", 0);
        description = json.GetString("description", "");
        return true;
    }

    int coinUpTicketId = 0;
    std::string coinUpTicketName;
    int upPctg = 0;
    std::string description;
};

class MstCoinUpTicketList : public JSonBasedList<MstCoinUpTicket> {
public:
    MstCoinUpTicketList() : JSonBasedList("mstCoinUpTicketList") {}
    // Gives the first row with the id or null; the record belongs to the list, so callers must not
    // delete it.
    const MstCoinUpTicket* FindById(int coinUpTicketId) const {
        return FindFirst(&MstCoinUpTicket::coinUpTicketId, coinUpTicketId);
    }
};

}  // namespace morvane
