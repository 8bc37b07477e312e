/*
 * Holds the player's coin-up tickets as pairs of ticket id and count, found by ticket id.
 */
#pragma once

#include "data/IJsonBasedObject.h"
#include "data/JSonBasedList.h"

namespace morvane {

// Coin-up tickets the player owns.
class userCoinUpTicket : public IJsonBasedObject {
public:
    bool ParseJSON(const JSONObject& json) override {
        coinUpTicketId = json.GetInt("coinUpTicketId", 0);
        ticketCnt = json.GetInt("ticketCnt", 0);
        return true;
    }

    int coinUpTicketId = 0;
    int ticketCnt = 0;
};

class userCoinUpTicketList : public JSonBasedList<userCoinUpTicket> {
public:
    userCoinUpTicketList() : JSonBasedList("userCoinUpTicketList") {}
    // Returns the first entry with the id, without adding up counts of repeated entries, or null
    // when there is none.
    const userCoinUpTicket* FindById(int coinUpTicketId) const {
        return FindFirst(&userCoinUpTicket::coinUpTicketId, coinUpTicketId);
    }
};

}  // namespace morvane
