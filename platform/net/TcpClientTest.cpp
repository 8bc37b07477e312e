/*
 * Runs the client against a scripted server and against a listener that never answers. Completions
 * arrive on the client's own threads, so the tests share results through atomics or a mutex and
 * poll them with WaitFor. Faults instead reach the main thread, where the harness has to step
 * before they can be seen. Together the tests cover reading, writing, closing, throwing callbacks
 * and failed connects.
 */
#include "platform/net/TcpClient.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/testing/Harness.h"
#include "standin/MatchServer.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using S = standin::MatchStep;

// The condition is tested before the clock, so one that already holds succeeds whatever the bound.
bool WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds bound = 5s) {
    const auto end = std::chrono::steady_clock::now() + bound;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

// Reads until the peer closes or a read fails, recording every completion.
struct Reader {
    explicit Reader(TcpClient& c) : client(c) {}
    // Each completion takes its bytes out before asking for the next read, so one buffer is
    // enough. Calling this with the mutex held does not deadlock, because ReadAsync only posts and
    // the next completion runs later.
    void Start() {
        client.ReadAsync(buffer.data(), buffer.size(), [this](TcpReadResult r) {
            std::lock_guard lock(mutex);
            results.push_back(r);
            if (r.ok && r.bytes > 0) {
                bytes.insert(bytes.end(), buffer.begin(), buffer.begin() + static_cast<long>(r.bytes));
                Start();
            } else {
                ended = true;
            }
        });
    }
    TcpClient& client;
    // Larger than MaxRead on purpose: the limit the test checks then comes from the client and not
    // from this buffer.
    std::array<uint8_t, 4096> buffer{};
    std::mutex mutex;
    std::vector<TcpReadResult> results;
    std::vector<uint8_t> bytes;
    std::atomic<bool> ended{false};
};

// A loopback listener that never accepts, its queue filled, so a further connect gets no answer.
class SilentListener {
public:
    // Port 0 in the address lets the system choose a port, which getsockname reads back. When bind
    // or listen fails, Port() stays 0 for a test to check.
    SilentListener() {
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (bind(listener_, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(listener_, 0) != 0)
            return;
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
        port_ = ntohs(address.sin_port);
        // These connections are never accepted and take up the short queue. They are non-blocking,
        // since one that gets no answer would otherwise hang the constructor.
        for (int& filler : fillers_) {
            filler = socket(AF_INET, SOCK_STREAM, 0);
            fcntl(filler, F_SETFL, O_NONBLOCK);
            connect(filler, reinterpret_cast<sockaddr*>(&address), size);
        }
    }
    ~SilentListener() {
        for (int filler : fillers_) close(filler);
        close(listener_);
    }
    uint16_t Port() const { return port_; }

private:
    int listener_ = -1;
    int fillers_[3] = {-1, -1, -1};
    uint16_t port_ = 0;
};

class TcpFixture : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server.Start()); }
    standin::MatchServer server{{.keyText = "Zq"}};
};

TEST_F(TcpFixture, ReadsAtMost1024BytesUntilThePeerCloses) {
    standin::Bytes sent(3000);
    // Neighbouring values differ and wrap at 256, as index 37 gives 259 and so 3; a lost or
    // shifted byte breaks the comparison.
    for (size_t i = 0; i < sent.size(); ++i) sent[i] = static_cast<uint8_t>(i * 7);
    server.AddSession({S::SendRaw(sent), S::Close()});

    TcpClient client;
    ASSERT_TRUE(client.Connect(server.Host(), server.Port(), 2s));
    EXPECT_TRUE(client.Connected());
    Reader reader(client);
    reader.Start();
    ASSERT_TRUE(WaitFor([&] { return reader.ended.load(); }));

    std::lock_guard lock(reader.mutex);
    EXPECT_EQ(reader.bytes, sent);
    // Leaves out the last result, which is the close. 3000 bytes need at least three reads, for
    // instance 1024, 1024 and 952.
    for (size_t i = 0; i + 1 < reader.results.size(); ++i)
        EXPECT_LE(reader.results[i].bytes, TcpClient::MaxRead);
    EXPECT_TRUE(reader.results.back().ok);  // the peer's close reads as 0 bytes
    EXPECT_EQ(reader.results.back().bytes, 0u);
}

TEST_F(TcpFixture, WritesArriveInOrderAndCloseEndsAnOutstandingRead) {
    server.AddSession({S::Expect("first"), S::Expect("second"), S::Silence(5s)});
    TcpClient client;
    ASSERT_TRUE(client.Connect(server.Host(), server.Port(), 2s));
    // Plain frames written by hand: length 11, name length 5, the name.
    const uint8_t first[] = {0, 0, 0, 10, 5, 'f', 'i', 'r', 's', 't'};
    // The fourth byte equals the size of the whole array: 4 + 1 + 6 = 11.
    const uint8_t second[] = {0, 0, 0, 11, 6, 's', 'e', 'c', 'o', 'n', 'd'};
    Reader reader(client);
    reader.Start();
    client.Write(first, sizeof first);
    client.Write(second, sizeof second);
    client.Flush();
    // Flush only waits until the system has taken the bytes, so their arrival at the server is
    // polled separately.
    ASSERT_TRUE(WaitFor([&] { return server.Received(1).size() == 2; }));

    // Connected() is false as soon as Close returns, but the outstanding read ends later on the
    // I/O thread and has to be waited for.
    client.Close();
    EXPECT_FALSE(client.Connected());
    ASSERT_TRUE(WaitFor([&] { return reader.ended.load(); }));
    std::lock_guard lock(reader.mutex);
    EXPECT_FALSE(reader.results.back().ok);
    EXPECT_FALSE(client.ReadAsync(reader.buffer.data(), 10, [](TcpReadResult) {}));
    client.Write(first, sizeof first);  // swallowed
}

TEST_F(TcpFixture, ACompletionThatThrowsIsAFaultOnTheMainThread) {
    server.AddSession({S::SendRaw({1, 2, 3}), S::Silence(5s)});
    testing::Harness harness;
    // In place of the harness's handler, which would fail this test: the faults are what it checks.
    std::vector<std::string> faults;
    harness.GetRuntime().SetFaultHandler([&](const std::string& message) { faults.push_back(message); });
    TcpClient client;
    ASSERT_TRUE(client.Connect(server.Host(), server.Port(), 2s));
    std::array<uint8_t, 16> buffer{};
    ASSERT_TRUE(client.ReadAsync(buffer.data(), buffer.size(),
                                 [](TcpReadResult) { throw std::logic_error("a reader's bug"); }));
    ASSERT_TRUE(harness.StepUntil([&] { return !faults.empty(); }));
    EXPECT_NE(faults[0].find("a reader's bug"), std::string::npos);

    // The connection goes on serving completions.
    std::atomic<bool> read{false};
    // Whether bytes or the Close below complete this read, the flag can only turn true if the I/O
    // thread survived the exception.
    ASSERT_TRUE(client.ReadAsync(buffer.data(), buffer.size(), [&](TcpReadResult) { read = true; }));
    client.Close();
    EXPECT_TRUE(WaitFor([&] { return read.load(); }));

    // Declared before the client whose callback writes it, so it still exists while that client's
    // destructor joins the connect thread.
    std::atomic<bool> called{false};
    TcpClient refused;
    ASSERT_TRUE(refused.ConnectAsync("127.0.0.1", 1, 1s, [&](bool) {
        called = true;
        throw std::runtime_error("a connect callback's bug");
    }));
    ASSERT_TRUE(harness.StepUntil([&] { return faults.size() == 2; }));
    EXPECT_TRUE(called);
    EXPECT_NE(faults[1].find("a connect callback's bug"), std::string::npos);
}

TEST(TcpClient, ConnectFailuresReturnWithinTheBound) {
    TcpClient refused;
    EXPECT_FALSE(refused.Connect("127.0.0.1", 1, 2s));
    EXPECT_FALSE(refused.Connected());
    // The first attempt left the phase Closed, so this one returns without touching the network.
    EXPECT_FALSE(refused.Connect("127.0.0.1", 1, 2s));  // used once

    TcpClient unknownHost;
    // The top-level name invalid is reserved and never resolves, so this fails in the resolver
    // step, before any connect.
    EXPECT_FALSE(unknownHost.Connect("host.invalid", 80, 2s));

    // A peer that never answers: the connect gives up at the bound.
    SilentListener listener;
    ASSERT_NE(listener.Port(), 0);
    // -1 stands for no answer yet, which keeps a missing callback apart from a reported failure,
    // 0.
    std::atomic<int> answer{-1};
    TcpClient silent;
    ASSERT_TRUE(silent.ConnectAsync("127.0.0.1", listener.Port(), 300ms, [&](bool ok) { answer = ok; }));
    // Refused while the first attempt's thread has not been joined, which only Shutdown does.
    EXPECT_FALSE(silent.ConnectAsync("127.0.0.1", listener.Port(), 300ms, [](bool) {}));
    EXPECT_TRUE(WaitFor([&] { return answer.load() >= 0; }, 5s));
    EXPECT_EQ(answer.load(), 0);
}

TEST(TcpClient, CloseDuringConnectEndsItAtOnce) {
    SilentListener listener;
    std::atomic<int> answer{-1};
    TcpClient client;
    // With a limit of 60 s and a wait of 5 s, only Close can bring the answer in time. It may come
    // before the thread enters Connect, which then finds the phase Closed, or during the connect,
    // which it stops; both report false.
    ASSERT_TRUE(client.ConnectAsync("127.0.0.1", listener.Port(), 60s, [&](bool ok) { answer = ok; }));
    client.Close();
    EXPECT_TRUE(WaitFor([&] { return answer.load() >= 0; }, 5s));
    EXPECT_EQ(answer.load(), 0);
}

}  // namespace
}  // namespace platform
