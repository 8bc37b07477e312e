// Match framing and scrambling throughput (a typical 40-byte notice) and one HTTP round trip on loopback
// through the stand-ins.
#include <benchmark/benchmark.h>

#include <vector>

#include "match/net/FrameCutter.h"
#include "match/net/SocketClient.h"
#include "platform/net/HttpClient.h"
#include "standin/ContentServer.h"
#include "standin/GameServer.h"
#include "standin/TestFolder.h"
#include "standin/TextCipher.h"

namespace {

using morvane::ByteBuffer;

// The callbacks do nothing because the benches use a client that stays unconnected. The client
// keeps working with the handler's address, so each bench declares its handler before the client
// and destroys it after.
struct NoHandler : morvane::SocketClientHandler {
    void OnBeginConnect(const std::string&, int) override {}
    void OnConected() override {}
    void OnConectedFailed() override {}
    void OnDisconected(morvane::SocketDisconnectType) override {}
    void OnReciveMessage(ByteBuffer&) override {}
};

// A client scrambling at level 2 with a SHA-256 key, as after "successAuthenticate".
std::unique_ptr<morvane::SocketClient> Level2Client(NoHandler& handler) {
    auto client = std::make_unique<morvane::SocketClient>(&handler, "k1");
    // The list holds seven bytes, which is the 7 passed as the length; change both together.
    ByteBuffer fields(std::vector<uint8_t>{2, 11, 4, 's', 'e', 'e', 'd'}, 7);
    client->InitCrypt(fields);
    return client;
}

// 40 bytes on the wire: length, flag, "noticeSutehai", a 16-bit index and 19 bytes of fields.
ByteBuffer Notice(morvane::SocketClient& client) {
    // The reader in BM_UnscrambleAndReadNotice mirrors this layout: it takes the command name,
    // then one 16-bit value, then 19 bytes. A field added here must be read there too. The 19
    // bytes hold the values 0 to 18.
    ByteBuffer b = client.CreateMessageBuffer("noticeSutehai", false);
    b.WriteShort(1234);
    for (int i = 0; i < 19; ++i) b.WriteByte(i);
    return b;
}

// The stream is 1024 notices of 40 bytes, 40,960 bytes in all, fed in 40 pieces of 1024 bytes.
// Since 1024 is not a multiple of 40, the first piece ends 24 bytes into the 26th notice, so the
// cutter has to carry a partial frame from one Append to the next.
void BM_CutFrames(benchmark::State& state) {
    NoHandler handler;
    auto client = Level2Client(handler);
    std::vector<uint8_t> stream;
    for (int i = 0; i < 1024; ++i) {
        ByteBuffer b = Notice(*client);
        // SendCommand, which would fill in the length, is not called here, so the length is
        // written at offset 0 by hand. It counts the whole frame, its own four bytes included.
        // These frames stay unscrambled, so the bench times cutting alone.
        b.WriteInt(0, b.Length());
        stream.insert(stream.end(), b.buffer().begin(), b.buffer().begin() + b.Length());
    }
    // One cutter serves all iterations. This works because the stream ends exactly on a frame
    // boundary, so no partial frame is left over when the next pass starts again at the first
    // byte.
    morvane::FrameCutter cutter;
    std::vector<ByteBuffer> frames;
    for (auto _ : state) {
        frames.clear();
        // The min keeps a shorter last piece within the stream; at 40,960 bytes every piece is
        // full.
        for (size_t at = 0; at < stream.size(); at += 1024)
            cutter.Append(stream.data() + at, std::min<size_t>(1024, stream.size() - at), frames);
        benchmark::DoNotOptimize(frames.data());
    }
    state.SetItemsProcessed(state.iterations() * 1024);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(stream.size()));
}
BENCHMARK(BM_CutFrames);

void BM_BuildAndScrambleNotice(benchmark::State& state) {
    NoHandler handler;
    auto client = Level2Client(handler);
    for (auto _ : state) {
        // SendCommand scrambles the buffer in place, so each iteration needs a new notice, and the
        // time of building it is part of the result.
        ByteBuffer b = Notice(*client);
        client->SendCommand(b, false);  // not connected: scrambles and fills in the length only
        benchmark::DoNotOptimize(b.buffer().data());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BuildAndScrambleNotice);

void BM_UnscrambleAndReadNotice(benchmark::State& state) {
    NoHandler handler;
    auto client = Level2Client(handler);
    ByteBuffer sent = Notice(*client);
    client->SendCommand(sent, false);
    // The slice starts at 4 to drop the length field and stops at Length(), which counts from the
    // start of the buffer. For a 40-byte notice the body is 36 bytes.
    const std::vector<uint8_t> body(sent.buffer().begin() + 4, sent.buffer().begin() + sent.Length());
    for (auto _ : state) {
        // Reading moves through the buffer, so each pass starts from a fresh copy of the scrambled
        // body; that copy is timed as well.
        ByteBuffer b(body, static_cast<int32_t>(body.size()));
        benchmark::DoNotOptimize(client->GetCommand(b));
        benchmark::DoNotOptimize(b.ReadShort());
        benchmark::DoNotOptimize(b.ReadBytes(19));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_UnscrambleAndReadNotice);

// Runs one request at a time: start() makes a new request for each iteration, and the client is
// stepped without sleeping until it is done, so no polling interval is added to the time. A
// request that ends in another state than Done stops the bench with its error text instead of
// counting as a fast round trip.
void RoundTrip(benchmark::State& state, platform::HttpClient& client,
               const std::function<std::unique_ptr<platform::HttpRequest>()>& start) {
    for (auto _ : state) {
        auto request = start();
        while (!request->IsDone()) client.Step();
        if (request->Result().state != platform::HttpState::Done) {
            state.SkipWithError(request->Result().error.c_str());
            return;
        }
    }
}

void BM_HttpsPostRoundTrip(benchmark::State& state) {
    // Declared first so that the folder outlives the server and the client, which both use a path
    // inside it.
    standin::TestFolder folder;
    standin::GameServer server({.caFile = folder.File("ca.pem")});
    if (!server.Start()) return state.SkipWithError("the game stand-in did not start");
    server.On("ping", [](const nlohmann::json&) { return nlohmann::json{{"resultCode", 0}}; });
    // The body is enciphered once before the loop, so the client's enciphering is not part of the
    // round trip measured.
    const std::string body = standin::TextCipher(server.PassPhrase(), server.Iv()).Encrypt("{}").value_or("");
    platform::HttpClient client(folder.File("ca.pem"));
    const std::string url = "https://" + server.HostPath() + "/ping.mvk";
    RoundTrip(state, client, [&] {
        return client.Post(url, body, {"content-type", "application-mahjong/json"}, 10);
    });
}
BENCHMARK(BM_HttpsPostRoundTrip)->Unit(benchmark::kMillisecond);

void BM_HttpGetRoundTrip(benchmark::State& state) {
    standin::TestFolder folder;
    // The file is put in place before the server starts, so that the first request already finds
    // it.
    folder.Write("android/AssetVersion.json", R"({"list":[]})");
    standin::ContentServer server(folder.Path());
    if (!server.Start()) return state.SkipWithError("the content stand-in did not start");
    platform::HttpClient client;
    const std::string url = server.Base() + "android/AssetVersion.json?t=1";
    RoundTrip(state, client, [&] { return client.GetText(url); });
}
BENCHMARK(BM_HttpGetRoundTrip)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
