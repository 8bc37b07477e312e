#pragma once
// All three stand-in servers on loopback in one call, for in-process tests and local play.
//
// Usage:
//   auto standins = standin::Standins::Start({.contentDir = fixtureDir});
//   ASSERT_TRUE(standins);
//   const standin::StandinSettings& s = standins->Settings();
//   // s.gameServerHost "127.0.0.1:P", s.contentBase "http://127.0.0.1:Q/", s.matchHost, s.matchPort,
//   // s.serverPassPhrase, s.cipherIV, s.matchKeyText, s.caFile, s.localFilePassword
//   standins->Game().On("login", ...);  standins->Match().AddSession({...});
//
// With a data folder the stand-ins are a lasting local world: the game server answers every command
// from the fixture and the database in that folder, and the secrets are made once and kept there (in a
// file readable by its owner only), so the client's enciphered files stay readable from run to run.
//   auto world = standin::Standins::Start({.contentDir = content, .dataDir = dir, .fixtureFile = fixture});
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "standin/ContentServer.h"
#include "standin/GameServer.h"
#include "standin/GameWorld.h"
#include "standin/MatchReferee.h"
#include "standin/MatchServer.h"

namespace standin {

// What a hosted referee of the local world needs: the players' public ids and names, and the game server's
// cipher for the end-of-match result.
struct HostedRefereeSettings {
    std::function<std::string(int32_t userId)> encryptUserId;
    std::function<std::string(int32_t userId)> playerName;
    std::string resultPassPhrase;
    std::string resultIv;
};
using HostedRefereeFactory = std::function<std::unique_ptr<ConnectionReferee>(HostedRefereeSettings)>;

struct StandinOptions {
    std::string contentDir;  // served by the content server; empty: an empty folder of the work dir
    std::string workDir;     // where the CA file goes; empty: a fresh temporary folder, removed at the end
    std::string
        dataDir;  // the lasting world's folder (made 0700); empty: no world, handlers come from the test
    std::string fixtureFile;  // the world's master data and rules; needed with dataDir
    // The local world's referee of online Old Maid (it lives with the client's Old Maid rules); none: the
    // world hosts online mahjong only.
    HostedRefereeFactory oldMaidReferee;
};

// What a client needs to reach the stand-ins; the secrets are generated per start.
struct StandinSettings {
    std::string gameServerHost;  // host:port; the client adds "/mjg"
    std::string contentBase;     // "http://127.0.0.1:port/"
    std::string matchHost;
    uint16_t matchPort = 0;
    std::string serverPassPhrase;
    std::string cipherIV;
    std::string matchKeyText;
    std::string caFile;
    std::string localFilePassword;
    // With a world: the base address of the legal texts (the content server's "text/" folder).
    std::string textHost;
    // The local world's store: one "productId=price" per line, from the fixture's shop.
    std::string storeProducts;
};

class Standins {
public:
    // $XDG_DATA_HOME/zep52-standin, or $HOME/.local/share/zep52-standin; empty without either.
    static std::string DefaultDataDir();
    // Null when a server cannot start or the work dir cannot be made.
    static std::unique_ptr<Standins> Start(StandinOptions options);
    ~Standins();
    Standins(const Standins&) = delete;
    Standins& operator=(const Standins&) = delete;

    GameServer& Game() { return *game_; }
    ContentServer& Content() { return *content_; }
    MatchServer& Match() { return *match_; }
    // Null without a data folder.
    GameWorld* World() { return world_.get(); }
    const StandinSettings& Settings() const { return settings_; }
    // The client settings file's content: keys "gameServerHost", "contentBase", "serverPassPhrase",
    // "cipherIV", "matchKeyText", "caFile", "localFilePassword", "matchHost", "matchPort" and, with a
    // world, "textHost" and "storeProducts".
    nlohmann::json ClientSettings() const;

private:
    Standins() = default;
    std::unique_ptr<GameServer> game_;
    std::unique_ptr<ContentServer> content_;
    std::unique_ptr<MatchServer> match_;
    std::unique_ptr<GameWorld> world_;
    StandinSettings settings_;
    std::string ownedDir_;  // removed at destruction when the work dir was made here
};

}  // namespace standin
