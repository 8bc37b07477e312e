// Feeds one byte stream to the frame cutter in reads of arbitrary sizes and checks that the frames do
// not depend on how the stream was cut into reads; every frame then goes through the name reading of
// each scrambling level.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <vector>

#include "match/net/FrameCutter.h"
#include "match/net/SocketClient.h"

namespace {

using morvane::ByteBuffer;

// Gives the clients a listener whose callbacks do nothing; the harness calls only InitCrypt and
// GetCommand on them.
struct NoHandler : morvane::SocketClientHandler {
    void OnBeginConnect(const std::string&, int) override {}
    void OnConected() override {}
    void OnConectedFailed() override {}
    void OnDisconected(morvane::SocketDisconnectType) override {}
    void OnReciveMessage(ByteBuffer&) override {}
};

void Check(bool condition) {
    if (!condition) std::abort();
}

// Compares by content: storage beyond Length() is left out, since it is not part of the frame.
std::vector<uint8_t> Body(const ByteBuffer& b) {
    return std::vector<uint8_t>(b.buffer().begin(), b.buffer().begin() + b.Length());
}

// Clients at levels 0, 1 and 2, made once.
std::vector<std::unique_ptr<morvane::SocketClient>>& Clients() {
    // Static because the clients are given its address and live until the program ends.
    static NoHandler handler;
    static std::vector<std::unique_ptr<morvane::SocketClient>> clients = [] {
        std::vector<std::unique_ptr<morvane::SocketClient>> made;
        for (uint8_t level : {0, 1, 2}) {
            auto client = std::make_unique<morvane::SocketClient>(&handler, "k1");
            // Only the first of the seven bytes differs between the clients. The length passed
            // below has to match this list.
            std::vector<uint8_t> fields = {level, 11, 4, 's', 'e', 'e', 'd'};
            ByteBuffer auth(std::move(fields), 7);
            Check(client->InitCrypt(auth));
            made.push_back(std::move(client));
        }
        return made;
    }();
    return clients;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    const size_t cuts = input.ConsumeIntegralInRange<size_t>(0, 64);
    std::vector<size_t> reads;
    // Sizes start at 1, so each read moves the loop below forward.
    for (size_t i = 0; i < cuts; ++i) reads.push_back(input.ConsumeIntegralInRange<size_t>(1, 1024));
    const std::vector<uint8_t> stream = input.ConsumeRemainingBytes<uint8_t>();

    morvane::FrameCutter whole;
    std::vector<ByteBuffer> expected;
    // The reference result: the whole stream handed over in one call.
    const bool wholeFits = whole.Append(stream.data(), stream.size(), expected);

    morvane::FrameCutter pieces;
    std::vector<ByteBuffer> frames;
    bool fits = true;
    size_t at = 0;
    for (size_t i = 0; fits && at < stream.size(); ++i) {
        // Once the drawn sizes run out, reads of 1024 follow, cut to what is left. A stream of
        // 1500 bytes with the single size 1000 is read as 1000 and then 500.
        const size_t n = std::min(i < reads.size() ? reads[i] : 1024, stream.size() - at);
        fits = pieces.Append(stream.data() + at, n, frames);
        // Checked after each read, not only at the end, because the held bytes may grow and shrink
        // as frames are completed.
        Check(pieces.Held() <= morvane::FrameCutter::Capacity);
        at += n;
    }
    // A stream that is refused must be refused under both ways of cutting, and the frames gathered
    // up to that point must agree as well.
    Check(fits == wholeFits);
    Check(frames.size() == expected.size());
    for (size_t i = 0; i < frames.size(); ++i) {
        Check(frames[i].Length() >= 1);
        Check(Body(frames[i]) == Body(expected[i]));
    }
    // The unfinished remainder is compared only when the stream was accepted; after a refusal the
    // two cutters may have stopped at different points.
    if (fits) Check(pieces.Held() == whole.Held());

    for (const ByteBuffer& frame : frames) {
        for (auto& client : Clients()) {
            // A copy for each client, so that the reading at one level does not change what the
            // next level gets.
            ByteBuffer copy(Body(frame), frame.Length());
            client->GetCommand(copy);
            Check(copy.read_pointer() <= copy.write_pointer());
            // Reads on to the end from wherever the name reading stopped, so the pointer it left
            // must be usable.
            copy.ReadBytes(copy.Remaining());
        }
    }
    return 0;
}
