#pragma once
// The local world behind the stand-in game server: a handler for every command the client sends,
// answering from the fixture's master data and lasting player state in a WorldStore.
//
// Usage:
//   auto world = standin::GameWorld::Open({.fixture = fixture, .databaseFile = dir + "/world.sqlite"});
//   world->Attach(server);                       // every command, on a GameServer
//   nlohmann::json reply = world->Handle("login", request);   // or directly, as the server does
//
// Rules a player expects: a device key and a user are made once; login hands out a token that every
// other command must carry (another token is refused with result code 302, an invalid login); hearts are
// spent by a match entry and recover over time; a single match's begin hands out a transaction id that
// its end must name, once; gacha draws from the served gacha lines with a seeded random source and
// charges its price. A request with missing or wrongly typed keys gets result type 1, never a crash.
// Every command's changes are one transaction: a command that fails changes nothing.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace standin {

class Fixture;
class GameServer;

// A player who asked the game server for a match server.
struct OnlineEntry {
    int64_t userId = 0;
    int gameType = 1;
    std::string encryptUserId;
    std::string playerName;
};

class GameWorld {
public:
    struct Options {
        std::shared_ptr<Fixture> fixture;
        std::string databaseFile;
        // Seconds since the epoch; the system clock when empty (tests step their own).
        std::function<int64_t()> clock;
        // The match server that hosts online mahjong; none (port 0): online play is closed.
        std::string matchHost;
        int matchPort = 0;
        // It hosts online Old Maid too.
        bool oldMaidOnline = false;
        // Told of each player who asks for a match server.
        std::function<void(const OnlineEntry& entry)> onOnlineEntry;
    };

    // Result codes of its own (result type 1) besides the system's 302.
    enum ResultCode : int {
        BAD_REQUEST = 1,
        NOT_ENOUGH_HEART = 1101,
        NOT_ENOUGH_COIN = 1102,
        UNKNOWN_ITEM = 1103,
        GAME_ALREADY_ENDED = 1104,
        NOT_FOUND = 1105,
        NOT_ENOUGH_TOPAZ = 1106,
        NOT_ENOUGH_CHIP = 1111,
        INVALID_LOGIN = 302,
    };

    // Null when the database cannot be opened or migrated.
    static std::unique_ptr<GameWorld> Open(Options options);
    ~GameWorld();

    // Registers a handler for every command on the server.
    void Attach(GameServer& server);
    nlohmann::json Handle(const std::string& command, const nlohmann::json& request);
    // Every command it answers.
    static std::vector<std::string> Commands();
    Fixture& Master();

    struct Impl;  // the handlers' own state, in GameWorldImpl.h

private:
    GameWorld() = default;
    std::unique_ptr<Impl> impl_;
};

}  // namespace standin
