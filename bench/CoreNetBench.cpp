// One login round trip through the game-server client and the stand-in game server on loopback:
// envelope, encipher, HTTPS POST, decipher and parse on a worker, and the reply read on the main thread.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/Client.h"
#include "core/ConstDefine.h"
#include "core/GameData.h"
#include "core/RijndaelCrypt.h"
#include "core/Utility.h"
#include "platform/runtime/Runtime.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/ScratchFolder.h"
#include "standin/GameServer.h"
#include "standin/TestFolder.h"

namespace {

using morvane::ClientBase;

void BM_LoginRoundTrip(benchmark::State& state) {
    standin::TestFolder work;
    standin::GameServer::Options options;
    // The same path goes into the server's options and into ClientBase::Configure below, so both
    // ends work with one CA file.
    options.caFile = work.File("ca.pem");
    standin::GameServer server(options);
    if (!server.Start()) {
        state.SkipWithError("the stand-in game server did not start");
        return;
    }
    server.On("login", [](const nlohmann::json&) { return nlohmann::json{{"token", "token-000001"}}; });

    platform::ScratchFolder scratch;
    auto folder = platform::DataFolder::Open(scratch.Path() / "data");
    morvane::Utility::SetDataFolder(std::make_shared<const platform::DataFolder>(*folder));
    // The vector, the port and the pass phrase are all read from this server object, so the client
    // is configured only after Start has succeeded.
    morvane::RijndaelCrypt::SetInitVector(server.Iv());
    morvane::ConstDefine::Configure({.domain = "127.0.0.1:" + std::to_string(server.Port())});
    ClientBase::Configure({server.PassPhrase(), options.caFile, "Bench"});
    morvane::GameData& game = morvane::GameData::Instance();
    game.deviceKey = "device-key-0001";
    game.userId = 77;

    // Frames of a microsecond keep the keep-alive far away.
    platform::Runtime runtime(std::make_unique<platform::ManualClock>(1000000));
    // The runtime is declared after the server and the scratch folder, so it is destroyed before
    // them, on every way out of the function.
    morvane::Client* client = runtime.SceneRoot().AddChild<morvane::Client>();
    for (auto _ : state) {
        bool done = false;
        // Starts as a failure, so only a callback that reports SUCCESS lets the loop go on. The
        // callback writes to these locals by reference, which holds because the iteration does not
        // end before `done` is set.
        ClientBase::RESULTTYPE result = ClientBase::API_FIALED;
        int32_t error = 0;
        client->Login(error, [&](ClientBase::RESULTTYPE r, const auto&) {
            done = true;
            result = r;
        });
        while (!done) runtime.Frame();
        if (result != ClientBase::SUCCESS) {
            state.SkipWithError("login failed");
            // Leaves by break and not by return, so that the cleanup after the loop still runs and
            // the data folder is unset before its scratch folder goes away.
            break;
        }
    }
    server.ClearRequests();
    morvane::Utility::SetDataFolder(nullptr);
}
// Much of a round trip happens on other threads, which the main thread's CPU time would miss, so
// wall-clock time is measured.
BENCHMARK(BM_LoginRoundTrip)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
