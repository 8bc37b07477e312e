// Runs the stand-in game, content and match servers on loopback as a lasting local world and writes the
// client settings file that points at them. The world's database, secrets and CA file stay in its data
// folder between runs; the secrets are never printed, and both files are readable by their owner only.
#include <signal.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <string>

#include "standin/PrivateFile.h"
#include "standin/Standins.h"
#ifdef ZEP52_WITH_OLDMAID_REFEREE
#include "standin/MatchServerBabanuki.h"
#endif

int main(int argc, char** argv) {
    CLI::App app{"Stand-in game, content and match servers on loopback"};
    std::string configOut;
    std::string contentDir = ZEP52_WORLD_CONTENT_DIR;
    std::string dataDir = standin::Standins::DefaultDataDir();
    std::string fixture = ZEP52_FIXTURE_FILE;
    app.add_option("--config-out", configOut, "Where to write the client settings JSON")->required();
    app.add_option("--data-dir", dataDir, "The world's lasting state (default $XDG_DATA_HOME/zep52-standin)");
    app.add_option("--content-dir", contentDir, "Folder served by the content server")
        ->check(CLI::ExistingDirectory);
    app.add_option("--fixture", fixture, "The world's master data and rules")->check(CLI::ExistingFile);
    CLI11_PARSE(app, argc, argv);
    if (dataDir.empty()) {
        std::fprintf(stderr, "zep52-standin: no data folder: set --data-dir, XDG_DATA_HOME or HOME\n");
        return 1;
    }

    // Blocked before any server thread starts, so only sigwait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    signal(SIGPIPE, SIG_IGN);

    auto standins = standin::Standins::Start({.contentDir = contentDir,
                                              .dataDir = dataDir,
                                              .fixtureFile = fixture,
#ifdef ZEP52_WITH_OLDMAID_REFEREE
                                              .oldMaidReferee = standin::LocalWorldOldMaid()
#endif
    });
    if (!standins) {
        std::fprintf(stderr, "zep52-standin: the servers could not start on the world in %s\n",
                     dataDir.c_str());
        return 1;
    }
    if (const std::string error =
            standin::WritePrivateFile(configOut, standins->ClientSettings().dump(2) + "\n");
        !error.empty()) {
        std::fprintf(stderr, "zep52-standin: %s\n", error.c_str());
        return 1;
    }
    const auto& s = standins->Settings();
    std::printf("game server    https://%s\n", s.gameServerHost.c_str());
    std::printf("content server %s\n", s.contentBase.c_str());
    std::printf("match server   %s:%u\n", s.matchHost.c_str(), static_cast<unsigned>(s.matchPort));
    std::printf("world          %s\n", dataDir.c_str());
    std::printf("settings       %s\n", configOut.c_str());
    std::fflush(stdout);

    int received = 0;
    sigwait(&stopSignals, &received);
    std::printf("stopping\n");
    return 0;
}
