#pragma once
// The match server's referee of the local world: each connection goes to the referee of the game its
// player asked the game server for (getMultiServerInfo), mahjong unless it asked for Old Maid.
//
//   auto entries = std::make_shared<standin::OnlineEntries>();
//   world options: .onOnlineEntry = [entries](const standin::OnlineEntry& e) { entries->Enter(e); }
//   server.SetConnectionReferee([entries](standin::RefereeHost& host) {
//       return std::make_unique<standin::LocalWorldReferee>(entries, MakeMahjong(host), MakeOldMaid());
//   });
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "standin/GameWorld.h"
#include "standin/MatchReferee.h"

namespace standin {

// Who asked for which online game: written on the game server's threads, read on the match server's.
class OnlineEntries {
public:
    static constexpr int kMahjong = 1;
    static constexpr int kOldMaid = 2;

    void Enter(const OnlineEntry& entry);
    // kMahjong for a player who never asked.
    int GameOf(int64_t userId) const;
    // The player's public id as the game server gave it; the decimal id for a player who never asked.
    std::string EncryptUserId(int64_t userId) const;
    // Empty for a player who never asked.
    std::string PlayerName(int64_t userId) const;

private:
    mutable std::mutex mutex_;
    std::map<int64_t, OnlineEntry> entries_;
};

class LocalWorldReferee : public ConnectionReferee {
public:
    // A game without its referee closes the connections that ask for it.
    LocalWorldReferee(std::shared_ptr<const OnlineEntries> entries,
                      std::unique_ptr<ConnectionReferee> mahjong, std::unique_ptr<ConnectionReferee> oldMaid);

    void OnMessage(RefereeLink& link, const std::string& name, const Bytes& fields) override;
    void OnClosed(RefereeLink& link) override;

private:
    // The referee of the link's game, chosen at its first message; null when that game has none.
    ConnectionReferee* RefereeOf(RefereeLink& link);

    std::shared_ptr<const OnlineEntries> entries_;
    std::unique_ptr<ConnectionReferee> mahjong_, oldMaid_;
    std::map<const RefereeLink*, ConnectionReferee*> routes_;
};

}  // namespace standin
