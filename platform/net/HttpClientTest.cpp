/*
 * Tests the client against local servers: one for files, one for enciphered commands over HTTPS,
 * and a plain HTTP peer that redirects or sends too much. Nothing moves until a test steps the
 * client, so callbacks and receiver fields can be set after a request is made. StepUntil drives
 * each transfer to its end within a real-time bound, and the tests then check the state, status
 * and body together with what the receiver heard.
 */
#include "platform/net/HttpClient.h"

#include <gtest/gtest.h>

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include "standin/ContentServer.h"
#include "standin/GameServer.h"
#include "standin/TestFolder.h"
#include "standin/TextCipher.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

// Steps the client until the condition holds or the real-time bound passes.
bool StepUntil(HttpClient& client, const std::function<bool()>& condition,
               std::chrono::milliseconds bound = 10s) {
    // The condition is checked before each step, so one that already holds returns without
    // touching the client. The steady clock keeps the bound independent of changes to the system
    // time.
    const auto end = std::chrono::steady_clock::now() + bound;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) return false;
        client.Step();
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

// Waits for any final state, not for success; the tests check the state themselves.
bool Finish(HttpClient& client, HttpRequest& request) {
    return StepUntil(client, [&] { return request.IsDone(); });
}

std::string Pattern(size_t size) {
    std::string bytes(size, '\0');
    // The first term repeats every 256 bytes and the second shifts it every 977, so lost, repeated
    // or swapped blocks show. Byte 0 is 0, while byte 1024 is 1.
    for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 131 + i / 977) & 0xFF);
    return bytes;
}

// Serves a small text and a 300 KiB file from a temporary folder. The folder is declared before
// the server, which is built from its path, and the client comes last, so it is destroyed first.
class ContentFixture : public ::testing::Test {
protected:
    void SetUp() override {
        folder.Write("android/list.json", R"({"v":1})");
        folder.Write("android/big", big);
        ASSERT_TRUE(server.Start());
    }
    std::string Url(const std::string& name) const { return server.Base() + name; }

    const std::string big = Pattern(300 * 1024);
    standin::TestFolder folder;
    standin::ContentServer server{folder.Path()};
    HttpClient client;
};

// Keeps everything a receiver is told, so that a test can check the bytes, their order and the
// closing call.
struct Recorder : HttpReceiver {
    void ReceiveContentLength(uint64_t length) override { announced = static_cast<int64_t>(length); }
    bool ReceiveData(const uint8_t* data, size_t length) override {
        ++chunks;
        bytes.append(reinterpret_cast<const char*>(data), length);
        // With refuseAfter at 1, the first chunk is accepted and the second refused, though its
        // bytes are still recorded. A negative value accepts everything.
        return refuseAfter < 0 || chunks <= refuseAfter;
    }
    void CompleteContent() override { ++completed; }
    void FailedContent() override { ++failed; }

    // Stays at -1 if no length is reported, which sets that case apart from a length of 0.
    int64_t announced = -1;
    int chunks = 0;
    int refuseAfter = -1;
    int completed = 0;
    int failed = 0;
    std::string bytes;
};

TEST_F(ContentFixture, TextAndPictureGetsDeliverTheBody) {
    auto text = client.GetText(Url("android/list.json?t=20260101000000"));
    auto picture = client.GetPicture(Url("android/big"));
    bool calledBack = false;
    // Setting the callback after the request is made loses nothing, because callbacks run only
    // inside Step.
    text->OnFinished([&](HttpRequest& r) { calledBack = r.Result().state == HttpState::Done; });
    ASSERT_TRUE(StepUntil(client, [&] { return text->IsDone() && picture->IsDone(); }));

    EXPECT_TRUE(calledBack);
    EXPECT_EQ(text->Result().state, HttpState::Done);
    EXPECT_EQ(text->Result().status, 200);
    EXPECT_EQ(text->Result().body, R"({"v":1})");
    EXPECT_EQ(picture->Result().state, HttpState::Done);
    ASSERT_EQ(picture->Result().Bytes().size(), big.size());
    EXPECT_EQ(picture->Result().body, big);
    // Both requests still exist here; the count is 0 because they no longer hold a transfer.
    EXPECT_EQ(client.RunningCount(), 0u);
}

TEST_F(ContentFixture, ErrorStatusesAndConnectionErrorsAreFailed) {
    server.SetFault("android/list.json", standin::ContentServer::Fault::Status(500));
    struct Case {
        std::string url;
        int64_t status;
    };
    // The first two get a reply and keep its status. The last two never do, one for want of a
    // listener and one because ftp is not among the permitted protocols, so their status is 0.
    const Case cases[] = {
        {Url("android/list.json"), 500},
        {Url("android/missing"), 404},
        {"http://127.0.0.1:1/refused", 0},
        {"ftp://127.0.0.1/not-http", 0},
    };
    for (const Case& c : cases) {
        auto request = client.GetText(c.url);
        ASSERT_TRUE(Finish(client, *request)) << c.url;
        EXPECT_EQ(request->Result().state, HttpState::Failed) << c.url;
        EXPECT_EQ(request->Result().status, c.status) << c.url;
        // The body of an error page must not show up as a result.
        EXPECT_TRUE(request->Result().body.empty()) << c.url;
        EXPECT_FALSE(request->Result().error.empty()) << c.url;
    }
}

TEST_F(ContentFixture, StreamDeliversEveryByteInOrder) {
    Recorder recorder;
    // A 300 KiB file cannot fit into one 16 KiB buffer, so more than one chunk has to arrive.
    auto request = client.GetStream(Url("android/big"), recorder, 16 * 1024);
    ASSERT_TRUE(Finish(client, *request));

    EXPECT_EQ(request->Result().state, HttpState::Done);
    EXPECT_EQ(recorder.announced, static_cast<int64_t>(big.size()));
    EXPECT_GT(recorder.chunks, 1);
    // Compared inside EXPECT_TRUE, so a mismatch does not print 300 KiB.
    EXPECT_TRUE(recorder.bytes == big);
    EXPECT_EQ(recorder.completed, 1);
    EXPECT_EQ(recorder.failed, 0);
    // With a receiver, the bytes go to it and are not kept in the result as well.
    EXPECT_TRUE(request->Result().body.empty());
}

TEST_F(ContentFixture, AbortStopsAStalledStreamAndTheReceiverHearsNoMore) {
    server.SetFault("android/big", standin::ContentServer::Fault::Stall());
    Recorder recorder;
    auto request = client.GetStream(Url("android/big"), recorder);
    // The stalled server delivers the first half, 150 KiB, and then holds back, so the abort below
    // hits a transfer that is under way.
    ASSERT_TRUE(StepUntil(client, [&] { return recorder.bytes.size() >= big.size() / 2; }));
    request->Abort();

    // The state is final as soon as Abort returns, without another Step.
    EXPECT_EQ(request->Result().state, HttpState::Disposed);
    EXPECT_EQ(request->Result().status, -1);
    const size_t received = recorder.bytes.size();
    // Gives late data or a closing call the chance to appear; neither may.
    for (int i = 0; i < 20; ++i) client.Step();
    EXPECT_EQ(recorder.bytes.size(), received);
    EXPECT_EQ(recorder.bytes, big.substr(0, big.size() / 2));
    EXPECT_EQ(recorder.completed + recorder.failed, 0);
    EXPECT_EQ(client.RunningCount(), 0u);
}

// Goes through a refusal, an abort from inside the receiver, a broken connection and a time-out.
// They differ in the final state and in whether the receiver gets FailedContent.
TEST_F(ContentFixture, StreamEndsOnRefusalResetAndTimeOut) {
    {
        Recorder recorder;
        recorder.refuseAfter = 1;
        auto request = client.GetStream(Url("android/big"), recorder, 16 * 1024);
        ASSERT_TRUE(Finish(client, *request));
        EXPECT_EQ(request->Result().state, HttpState::Failed);  // a data error keeps the status
        EXPECT_EQ(request->Result().status, 200);
        // The second chunk is the refused one, and no third may follow.
        EXPECT_EQ(recorder.chunks, 2);
        EXPECT_EQ(recorder.failed, 1);
    }
    {
        // Aborts during its first chunk and still accepts it, so only the second look at the abort
        // flag in OnBody can end the transfer.
        struct Aborting : Recorder {
            bool ReceiveData(const uint8_t* data, size_t length) override {
                request->Abort();
                return Recorder::ReceiveData(data, length);
            }
            HttpRequest* request = nullptr;
        } recorder;
        auto request = client.GetStream(Url("android/big"), recorder, 16 * 1024);
        // Set in time, because no data can arrive before the first Step.
        recorder.request = request.get();
        ASSERT_TRUE(Finish(client, *request));
        EXPECT_EQ(request->Result().state, HttpState::Disposed);  // aborted from inside the receiver
        EXPECT_EQ(recorder.chunks, 1);
        EXPECT_EQ(recorder.failed + recorder.completed, 0);
    }
    server.SetFault("android/big", standin::ContentServer::Fault::Reset());
    {
        Recorder recorder;
        auto request = client.GetStream(Url("android/big"), recorder);
        ASSERT_TRUE(Finish(client, *request));
        EXPECT_EQ(request->Result().state, HttpState::Failed);
        EXPECT_EQ(recorder.completed, 0);
        EXPECT_EQ(recorder.failed, 1);
    }
    server.SetFault("android/big", standin::ContentServer::Fault::Stall());
    {
        Recorder recorder;
        // A buffer size of 0 keeps curl's own, and the limit is one second for the whole transfer.
        auto request = client.GetStream(Url("android/big"), recorder, 0, 1);
        ASSERT_TRUE(Finish(client, *request));
        EXPECT_EQ(request->Result().state, HttpState::Disposed);
        EXPECT_EQ(request->Result().status, -1);
        // Unlike an abort, a time-out is reported to the receiver, although both end as Disposed.
        EXPECT_EQ(recorder.failed, 1);
    }
}

// Runs a command server over HTTPS. Each test makes its own client, so it can choose which
// authorities that client trusts. The file path is declared before the server, whose options use
// it.
class GameFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.Start());
        server.On("ping", [](const nlohmann::json&) { return nlohmann::json{{"resultCode", 0}}; });
    }
    std::unique_ptr<HttpRequest> Ping(HttpClient& client, int timeoutSeconds = 10) {
        // The server expects enciphered text, so the body is made with its own pass phrase and
        // vector. If enciphering fails, an empty body is sent and the test's checks fail.
        const auto body = standin::TextCipher(server.PassPhrase(), server.Iv()).Encrypt(R"({"userId":7})");
        return client.Post("https://" + server.HostPath() + "/ping.mvk", body.value_or(""),
                           {"content-type", "application-mahjong/json"}, timeoutSeconds);
    }

    standin::TestFolder folder;
    const std::string caFile = folder.File("ca.pem");
    standin::GameServer server{{.caFile = caFile}};
};

TEST_F(GameFixture, PostWithTheTestCaReachesTheServerWithBodyAndHeader) {
    HttpClient client(caFile);
    auto request = Ping(client);
    ASSERT_TRUE(Finish(client, *request));

    EXPECT_EQ(request->Result().state, HttpState::Done) << request->Result().error;
    EXPECT_EQ(request->Result().status, 200);
    // The reply is enciphered too and has to be deciphered before it can be compared.
    const auto reply = standin::TextCipher(server.PassPhrase(), server.Iv()).Decrypt(request->Result().body);
    EXPECT_EQ(reply.value_or(""), R"({"resultCode":0})");
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].contentType, "application-mahjong/json");
    EXPECT_EQ(requests[0].text, R"({"userId":7})");
}

TEST_F(GameFixture, UntrustedCertificateIsFailed) {
    HttpClient noCa;
    HttpClient missingCa(folder.File("absent.pem"));
    // The first client knows only the default authorities, the second names a file that does not
    // exist. Both must fail before a reply, hence status 0, and the server must not have seen a
    // command.
    for (HttpClient* client : {&noCa, &missingCa}) {
        auto request = Ping(*client);
        ASSERT_TRUE(Finish(*client, *request));
        EXPECT_EQ(request->Result().state, HttpState::Failed);
        EXPECT_EQ(request->Result().status, 0);
    }
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(GameFixture, StatusFaultIsFailedAndStalledReplyIsDisposedAfterTheTimeOut) {
    HttpClient client(caFile);
    server.SetFault("ping", standin::GameServer::Fault::Status(500));
    auto failed = Ping(client);
    ASSERT_TRUE(Finish(client, *failed));
    EXPECT_EQ(failed->Result().state, HttpState::Failed);
    EXPECT_EQ(failed->Result().status, 500);

    // The reply is held for 30 seconds, while the request allows one and Finish waits ten, so only
    // the request's own time-out can end it in time.
    server.SetFault("ping", standin::GameServer::Fault::Delay(30s));
    auto stalled = Ping(client, 1);
    ASSERT_TRUE(Finish(client, *stalled));
    EXPECT_EQ(stalled->Result().state, HttpState::Disposed);
    EXPECT_EQ(stalled->Result().status, -1);
    EXPECT_FALSE(stalled->Result().error.empty());
    server.Stop();  // releases the held reply
}

TEST(HttpClient, MalformedHeaderFailsOnTheNextStepAndClosingDisposesRunningRequests) {
    auto client = std::make_unique<HttpClient>();
    // The value contains a line break that would add a second header, so Begin refuses it before a
    // curl handle is made.
    auto bad = client->Post("http://127.0.0.1:1/x", "", {"content-type", "a\r\nInjected: 1"}, 1);
    bool reported = false;
    bad->OnFinished([&](HttpRequest&) { reported = true; });
    // The state is known as soon as Post returns, but the callback is held back until Step.
    EXPECT_EQ(bad->Result().state, HttpState::Failed);
    EXPECT_FALSE(reported);
    client->Step();
    EXPECT_TRUE(reported);

    // The client is never stepped after this, so the request is still unfinished when the client
    // goes. It must survive its client and keep a readable result.
    auto running = client->GetText("http://10.255.255.1/never", 30);
    client.reset();
    EXPECT_EQ(running->Result().state, HttpState::Disposed);
    EXPECT_EQ(running->Result().status, -1);
}

// A plain HTTP peer that misbehaves on purpose: redirects, bodies above the limit, a length that lies.
class HostilePeer : public ::testing::Test {
protected:
    void SetUp() override {
        // Each hop leads to the next lower number until 0 answers, so hop/3 takes exactly three
        // redirects.
        server.Get(R"(/hop/(\d+))", [this](const httplib::Request& request, httplib::Response& response) {
            const int left = std::stoi(request.matches[1]);
            if (left == 0) {
                response.set_content("arrived", "text/plain");
            } else {
                response.set_redirect(Url("hop/" + std::to_string(left - 1)));
            }
        });
        server.Post("/command.mvk", [](const httplib::Request&, httplib::Response& response) {
            response.set_redirect("/elsewhere.mvk");
        });
        server.Post("/elsewhere.mvk", [this](const httplib::Request&, httplib::Response& response) {
            // Counted on a server thread and read by the test, hence the atomic.
            ++elsewhereHits;
            response.set_content("taken", "text/plain");
        });
        server.Get("/sized", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(std::string(4096, 'a'), "application/octet-stream");
        });
        // Chunked, so no length is announced and only the bytes themselves show the size.
        server.Get("/unannounced", [](const httplib::Request&, httplib::Response& response) {
            response.set_chunked_content_provider("application/octet-stream",
                                                  [](size_t offset, httplib::DataSink& sink) {
                                                      // The offset is the number of bytes sent so far, so
                                                      // the body ends after 64 chunks of 1024 bytes, 65536
                                                      // in all.
                                                      if (offset >= 64 * 1024) {
                                                          sink.done();
                                                          return true;
                                                      }
                                                      const std::string chunk(1024, 'b');
                                                      return sink.write(chunk.data(), chunk.size());
                                                  });
        });
        // Binding comes before the thread starts, so the port is known to Url and connections can
        // already queue. Listening blocks, which is why it gets its own thread.
        port = server.bind_to_any_port("127.0.0.1");
        ASSERT_GT(port, 0);
        thread = std::thread([this] { server.listen_after_bind(); });
    }
    void TearDown() override {
        // The listening call returns only once the server is stopped, so joining first would hang.
        // The joinable check covers a SetUp that ended before the thread was made.
        server.stop();
        if (thread.joinable()) thread.join();
    }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port) + "/" + path;
    }

    httplib::Server server;
    std::thread thread;
    int port = 0;
    std::atomic<int> elsewhereHits{0};
    HttpClient client;
};

TEST_F(HostilePeer, APostIsNeverRedirectedAndAGetFollowsAtMostThreeHops) {
    auto post =
        client.Post(Url("command.mvk"), "enciphered", {"content-type", "application-mahjong/json"}, 5);
    ASSERT_TRUE(Finish(client, *post));
    EXPECT_EQ(post->Result().state, HttpState::Failed);
    // The redirect's own status is kept, which shows that the reply came from the first address.
    EXPECT_EQ(post->Result().status, 302);
    EXPECT_TRUE(post->Result().body.empty());
    EXPECT_EQ(elsewhereHits.load(), 0);

    struct Case {
        int hops;
        HttpState state;
    };
    // Three hops equal kMaxRedirects and still arrive; the fourth goes beyond it and fails the
    // transfer.
    for (const Case c : {Case{3, HttpState::Done}, Case{4, HttpState::Failed}}) {
        auto get = client.GetText(Url("hop/" + std::to_string(c.hops)), 5);
        ASSERT_TRUE(Finish(client, *get)) << c.hops;
        EXPECT_EQ(get->Result().state, c.state) << c.hops;
        EXPECT_EQ(get->Result().body, c.state == HttpState::Done ? "arrived" : "") << c.hops;
    }
}

TEST_F(HostilePeer, ABodyAboveItsLimitFailsWhetherAnnouncedOrNot) {
    struct Case {
        const char* path;
        uint64_t limit;
        HttpState state;
    };
    // The limit is inclusive, so a body of exactly that size passes. At 4095 the announced length
    // of 4096 is already too much, while the chunked body is stopped only when the counted bytes
    // pass 10240.
    const Case cases[] = {
        {"sized", 4096, HttpState::Done},
        {"sized", 4095, HttpState::Failed},
        {"unannounced", 64 * 1024, HttpState::Done},
        {"unannounced", 10 * 1024, HttpState::Failed},
    };
    for (const Case& c : cases) {
        auto text = client.GetText(Url(c.path), 5, c.limit);
        // Declared before the stream that uses it, so it is destroyed after that request.
        Recorder recorder;
        auto stream = client.GetStream(Url(c.path), recorder, 0, 5, c.limit);
        ASSERT_TRUE(StepUntil(client, [&] { return text->IsDone() && stream->IsDone(); })) << c.path;
        EXPECT_EQ(text->Result().state, c.state) << c.path << " " << c.limit;
        EXPECT_EQ(stream->Result().state, c.state) << c.path << " " << c.limit;
        if (c.state == HttpState::Failed) {
            EXPECT_TRUE(text->Result().body.empty());
            EXPECT_EQ(text->Result().error, "the reply is larger than allowed");
            // The chunk that crosses the limit is dropped whole, so the receiver never gets more
            // than the limit.
            EXPECT_LE(recorder.bytes.size(), c.limit);
            EXPECT_EQ(recorder.failed, 1);
        }
    }
}

// Covers the plain sum, the ceiling, and a size so large that adding the margin would wrap around
// to a small number.
TEST(HttpClient, DownloadLimitAddsTheMarginWithinTheCeiling) {
    EXPECT_EQ(HttpClient::DownloadLimit(0), HttpClient::kDownloadMargin);
    EXPECT_EQ(HttpClient::DownloadLimit(10 * HttpClient::kMiB), 11 * HttpClient::kMiB);
    EXPECT_EQ(HttpClient::DownloadLimit(64 * HttpClient::kMiB), HttpClient::kMaxBodyBytes);
    EXPECT_EQ(HttpClient::DownloadLimit(UINT64_MAX), HttpClient::kMaxBodyBytes);
}

}  // namespace
}  // namespace platform
