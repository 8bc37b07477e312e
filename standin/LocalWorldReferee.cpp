/*
 * Keeps each player's latest entry in a locked table and routes connections by it. The first
 * message on a link looks up the player's game and stores the chosen referee in routes_; later
 * messages and the close reuse that choice, so a new entry does not move a link already routed.
 */
#include "standin/LocalWorldReferee.h"

namespace standin {

void OnlineEntries::Enter(const OnlineEntry& entry) {
    std::lock_guard lock(mutex_);
    // A repeated entry replaces the earlier one: the game asked for last wins.
    entries_[entry.userId] = entry;
}

int OnlineEntries::GameOf(int64_t userId) const {
    std::lock_guard lock(mutex_);
    const auto it = entries_.find(userId);
    return it == entries_.end() ? kMahjong : it->second.gameType;
}

std::string OnlineEntries::PlayerName(int64_t userId) const {
    std::lock_guard lock(mutex_);
    const auto it = entries_.find(userId);
    return it == entries_.end() ? std::string() : it->second.playerName;
}

std::string OnlineEntries::EncryptUserId(int64_t userId) const {
    std::lock_guard lock(mutex_);
    const auto it = entries_.find(userId);
    return it == entries_.end() || it->second.encryptUserId.empty() ? std::to_string(userId)
                                                                    : it->second.encryptUserId;
}

LocalWorldReferee::LocalWorldReferee(std::shared_ptr<const OnlineEntries> entries,
                                     std::unique_ptr<ConnectionReferee> mahjong,
                                     std::unique_ptr<ConnectionReferee> oldMaid)
    : entries_(std::move(entries)), mahjong_(std::move(mahjong)), oldMaid_(std::move(oldMaid)) {}

ConnectionReferee* LocalWorldReferee::RefereeOf(RefereeLink& link) {
    // A stored null is also a decision: the link's later messages find it and do not look the game
    // up again.
    const auto [it, added] = routes_.try_emplace(&link, nullptr);
    if (added) {
        it->second = entries_ && entries_->GameOf(link.userId) == OnlineEntries::kOldMaid ? oldMaid_.get()
                                                                                          : mahjong_.get();
    }
    return it->second;
}

void LocalWorldReferee::OnMessage(RefereeLink& link, const std::string& name, const Bytes& fields) {
    if (ConnectionReferee* referee = RefereeOf(link)) {
        referee->OnMessage(link, name, fields);
    } else {
        link.Close();
    }
}

void LocalWorldReferee::OnClosed(RefereeLink& link) {
    const auto it = routes_.find(&link);
    // A link that closes before its first message has no route, so neither referee hears of it.
    if (it == routes_.end()) return;
    if (it->second) it->second->OnClosed(link);
    // Routes are keyed by address, so a stale one would decide the game of a later link allocated
    // at the same place.
    routes_.erase(it);
}

}  // namespace standin
