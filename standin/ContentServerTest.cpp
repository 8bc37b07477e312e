/*
 * Checks the content server over real sockets: plain serving, refused names, injected faults and a
 * stalled body. Each test gets its own folder and a freshly started server, so counts and log
 * begin empty. RawGet sends the target exactly as written and keeps whatever arrived, which lets
 * the tests compare a cut-off body with the length its header promised.
 */
#include "standin/ContentServer.h"

#include <gtest/gtest.h>

#include <asio.hpp>
#include <atomic>
#include <thread>

#include "standin/TestFolder.h"

namespace standin {
namespace {

// One raw HTTP exchange, so the test controls the exact target and sees what a broken reply leaves.
struct RawReply {
    int status = 0;
    size_t contentLength = 0;
    std::string body;
};

// Reads until the connection ends, which "Connection: close" asks for, so it blocks for as long as
// a reply stalls. A failed connection or an incomplete head gives status 0. The progress counter
// lets another thread watch the bytes arrive, head included.
RawReply RawGet(uint16_t port, const std::string& target, std::atomic<size_t>* progress = nullptr) {
    asio::io_context io;
    asio::ip::tcp::socket socket(io);
    asio::error_code ec;
    socket.connect({asio::ip::make_address("127.0.0.1"), port}, ec);
    if (ec) return {};
    const std::string request = "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
    asio::write(socket, asio::buffer(request), ec);
    std::string all;
    char chunk[4096];
    while (true) {
        const size_t n = socket.read_some(asio::buffer(chunk), ec);
        // Appended before the error is looked at, so bytes that came in ahead of the end are kept.
        all.append(chunk, n);
        if (progress) *progress = all.size();
        if (ec) break;
    }
    RawReply reply;
    const size_t end = all.find("\r\n\r\n");
    // "HTTP/1.1 " takes 9 characters and the status 3 more, so a shorter reply has no status to
    // read.
    if (all.size() < 12 || end == std::string::npos) return reply;
    reply.status = std::stoi(all.substr(9, 3));
    const std::string head = all.substr(0, end);
    const size_t at = head.find("Content-Length: ");
    if (at != std::string::npos) reply.contentLength = std::stoul(head.substr(at + 16));
    reply.body = all.substr(end + 4);
    return reply;
}

class ContentServerTest : public testing::Test {
protected:
    void SetUp() override {
        // Lies beside the served folder, so "outside" in a reply would show that a request got out
        // of it.
        folder.Write("secret", "outside");
        folder.Write("content/android/AssetVersion.json", R"({"b1":"h1"})");
        bundle.resize(10000);
        // Binary content with zero and high bytes. The pattern repeats every 256 bytes, so at 5000
        // the second half starts differently from the first.
        for (size_t i = 0; i < bundle.size(); ++i) bundle[i] = static_cast<char>(i * 7);
        folder.Write("content/android/b1", bundle);
        server = std::make_unique<ContentServer>(folder.File("content"));
        ASSERT_TRUE(server->Start());
    }

    TestFolder folder;
    std::string bundle;
    // Declared last and so destroyed first: the server stops before its folder goes.
    std::unique_ptr<ContentServer> server;
};

TEST_F(ContentServerTest, ServesFilesIgnoringTheTimeStamp) {
    EXPECT_EQ(server->Base(), "http://127.0.0.1:" + std::to_string(server->Port()) + "/");
    auto list = RawGet(server->Port(), "/android/AssetVersion.json?t=20240102030405");
    EXPECT_EQ(list.status, 200);
    EXPECT_EQ(list.body, R"({"b1":"h1"})");
    auto b1 = RawGet(server->Port(), "/android/b1?t=1");
    EXPECT_EQ(b1.status, 200);
    EXPECT_EQ(b1.body, bundle);
    RawGet(server->Port(), "/android/b1");
    EXPECT_EQ(server->RequestCount("android/AssetVersion.json"), 1);
    EXPECT_EQ(server->RequestCount("android/b1"), 2);
    const auto log = server->Requests();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].t, "20240102030405");
    EXPECT_EQ(log[2].t, "");
}

TEST_F(ContentServerTest, KeepsRequestsInsideTheFolder) {
    struct Case {
        const char* target;
        int status;
    };
    // "%2e" and "%3b" arrive decoded as "." and ";". "//secret" leaves the name "/secret" and "/"
    // an empty one, both refused. "/android" is a well-formed name but a folder, hence 404.
    const Case cases[] = {
        {"/../secret", 400},       {"/%2e%2e/secret", 400}, {"/android/../../secret", 400},
        {"//secret", 400},         {"/android/b1%3b", 400}, {"/android//b1", 400},
        {"/android/missing", 404}, {"/android", 404},       {"/", 400},
    };
    for (const auto& c : cases) {
        const auto reply = RawGet(server->Port(), c.target);
        EXPECT_EQ(reply.status, c.status) << c.target;
        EXPECT_EQ(reply.body.find("outside"), std::string::npos) << c.target;
    }
}

TEST_F(ContentServerTest, InjectsFaultsPerName) {
    server->SetFault("android/b1", ContentServer::Fault::Status(503));
    EXPECT_EQ(RawGet(server->Port(), "/android/b1").status, 503);

    server->SetFault("android/b1", ContentServer::Fault::Reset());
    auto reset = RawGet(server->Port(), "/android/b1");
    EXPECT_EQ(reset.contentLength, bundle.size());
    EXPECT_EQ(reset.body, bundle.substr(0, bundle.size() / 2));  // the connection ended mid-body

    server->ClearFault("android/b1");
    EXPECT_EQ(RawGet(server->Port(), "/android/b1").body, bundle);
    // The 503, the broken reply and the full one each count as a request.
    EXPECT_EQ(server->RequestCount("android/b1"), 3);
}

TEST_F(ContentServerTest, StalledBodyEndsOnlyWithTheServer) {
    server->SetFault("android/b1", ContentServer::Fault::Stall());
    std::atomic<size_t> progress{0};
    RawReply reply;
    // Needs its own thread, since this call returns only once the server has stopped.
    std::thread reader([&] { reply = RawGet(server->Port(), "/android/b1", &progress); });
    // The time limit keeps a missing reply from spinning here for ever.
    const auto bound = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (progress < bundle.size() / 2 && std::chrono::steady_clock::now() < bound)
        std::this_thread::yield();
    ASSERT_GE(progress.load(), bundle.size() / 2);
    // Stop has to come before join, which would otherwise wait on the stalled read. The reply is
    // looked at only after join, when the reader no longer writes it.
    server->Stop();
    reader.join();
    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(reply.body, bundle.substr(0, bundle.size() / 2));
}

}  // namespace
}  // namespace standin
