#pragma once
// The match stand-in's mahjong referee: matchmaking for tables of four (seats nobody takes go to computer
// players after a wait), one MahjongTable per match, stamps and glow sticks relayed to the table, and the
// rejoin of a seat whose connection was lost (the same user id and match token as before).
#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "standin/MahjongTable.h"
#include "standin/MatchReferee.h"

namespace standin {

struct MahjongRefereeOptions {
    mahjong::TableOptions table;
    // How long a table waits for more players before computer players take the empty seats.
    std::chrono::milliseconds fillAfter{3000};
    // The encrypted user id of a player, as the game server gives it to the client.
    std::function<std::string(int32_t userId)> encryptUserId = [](int32_t id) { return std::to_string(id); };
    // Every table after the first takes the next seed.
    uint64_t seed = 1;
    // The game server's pass phrase and vector, with which the end-of-match result is enciphered when
    // table.encipherResult is not set.
    std::string resultPassPhrase;
    std::string resultIv;
};

class MahjongReferee : public ConnectionReferee {
public:
    MahjongReferee(RefereeHost& host, MahjongRefereeOptions options);
    ~MahjongReferee() override;

    void OnMessage(RefereeLink& link, const std::string& name, const Bytes& fields) override;
    void OnClosed(RefereeLink& link) override;

    // For tests: the tables so far, the first one first. Read on the server's I/O thread or after Stop.
    size_t TableCount() const { return tables_.size(); }
    const mahjong::MahjongTable& Table(size_t i) const;

private:
    struct Seat {
        RefereeLink* link = nullptr;
        int32_t userId = 0;
        std::string token;
        Bytes matchingComplete;
        std::vector<int> litSticks;
    };
    struct Entry;

    void FormTable();
    void BroadcastRoom();
    Bytes MatchingComplete(const std::array<Seat, 4>& seats,
                           const std::array<mahjong::TableSeat, 4>& kinds) const;
    void Rejoin(RefereeLink& link);
    Entry* TableOf(const RefereeLink& link, int& seat);

    RefereeHost& host_;
    MahjongRefereeOptions options_;
    RefereeTimer fillTimer_;
    std::vector<RefereeLink*> room_;
    std::vector<std::unique_ptr<Entry>> tables_;
};

}  // namespace standin
