#pragma once
// Inside of GameWorld, shared by its files: the typed request reader, the refusal that ends a command,
// and the state helpers the command handlers use.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "standin/Fixture.h"
#include "standin/GameWorld.h"
#include "standin/WorldStore.h"

namespace standin {

using nlohmann::json;

// Ends a command: its transaction is rolled back and the client gets result type 1 with the code.
struct Refusal {
    int code;
    std::string message;
};

// Typed reads of the request's keys; a missing key or one of another type refuses the command.
class RequestReader {
public:
    explicit RequestReader(const json& request) : json_(request) {}
    const json& Json() const { return json_; }
    bool Has(const char* key) const { return json_.contains(key) && !json_.at(key).is_null(); }
    int64_t Long(const char* key) const;
    int Int(const char* key) const;
    bool Bool(const char* key) const;
    std::string Text(const char* key) const;
    const json& Array(const char* key) const;
    // A text of decimal numbers joined by "|"; the empty text is none.
    std::vector<int64_t> Numbers(const char* key) const;

private:
    const json& json_;
};

// What the owned table holds, by kind.
enum class Owned : int { Icon = 1, Syogo = 2, Stamp = 3, Cyalume = 4, CoinUpTicket = 5, CardExpUpTicket = 6 };
// Card decks above this id are extra decks (any card in its bonus period in any slot).
constexpr int EXTRA_DECK_BASE = 100;
// Item decks by kind.
enum class DeckKind : int { Stamp = 1, Cyalume = 2 };
// Friendship states, from the point of view of the row's userId.
enum FriendState : int { FRIEND = 1, PENDING = 2 /* asked by the other */, APPLIED = 3 /* asked by me */ };

struct GameWorld::Impl {
    struct Call {
        RequestReader req;
        int64_t userId = 0;
    };
    using Handler = json (Impl::*)(Call&);
    struct Command {
        Handler handler;
        bool guarded;  // needs the user id and the token of a login
    };

    std::shared_ptr<Fixture> fixture;
    std::unique_ptr<WorldStore> db;
    std::function<int64_t()> now;
    std::string matchHost;
    int matchPort = 0;
    bool oldMaidOnline = false;
    std::function<void(const OnlineEntry& entry)> onOnlineEntry;
    std::mt19937_64 random;

    static const std::map<std::string, Command>& Table();
    json Handle(const std::string& command, const json& request);

    // Authentication.
    int64_t Authenticate(const RequestReader& req, bool withToken);
    // The player's state records of every reply.
    json UserData(int64_t userId);
    json UserInfo(int64_t userId);
    // The sequence of a weekly mission in the current week (weeks counted from the epoch).
    int64_t WeeklyMissionSeq(int missionId) const { return (now() / 604800) * 100000 + missionId; }
    json CardJson(int64_t cardSerialNo);
    json CardsJson(const std::string& where, int64_t userId, int64_t value);
    json Summary(int64_t userId);

    // State changes shared by the commands.
    int64_t CreatePlayer(const std::string& deviceKey, const std::string& name, bool standin);
    int Hearts(int64_t userId, int* remainSec = nullptr);
    void SetHearts(int64_t userId, int hearts);
    int64_t Column(int64_t userId, const char* column);
    std::string TextColumn(int64_t userId, const char* column);
    void Add(int64_t userId, const char* column, int64_t delta);
    void Spend(int64_t userId, const char* column, int64_t amount, int code);
    void Grant(int64_t userId, int rewardType, int rewardId, int rewardCnt);
    void GiveOwned(int64_t userId, Owned kind, int itemId, int cnt);
    // How many of the thing the player holds (a title: how often it was achieved); 0 without it.
    int OwnedCount(int64_t userId, Owned kind, int itemId);
    int64_t GiveCard(int64_t userId, int cardId);
    json AddCardExp(int64_t cardSerialNo, int exp);
    void AddPlayerExp(int64_t userId, int exp);
    void Present(int64_t userId, int boxType, int rewardType, int rewardId, int rewardCnt,
                 const std::string& title);
    // The new player's presents of the fixture.
    void WelcomePresents(int64_t userId);
    // The login bonuses of a day's first login: their rewards go to the present box, and the answer holds
    // the login reply's flags and calendar lists.
    json DailyLoginBonus(int64_t userId);
    // The present boxes' badge counters of userInfo.
    void PresentBadges(int64_t userId, json& info);
    void EnsureStandinPlayers();
    void SeedFriends(int64_t userId);
    void EnsureMemberMessages();
    void MessageUserData(int64_t userId, json& d);
    // The player's two extra card decks (101, 102), made empty when missing.
    void EnsureExtraDecks(int64_t userId);
    // The play record lists of userInfo.
    void RecordLists(int64_t userId, json& info);
    // The bingo event: the player's card, numbers and the rewards to present, filled into the event's
    // record (which then counts as seen); a number drawn at a match's end once the player has a card.
    void BingoInfo(int64_t userId, json& info);
    void DrawBingoNumber(int64_t userId);
    // A fixture record as the client reads it: its "picture" (a file the content server serves) becomes
    // the address under the key.
    json WithPicture(json record, const char* key = "imageUrl") const;
    // The high-and-low event: the player's chips, streak and winnings, filled into the event's record.
    void HighLowInfo(int64_t userId, json& info);
    // A counter of the player's state in the events; none until it is first set.
    std::optional<int64_t> Counter(int64_t userId, const std::string& name);
    void SetCounter(int64_t userId, const std::string& name, int64_t value);

    // The limited-time events: an event's record with the player's counters, the chips of an event that
    // has them, and what a finished single match earns in them (at its placing, 1 to 4).
    json EventRecord(int64_t userId, int eventType);
    void SetEventChips(int64_t userId, int eventType, int chips);
    void MatchEventRewards(int64_t userId, int rank);
    void GiveRouletteChips(int64_t userId, int rank);
    void GiveJigsawPieces(int64_t userId, int rank);
    // The jigsaw record of a look at the event: the pieces won since the last look are new.
    json JigsawLook(int64_t userId);

    // Command handlers, by group.
#define STANDIN_COMMAND(name, guarded) json name(Call& call);
#include "standin/GameWorldCommands.inc"
#undef STANDIN_COMMAND
};

}  // namespace standin
