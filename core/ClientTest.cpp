/*
 * Tests the client's command queue against a fake server: which commands it refuses, how a login
 * changes that, and how a command ends. The fixture supplies the client, the harness that steps it
 * and the server. Calls collects callback results, so a test queues a command, steps the harness
 * and then looks at both the recorded results and the requests received.
 */
#include "core/Client.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/protocol/ClientTestWorld.h"

namespace morvane {
namespace {

using testing::Calls;

class ClientTest : public testing::ClientTestWorld {};

TEST_F(ClientTest, GuardedMethodsQueueNothingWhileNotLoggedIn) {
    Calls calls;
    const std::pair<const char*, std::function<bool()>> guarded[] = {
        {"SelectOshiMember", [&] { return client->SelectOshiMember(3, calls.Record("x")); }},
        {"GetMasterData", [&] { return client->GetMasterData(1, nullptr, calls.Record("x")); }},
        {"DistEventReward", [&] { return client->DistEventReward(calls.Record("x")); }},
    };
    for (const auto& [name, call] : guarded) EXPECT_FALSE(call()) << name;
    // The steps give a wrongly queued command time to reach the server, so the empty request list
    // below means something.
    harness->Step(5);
    EXPECT_TRUE(client->queueAPI.empty());
    EXPECT_FALSE(client->currentAPI);
    EXPECT_TRUE(calls.list.empty());
    EXPECT_TRUE(server->Requests().empty());

    // The same closures now succeed, which shows that the login state alone decided the refusals
    // above.
    LogIn();
    for (const auto& [name, call] : guarded) EXPECT_TRUE(call()) << name;
}

TEST_F(ClientTest, LoginEmptiesTheTokenUntilItsReplyIsRead) {
    server->On("login", [](const nlohmann::json&) { return nlohmann::json{{"token", "token-0002"}}; });
    LogIn();
    Calls calls;
    // An arbitrary value that shows a successful Login leaves error untouched.
    int32_t error = 123;
    ASSERT_TRUE(client->Login(error, calls.Record("login")));
    EXPECT_EQ(error, 123);
    // Refused although the user was logged in, because Login has emptied the token and no reply
    // has been read yet.
    EXPECT_FALSE(client->GetMasterData(1, nullptr, calls.Record("getMasterData")));

    ASSERT_TRUE(WaitFor(calls, 1));
    EXPECT_EQ(calls.list[0].result, ClientBase::SUCCESS);
    EXPECT_EQ(GameData::Instance().token, "token-0002");
    EXPECT_TRUE(client->GetMasterData(1, nullptr, nullptr));
}

TEST_F(ClientTest, ASecondClientDestroysItselfAndTheFirstStays) {
    platform::Ref<Client> second = harness->Scene().AddChild<Client>();
    harness->Step();
    EXPECT_EQ(Client::Instance(), client);
    EXPECT_FALSE(second);
    EXPECT_TRUE(client->IsPersistent());
}

TEST_F(ClientTest, ACommandWithoutCallbackIsStillSentAndFinished) {
    server->On("distEventReward", [](const nlohmann::json&) { return nlohmann::json::object(); });
    LogIn();
    ASSERT_TRUE(client->DistEventReward(nullptr));
    // Sending and finishing are waited for separately: first the request arrives, then the client
    // lets go of the command with no callback to report to.
    ASSERT_TRUE(harness->StepUntil([&] { return server->Requests().size() == 1; }));
    ASSERT_TRUE(harness->StepUntil([&] { return !client->currentAPI && client->queueAPI.empty(); }));
}

}  // namespace
}  // namespace morvane
