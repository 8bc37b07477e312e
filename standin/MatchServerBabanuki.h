#pragma once
// The Old Maid referee of the stand-in match server: plays a whole online Old Maid match with the client
// in seat 0 and computer players in seats 1-3. The rules come from the client's offline referee; every
// message is written and read here, by the stand-in's own wire code.
//
// Usage:
//   auto referee = std::make_shared<standin::BabanukiReferee>(standin::BabanukiReferee::Options{
//       .userId = "me", .passPhrase = key, .iv = iv, .seed = 7});
//   server.AddSession({S::Expect("authenticate"), S::SendSuccessAuthenticate(standin::ScrambleLevel::Level1),
//                      S::Ignore({"serverKeepAlive", "clientKeepAlive"}), S::Referee(referee),
//                      S::ExpectClosed()});
// or hosted, one table per connection (the local world's: StandinOptions::oldMaidReferee =
// standin::LocalWorldOldMaid()):
//   server.SetConnectionReferee([](standin::RefereeHost&) {
//       return std::make_unique<standin::BabanukiConnectionReferee>(standin::BabanukiHostedOptions{});
//   });
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "standin/MatchReferee.h"
#include "standin/MatchServer.h"
#include "standin/Standins.h"

namespace morvane::babanuki {
class Game;
class LocalServer;
}  // namespace morvane::babanuki

namespace standin {

class BabanukiReferee : public MatchReferee {
public:
    struct Options {
        // The client's enciphered user id: the seat it is matched to.
        std::string userId;
        // The name its seat shows; empty: the user id.
        std::string playerName;
        // The game server's text cipher for the end-of-match result; empty: a result the client cannot read.
        std::string passPhrase;
        std::string iv;
        uint64_t seed = 1;
        int32_t shuffleItems = 1;
        int32_t jokerGlasses = 1;
    };

    explicit BabanukiReferee(Options options);
    ~BabanukiReferee() override;

    std::vector<Reply> OnMessage(const MatchMessage& message) override;
    bool Finished() const override { return finished_; }
    std::string failure() const override { return failure_; }

    // The places of seats 0-3 once the match is over.
    std::vector<int32_t> Rankings() const;
    // The client's actions the referee refused (they did not fit the turn).
    int refused() const { return refused_; }

private:
    // Moves the referee's notices onto the wire, then lets the computer seats act while it is their turn.
    void Flush(std::vector<Reply>& out);
    void PlayComputers(std::vector<Reply>& out);
    std::string ResultText() const;

    Options options_;
    std::unique_ptr<morvane::babanuki::Game> game_;
    std::unique_ptr<morvane::babanuki::LocalServer> server_;
    uint32_t random_;
    int16_t index_ = 0;
    bool started_ = false;
    bool finished_ = false;
    int refused_ = 0;
    std::string failure_;
};

// The hosted form for a server that referees every connection without a script (local play): each
// client gets a table of its own, with computer players in the other seats.
struct BabanukiHostedOptions {
    // The encrypted user id of a player, as the game server gives it to the client.
    std::function<std::string(int32_t userId)> encryptUserId = [](int32_t id) { return std::to_string(id); };
    // A player's name as the game server knows it; empty: the seat shows the public id.
    std::function<std::string(int32_t userId)> playerName;
    std::string resultPassPhrase;
    std::string resultIv;
    // Every table after the first takes the next seed.
    uint64_t seed = 1;
};

class BabanukiConnectionReferee : public ConnectionReferee {
public:
    explicit BabanukiConnectionReferee(BabanukiHostedOptions options) : options_(std::move(options)) {}

    void OnMessage(RefereeLink& link, const std::string& name, const Bytes& fields) override;
    void OnClosed(RefereeLink& link) override { tables_.erase(&link); }

    // For tests, on the server's I/O thread: the table of a connection, or null.
    const BabanukiReferee* TableOf(const RefereeLink& link) const;
    size_t TableCount() const { return tablesMade_; }

private:
    BabanukiHostedOptions options_;
    std::map<const RefereeLink*, std::unique_ptr<BabanukiReferee>> tables_;
    size_t tablesMade_ = 0;
};

// The local world's online Old Maid: a table of its own for each connection.
HostedRefereeFactory LocalWorldOldMaid();

}  // namespace standin
