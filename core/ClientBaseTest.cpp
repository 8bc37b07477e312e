/*
 * Drives a real client against a local game server and checks sending order, callback order,
 * failure results, redirects and the keep-alive. The tests share a pattern: script the server's
 * answer per command name, queue commands with a recording callback, then step frames until enough
 * callbacks have come in. Simulated time moves only with the harness's frames, while the server's
 * delays run in real time. Player state lives in the GameData singleton, which decides whether the
 * keep-alive runs.
 */
#include "core/ClientBase.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "core/protocol/ClientTestWorld.h"
#include "platform/ui/Text.h"
#include "ui/popup/DialogNetError.h"
#include "ui/popup/MenuPopup.h"

namespace morvane {
namespace {

using namespace std::chrono_literals;
using standin::GameServer;
using testing::Calls;

// The plain success answer. It ignores the request, so it serves both as a handler and as the tail
// of a longer one.
nlohmann::json Accept(const nlohmann::json&) {
    return {{"resultType", 0}, {"resultCode", 0}};
}

class ClientBaseTest : public testing::ClientTestWorld {};

TEST_F(ClientBaseTest, TwoCommandsQueuedInOneFrameGoOneAfterTheOther) {
    server->On("first", Accept);
    // Held long enough that a second transfer started early would reach the server meanwhile.
    server->SetFault("first", GameServer::Fault::Delay(300ms));
    bool firstAnsweredBeforeSecondArrived = false;
    server->On("second", [&](const nlohmann::json& request) {
        // The handler for the second command looks at the first one's record: status 200 there
        // means the first had been answered before the second arrived. Had both transfers run
        // together, the 300 ms delay would leave it unanswered at this point.
        firstAnsweredBeforeSecondArrived = server->Requests().at(0).status == 200;
        return Accept(request);
    });
    Calls calls;
    ASSERT_TRUE(client->RequestAPI(Command("first"), calls.Record("first")));
    ASSERT_TRUE(client->RequestAPI(Command("second"), calls.Record("second")));

    ASSERT_TRUE(WaitFor(calls, 2));
    EXPECT_TRUE(firstAnsweredBeforeSecondArrived);
    ASSERT_EQ(calls.list.size(), 2u);
    EXPECT_EQ(calls.list[0].name, "first");
    EXPECT_EQ(calls.list[1].name, "second");
    EXPECT_EQ(calls.list[0].result, ClientBase::SUCCESS);
    EXPECT_EQ(calls.list[1].result, ClientBase::SUCCESS);
    EXPECT_EQ(CommandsReceived(*server), (std::vector<std::string>{"first", "second"}));
}

// With saveLog false, RequestWWW skips its logging hook.
TEST_F(ClientBaseTest, RequestLoggingIsOff) {
    EXPECT_FALSE(client->saveLog);
    EXPECT_FALSE(client->IsSvaeLog());
}

TEST_F(ClientBaseTest, AReplyParsedEarlyWaitsForTheOlderOne) {
    server->On("older", [](const nlohmann::json&) {
        return nlohmann::json{{"userData", {{"playerName", "older"}}}};
    });
    server->On("newer", [](const nlohmann::json&) {
        return nlohmann::json{{"userData", {{"playerName", "newer"}}}};
    });
    std::vector<std::function<void()>> held;
    // Keeps the decipher-and-parse tasks instead of running them, so the test chooses the order in
    // which replies finish.
    client->replyWorker = [&](std::function<void()> task) { held.push_back(std::move(task)); };
    Calls calls;
    client->RequestAPI(Command("older"), calls.Record("older"));
    client->RequestAPI(Command("newer"), calls.Record("newer"));
    // Both tasks can be held at once because a finished transfer frees currentAPI before its reply
    // is parsed.
    ASSERT_TRUE(harness->StepUntil([&] { return held.size() == 2; }));

    // The newer entry becomes Parsed, but the older one at the head of the send order is still in
    // flight, so Deliver returns without running a callback.
    held[1]();  // the newer reply finishes parsing first
    harness->Step(3);
    EXPECT_TRUE(calls.list.empty());
    held[0]();
    harness->Step(3);

    ASSERT_EQ(calls.list.size(), 2u);
    EXPECT_EQ(calls.list[0].name, "older");
    EXPECT_EQ(calls.list[1].name, "newer");
    EXPECT_EQ(calls.list[1].result, ClientBase::SUCCESS);
    // Replies are also read into GameData in send order: reading the older one last would have
    // left its name here.
    EXPECT_EQ(GameData::Instance()._userData->playerName, "newer");
}

// Each row breaks one stage of the exchange. Failures of the transfer itself give WWW_FAILED or
// WWW_TIMEOUT; a body that arrives but cannot be deciphered, parsed or accepted gives API_FIALED.
TEST_F(ClientBaseTest, TransferAndReplyFailuresReachTheCallback) {
    struct Case {
        const char* name;
        std::function<void(GameServer&)> arrange;
        ClientBase::RESULTTYPE expected;
        // Long enough for the slowest transfer under a loaded sanitizer build; the time-out case needs 1 s.
        int timeoutSec = 1;
    };
    const Case cases[] = {
        {"plain JSON body", [](GameServer& s) { s.SetFault("cmd", GameServer::Fault::RawBody()); },
         ClientBase::API_FIALED},
        {"not Base64", [](GameServer& s) { s.SetFault("cmd", GameServer::Fault::NotBase64()); },
         ClientBase::API_FIALED},
        {"HTTP 500", [](GameServer& s) { s.SetFault("cmd", GameServer::Fault::Status(500)); },
         ClientBase::WWW_FAILED},
        {"closed unanswered", [](GameServer& s) { s.SetFault("cmd", GameServer::Fault::Close()); },
         ClientBase::WWW_FAILED},
        {"time-out", [](GameServer& s) { s.SetFault("cmd", GameServer::Fault::Delay(3000ms)); },
         ClientBase::WWW_TIMEOUT},
        {"refused by the server",
         [](GameServer& s) {
             s.On("cmd", [](const nlohmann::json&) {
                 // Only code 4 can turn into a redirect, so 9 is reported as an ordinary refusal.
                 return nlohmann::json{{"resultType", 1}, {"resultCode", 9}};
             });
         },
         ClientBase::API_FIALED},
        {"a reply that is not an object",
         [](GameServer& s) { s.On("cmd", [](const nlohmann::json&) { return nlohmann::json("text"); }); },
         ClientBase::API_FIALED},
        {"a reply above the size limit",
         [](GameServer& s) {
             s.On("cmd", [](const nlohmann::json&) {
                 // The padding alone is 8 * 1024 * 1024 = 8388608 characters, so the key and
                 // quotes around it already take the reply over the limit. The row gets 8 seconds
                 // so that the size, not the time-out, ends the transfer.
                 return nlohmann::json{{"pad", std::string(ClientBase::kMaxReplyBytes, 'x')}};
             });
         },
         ClientBase::WWW_FAILED, 8},
    };
    for (const Case& c : cases) {
        // The client reads TimeoutSec when it sends, so each row can set its own on the same
        // client.
        client->TimeoutSec = c.timeoutSec;
        server->On("cmd", Accept);
        server->ClearFault("cmd");
        c.arrange(*server);
        Calls calls;
        ASSERT_TRUE(client->RequestAPI(Command("cmd"), calls.Record("cmd")));
        // The allowance grows with the row's time-out: 1 + 10 = 11 for most rows, 18 for the
        // oversized reply.
        ASSERT_TRUE(WaitFor(calls, 1, c.timeoutSec + 10.0)) << c.name;
        EXPECT_EQ(calls.list[0].result, c.expected) << c.name;
        // A command whose transfer failed never read a reply.
        if (c.expected == ClientBase::WWW_FAILED || c.expected == ClientBase::WWW_TIMEOUT) {
            EXPECT_EQ(calls.list[0].protocol->resultCode, -1) << c.name;
        }
        // The queue goes on after a failure.
        server->ClearFault("cmd");
        server->On("cmd", Accept);
        Calls next;
        client->RequestAPI(Command("cmd"), next.Record("cmd"));
        ASSERT_TRUE(WaitFor(next, 1)) << c.name;
        EXPECT_EQ(next.list[0].result, ClientBase::SUCCESS) << c.name;
    }
}

TEST_F(ClientBaseTest, ARedirectMovesTheNextCommandToTheNewAddress) {
    GameServer::Options options;
    // The second server shares the first one's CA, pass phrase and IV, because the client keeps
    // its key and CA file when it is redirected.
    options.ca = server->Ca();
    options.passPhrase = server->PassPhrase();
    options.iv = server->Iv();
    GameServer second(options);
    ASSERT_TRUE(second.Start());
    server->On("cmd", [&](const nlohmann::json&) {
        return nlohmann::json{{"resultType", 1}, {"resultCode", 4}, {"serverIp", second.HostPath()}};
    });
    second.On("next", Accept);

    Calls calls;
    client->RequestAPI(Command("cmd"), calls.Record("cmd"));
    ASSERT_TRUE(WaitFor(calls, 1));
    EXPECT_EQ(calls.list[0].result, ClientBase::REDIRECT);
    EXPECT_EQ(client->serverURL, second.HostPath());

    // Queued after the REDIRECT callback, when serverURL already holds the new address. The
    // redirected command itself is not sent again, so the second server sees only this one.
    client->RequestAPI(Command("next"), calls.Record("next"));
    ASSERT_TRUE(WaitFor(calls, 2));
    EXPECT_EQ(calls.list[1].result, ClientBase::SUCCESS);
    EXPECT_EQ(CommandsReceived(second), std::vector<std::string>{"next"});
    EXPECT_EQ(CommandsReceived(*server), std::vector<std::string>{"cmd"});
}

// The four addresses carry a scheme, a user name, nothing at all and a query. Each must end as
// API_FIALED and leave serverURL as it was.
TEST_F(ClientBaseTest, ARedirectToAnAddressThatIsNotHostPortPathIsRefused) {
    std::string target;
    // The handler holds target by reference, so one handler answers with whichever address the
    // loop has set.
    server->On("cmd", [&](const nlohmann::json&) {
        return nlohmann::json{{"resultType", 1}, {"resultCode", 4}, {"serverIp", target}};
    });
    const std::string before = client->serverURL;
    for (const char* address :
         {"https://127.0.0.1:1/mjg", "user@127.0.0.1:1/mjg", "", "127.0.0.1:1/mjg?x=1"}) {
        target = address;
        Calls calls;
        client->RequestAPI(Command("cmd"), calls.Record("cmd"));
        ASSERT_TRUE(WaitFor(calls, 1)) << address;
        EXPECT_EQ(calls.list[0].result, ClientBase::API_FIALED) << address;
        EXPECT_EQ(client->serverURL, before) << address;
    }
}

TEST_F(ClientBaseTest, OneKeepAliveThirtySecondsAfterTheLastCommandWhileLoggedIn) {
    server->On("cmd", Accept);
    server->On("timeProc", Accept);
    LogIn();
    Calls calls;
    // Queuing sets the wait to 30 seconds. A logged-in frame before this, with the wait still at
    // its initial 0, would have sent a timeProc first.
    client->RequestAPI(Command("cmd"), calls.Record("cmd"));
    ASSERT_TRUE(WaitFor(calls, 1));

    harness->GetClock().SetFramesPerSecond(60);
    // The wait counts from the queuing of cmd, so the frames spent on its reply count too. 29.5
    // seconds stay below 30 as long as those took under half a second; one more second makes at
    // least 30.5.
    harness->Advance(29.5);
    EXPECT_TRUE(client->queueAPI.empty());
    EXPECT_FALSE(client->currentAPI);
    harness->Advance(1.0);
    harness->GetClock().SetFramesPerSecond(kFastFps);
    ASSERT_TRUE(harness->StepUntil([&] { return server->Requests().size() == 2 && !client->currentAPI; }));
    // Further frames would show a second keep-alive if the first had not restarted the wait.
    harness->Step(10);
    EXPECT_EQ(CommandsReceived(*server), (std::vector<std::string>{"cmd", "timeProc"}));
    EXPECT_TRUE(client->queueAPI.empty());
}

TEST_F(ClientBaseTest, NoKeepAliveWhileNotLoggedIn) {
    server->On("timeProc", Accept);
    harness->GetClock().SetFramesPerSecond(60);
    // 65 seconds cover two full waits of 30. The wait also starts at 0, so without the login check
    // a timeProc would go out in the first frame.
    harness->Advance(65);
    EXPECT_TRUE(client->queueAPI.empty());
    EXPECT_FALSE(client->currentAPI);
    EXPECT_TRUE(server->Requests().empty());
}

TEST_F(ClientBaseTest, OnlyAKeepAliveRefusedAsAnInvalidLoginOpensTheErrorDialog) {
    // OnTimeProcResult shows nothing when there is no MenuPopup instance, so one has to exist
    // before the replies come in.
    auto* popup = harness->Scene().AddChild<MenuPopup>();
    ASSERT_EQ(MenuPopup::Instance(), popup);
    auto errorDialogs = [&] {
        std::vector<DialogNetError*> dialogs;
        for (const auto& entry : popup->topLayerItems) {
            if (auto* dialog = dynamic_cast<DialogNetError*>(entry.Get())) dialogs.push_back(dialog);
        }
        return dialogs;
    };
    struct Case {
        int resultCode;
        size_t dialogs;
    };
    // Code 9 is an ordinary refusal and must stay silent; 302 must open exactly one dialog.
    for (const Case c : {Case{9, 0}, Case{302, 1}}) {
        popup->CloseAll();
        server->ClearRequests();
        server->On("timeProc", [&](const nlohmann::json&) {
            return nlohmann::json{{"resultType", 1}, {"resultCode", c.resultCode}, {"currentDate", "read"}};
        });
        // Cleared so that the date in the reply marks when this row's answer has been read.
        GameData::Instance().serverDate.clear();
        LogIn();
        client->timeprocWait = 0;  // due at once
        // The reply has been read once its date is in; its callback runs in the same step.
        ASSERT_TRUE(harness->StepUntil(
            [&] { return GameData::Instance().serverDate == "read" || !errorDialogs().empty(); }));
        // Gives a wrongly opened dialog time to appear in the row that expects none.
        harness->Step(5);
        const auto dialogs = errorDialogs();
        ASSERT_EQ(dialogs.size(), c.dialogs) << c.resultCode;
        if (c.dialogs == 0) continue;
        EXPECT_EQ(dialogs[0]->msg->GetText(), DialogNetError::kDefaultMessage);
        // The keep-alive passes no finish callback to the dialog, since no caller is waiting for
        // its result.
        EXPECT_FALSE(dialogs[0]->onFinish);
        EXPECT_FALSE(ClientBase::IsLogin());  // the invalid login reset the local data
    }
}

}  // namespace
}  // namespace morvane
