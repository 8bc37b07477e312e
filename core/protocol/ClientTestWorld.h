#pragma once
// For tests: the client against a stand-in game server on loopback, in a headless runtime.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Client.h"
#include "core/ConstDefine.h"
#include "core/GameData.h"
#include "core/TestSettings.h"
#include "platform/services/DeviceFacts.h"
#include "platform/testing/Harness.h"
#include "standin/GameServer.h"
#include "standin/TestFolder.h"

namespace morvane::testing {

// A request text as the client sends it from this device: "@osVer" stands for the envelope's JSON
// text of the operating system's description.
inline std::string Sent(std::string text) {
    std::string quoted = "\"";
    JSONObject::EncodeJsString(platform::DeviceFacts::OsDescription(), quoted);
    quoted += '"';
    for (size_t at = text.find("@osVer"); at != std::string::npos;
         at = text.find("@osVer", at + quoted.size()))
        text.replace(at, 6, quoted);
    return text;
}

// The results a callback received, in order.
struct Calls {
    struct Call {
        std::string name;
        ClientBase::RESULTTYPE result;
        std::shared_ptr<Protocol> protocol;
    };
    ClientBase::OnResultDelegate Record(std::string name) {
        return [this, name](ClientBase::RESULTTYPE result, const std::shared_ptr<Protocol>& protocol) {
            list.push_back({name, result, protocol});
        };
    }
    std::vector<Call> list;
};

class ClientTestWorld : public ::testing::Test {
protected:
    // Frames this short keep frame time (and so the keep-alive) nearly still while a test waits on
    // the network; tests that count seconds switch to 60 frames per second.
    static constexpr int kFastFps = 1000000;

    void SetUp() override {
        ProcessDataFolder();
        GameData& game = GameData::Instance();
        game.Clear();
        game.deviceId = "device-id-0001";
        // What production sends, never a value of the test's own.
        EXPECT_EQ(game.osVer, platform::DeviceFacts::OsDescription());
        EXPECT_FALSE(game.osVer.empty());

        standin::GameServer::Options options;
        options.caFile = folder.File("ca.pem");
        options.iv = kTestIv;
        server = std::make_unique<standin::GameServer>(options);
        ASSERT_TRUE(server->Start());
        ConstDefine::Configure({.domain = "127.0.0.1:" + std::to_string(server->Port())});
        ClientBase::Configure({server->PassPhrase(), options.caFile, "TestDevice 1"});

        harness = std::make_unique<platform::testing::Harness>(kFastFps);
        client = harness->Scene().AddChild<Client>();
        ASSERT_EQ(Client::Instance(), client);
    }

    void TearDown() override {
        harness.reset();
        server.reset();
    }

    static void LogIn() {
        GameData& game = GameData::Instance();
        game.deviceKey = "device-key-0001";
        game.userId = 77;
        game.token = "token-0001";
    }

    // Steps until `count` callbacks have run (or ten real seconds pass).
    bool WaitFor(const Calls& calls, size_t count, double realSeconds = 10.0) {
        return harness->StepUntil([&] { return calls.list.size() >= count; }, realSeconds);
    }

    // A command with the envelope alone under any name the test's server answers.
    static std::shared_ptr<Protocol> Command(const std::string& name) {
        auto command = std::make_shared<Protocol>(name);
        EXPECT_TRUE(command->Create());
        return command;
    }

    std::vector<std::string> CommandsReceived(const standin::GameServer& from) const {
        std::vector<std::string> names;
        for (const auto& request : from.Requests()) names.push_back(request.command);
        return names;
    }

    standin::TestFolder folder;
    std::unique_ptr<standin::GameServer> server;
    std::unique_ptr<platform::testing::Harness> harness;
    Client* client = nullptr;
};

}  // namespace morvane::testing
