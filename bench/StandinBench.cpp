// The local world's game stand-in: 1,000 login plus getMasterData round trips and 10,000 mixed commands
// over HTTPS on loopback (one kept-alive TLS connection, enciphered bodies), and the same mixed commands
// handed to the handlers directly, which is the stand-in's own cost without TLS and HTTP.
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <memory>
#include <string>
#include <vector>

#include "standin/Fixture.h"
#include "standin/GameWorld.h"
#include "standin/Standins.h"
#include "standin/TestFolder.h"
#include "standin/TextCipher.h"

namespace {

using nlohmann::json;

// A player on a fresh world, and a client that speaks to its game server.
class World {
public:
    // The steps depend on each other. Send needs the cipher and the HTTP client and copies
    // envelope_ into each request, so the envelope starts with placeholder values. The device key,
    // the user id and the token are then filled in from the replies, in that order, and later
    // requests carry them.
    World() {
        standins_ =
            standin::Standins::Start({.dataDir = folder_.File("world"), .fixtureFile = ZEP52_FIXTURE_FILE});
        // Leaving here keeps http_ null, which is what Ok() reports. The benches check Ok() before
        // anything else, since Send and Handlers would dereference null pointers.
        if (!standins_) return;
        const auto& s = standins_->Settings();
        cipher_ = std::make_unique<standin::TextCipher>(s.serverPassPhrase, s.cipherIV);
        http_ = std::make_unique<httplib::SSLClient>("127.0.0.1", standins_->Game().Port());
        // The client has to accept the certificate of the local server, so it is given the
        // authority file from the server's settings. Keep-alive spares a TLS handshake per
        // request, and TCP_NODELAY keeps small requests from being held back to be merged.
        http_->set_ca_cert_path(s.caFile);
        http_->set_keep_alive(true);
        http_->set_tcp_nodelay(true);
        envelope_ = {{"userId", 0},       {"encryptUserId", "-"},
                     {"deviceKey", ""},   {"token", ""},
                     {"appVer", "1.0.0"}, {"osType", 2},
                     {"osVer", "bench"},  {"masterVerList", json::array()}};
        envelope_["deviceKey"] =
            Send("createDeviceKey", {{"clientDeviceKey", "bench"}}).value("deviceKey", "");
        envelope_["userId"] =
            Send("createUser", {{"playerName", "ベンチ"}, {"deviceName", "bench"}}).value("userId", 0);
        LogIn();
    }
    bool Ok() const { return http_ != nullptr; }
    standin::GameWorld& Handlers() { return *standins_->World(); }

    // Merges the command's keys over the envelope, so a key present in both takes the command's
    // value, then enciphers, posts and deciphers. A failed connection, a status other than 200 or
    // a body that cannot be deciphered gives an empty object, and the callers' value() defaults
    // then apply.
    json Send(const std::string& command, const json& keys) {
        json request = envelope_;
        request.update(keys);
        const auto body = cipher_->Encrypt(request.dump());
        auto res = http_->Post("/mjg/" + command + ".mvk", *body, "application-mahjong/json");
        if (!res || res->status != 200) return json::object();
        const auto text = cipher_->Decrypt(res->body);
        return text ? json::parse(*text, nullptr, false) : json::object();
    }
    // The same merge as in Send but without cipher or HTTP, for handing a request straight to the
    // handlers.
    json Request(const json& keys) {
        json request = envelope_;
        request.update(keys);
        return request;
    }
    // Replaces the token in the envelope, so requests sent after a new login carry the new one.
    void LogIn() {
        envelope_["token"] =
            Send("login", {{"clientDeviceKey", "bench"}, {"contractVerId", 1}, {"privacyPolicyVerId", 1}})
                .value("token", "");
    }

private:
    // Members are destroyed in reverse order, so the client goes before the servers, and the
    // servers before the folder that holds their data.
    standin::TestFolder folder_;
    std::unique_ptr<standin::Standins> standins_;
    std::unique_ptr<standin::TextCipher> cipher_;
    std::unique_ptr<httplib::SSLClient> http_;
    json envelope_;
};

// Typical out-game commands: reads and small changes of the player's state.
const std::vector<std::pair<std::string, json>>& Mixed() {
    // Static, so the list is built on first use and later calls just return it. The two benches of
    // mixed commands go through it in this order.
    static const std::vector<std::pair<std::string, json>> commands = {
        {"timeProc", json::object()},
        {"getPresentBoxInfo", {{"presentSeq", 0}}},
        {"getIdolCardList", {{"memberId", 1}}},
        {"changeName", {{"playerName", "ベンチ二"}}},
        {"getCollectionInfoList", json::object()},
        {"changeIcon", {{"iconId", 1}}},
        {"getFriendInfo", {{"type", 4}}},
        {"resetNewFlg", {{"targetTypes", "1|2"}, {"targetIds", "0|0"}}},
        {"getGameRanking", {{"rankingType", 0}, {"memberId", 0}}},
        {"getMstNotice", json::object()},
    };
    return commands;
}

void BM_LoginAndMasterDataOverHttps(benchmark::State& state) {
    World world;
    if (!world.Ok()) return state.SkipWithError("the stand-ins do not start");
    for (auto _ : state) {
        // One iteration is two round trips. The second request carries the token from the login
        // just made.
        world.LogIn();
        json reply = world.Send("getMasterData", {{"groupId", 1}, {"tableNames", "all"}});
        if (reply.value("resultType", 1) != 0) return state.SkipWithError("getMasterData refused");
        benchmark::DoNotOptimize(reply);
    }
}
BENCHMARK(BM_LoginAndMasterDataOverHttps)->Iterations(1000)->Unit(benchmark::kMillisecond);

void BM_MixedCommandsOverHttps(benchmark::State& state) {
    World world;
    if (!world.Ok()) return state.SkipWithError("the stand-ins do not start");
    size_t i = 0;
    for (auto _ : state) {
        // The index wraps around the list: with ten commands, iteration 10 sends "timeProc" again,
        // and 10,000 iterations send each command 1,000 times.
        const auto& [command, keys] = Mixed()[i++ % Mixed().size()];
        json reply = world.Send(command, keys);
        // The default of 1 makes a reply without "resultType", such as the empty object Send
        // returns on failure, count as refused.
        if (reply.value("resultType", 1) != 0) return state.SkipWithError(("refused: " + command).c_str());
        benchmark::DoNotOptimize(reply);
    }
}
BENCHMARK(BM_MixedCommandsOverHttps)->Iterations(10000)->Unit(benchmark::kMicrosecond);

void BM_MixedCommandsHandled(benchmark::State& state) {
    World world;
    if (!world.Ok()) return state.SkipWithError("the stand-ins do not start");
    // The requests are merged with the envelope before the loop, so the time covers the handlers
    // and not the building of JSON. They hold the token of the login made in World's constructor,
    // and nothing logs in again during the loop.
    std::vector<std::pair<std::string, json>> requests;
    for (const auto& [command, keys] : Mixed()) requests.emplace_back(command, world.Request(keys));
    size_t i = 0;
    for (auto _ : state) {
        const auto& [command, request] = requests[i++ % requests.size()];
        json reply = world.Handlers().Handle(command, request);
        benchmark::DoNotOptimize(reply);
    }
}
BENCHMARK(BM_MixedCommandsHandled)->Iterations(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
