// The counters that keep a player's state in the limited-time events.
#include "standin/GameWorldImpl.h"

namespace standin {

std::optional<int64_t> GameWorld::Impl::Counter(int64_t userId, const std::string& name) {
    auto st = db->Prepare("SELECT value FROM counter WHERE userId = ?1 AND name = ?2");
    st.Bind(1, userId).Bind(2, name);
    if (!st.Step()) return std::nullopt;
    return st.Int(0);
}

void GameWorld::Impl::SetCounter(int64_t userId, const std::string& name, int64_t value) {
    auto st = db->Prepare(
        "INSERT INTO counter (userId, name, value) VALUES (?1, ?2, ?3) ON CONFLICT DO UPDATE SET value = ?3");
    st.Bind(1, userId).Bind(2, name).Bind(3, value);
    st.Step();
}

}  // namespace standin
