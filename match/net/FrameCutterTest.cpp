/*
 * Feeds byte streams to the cutter in chosen pieces and checks which frames come out and how many
 * bytes stay held. The cases cover several frames in one read, a frame spread over reads, a length
 * too small to be a frame, and lengths at and just above the capacity.
 */
#include "match/net/FrameCutter.h"

#include <gtest/gtest.h>

namespace morvane {
namespace {

using Bytes = std::vector<uint8_t>;

Bytes Body(const ByteBuffer& b) {
    return Bytes(b.buffer().begin(), b.buffer().begin() + b.Length());
}

bool Feed(FrameCutter& cutter, const Bytes& bytes, std::vector<ByteBuffer>& frames) {
    return cutter.Append(bytes.data(), bytes.size(), frames);
}

TEST(FrameCutter, CutsWholeFramesInOrder) {
    FrameCutter cutter;
    std::vector<ByteBuffer> frames;
    // Two frames and the start of a third in one read.
    ASSERT_TRUE(Feed(cutter, {0, 0, 0, 7, 2, 'h', 'i', 0, 0, 0, 6, 1, 'x', 0, 0}, frames));
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(Body(frames[0]), (Bytes{2, 'h', 'i'}));
    EXPECT_EQ(Body(frames[1]), (Bytes{1, 'x'}));
    EXPECT_EQ(frames[1].read_pointer(), 0);
    // The two zeros that begin the third frame's length wait for the next read.
    EXPECT_EQ(cutter.Held(), 2u);

    frames.clear();
    // These complete the waiting zeros to 0, 0, 0, 5. The header alone cuts nothing; the 9 does.
    ASSERT_TRUE(Feed(cutter, {0, 5}, frames));  // a frame of length exactly 5: one byte
    ASSERT_TRUE(Feed(cutter, {9}, frames));
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(Body(frames[0]), Bytes{9});
    EXPECT_EQ(cutter.Held(), 0u);
}

TEST(FrameCutter, SplitFrameIsCutOnlyWhenItsLastByteArrives) {
    FrameCutter cutter;
    std::vector<ByteBuffer> frames;
    ASSERT_TRUE(Feed(cutter, {0, 0, 0}, frames));
    // The 10 ends the length field: 4 bytes for itself and 6 of body, of which 3 are here.
    ASSERT_TRUE(Feed(cutter, {10, 5, 'a', 'b'}, frames));
    EXPECT_TRUE(frames.empty());
    ASSERT_TRUE(Feed(cutter, {'c', 'd', 'e'}, frames));
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(Body(frames[0]), (Bytes{5, 'a', 'b', 'c', 'd', 'e'}));
}

TEST(FrameCutter, LengthBelowFiveStopsCuttingForGood) {
    FrameCutter cutter;
    std::vector<ByteBuffer> frames;
    // The sound frame behind the length of 4 is not reached, so all 10 bytes stay.
    ASSERT_TRUE(Feed(cutter, {0, 0, 0, 4, 0, 0, 0, 6, 1, 'x'}, frames));
    EXPECT_TRUE(frames.empty());
    EXPECT_EQ(cutter.Held(), 10u);
    // The stuck bytes stay until they overflow the buffer, which ends the stream.
    const Bytes chunk(1024, 0);
    bool fits = true;
    // The buffer takes 1023 chunks on top of the 10 bytes and has 1014 left, so the next chunk is
    // refused. The bound on fed ends the loop even if no chunk were refused.
    for (size_t fed = 10; fits && fed <= FrameCutter::Capacity + 1024; fed += chunk.size())
        fits = Feed(cutter, chunk, frames);
    EXPECT_FALSE(fits);
    EXPECT_TRUE(frames.empty());
}

TEST(FrameCutter, FrameLongerThanTheBufferEndsTheStreamAtItsHeader) {
    const int32_t tooLong = static_cast<int32_t>(FrameCutter::Capacity) + 1;
    FrameCutter cutter;
    std::vector<ByteBuffer> frames;
    // One byte follows the oversized length because a length is looked at only when more than 4
    // bytes are held.
    const Bytes bytes = {0,
                         0,
                         0,
                         6,
                         1,
                         'a',
                         static_cast<uint8_t>(tooLong >> 24),
                         static_cast<uint8_t>(tooLong >> 16),
                         static_cast<uint8_t>(tooLong >> 8),
                         static_cast<uint8_t>(tooLong),
                         1};
    EXPECT_FALSE(Feed(cutter, bytes, frames));
    ASSERT_EQ(frames.size(), 1u);  // the whole frame before it is still handed over

    FrameCutter exact;
    frames.clear();
    const int32_t fits = static_cast<int32_t>(FrameCutter::Capacity);
    Bytes header = {static_cast<uint8_t>(fits >> 24), static_cast<uint8_t>(fits >> 16),
                    static_cast<uint8_t>(fits >> 8), static_cast<uint8_t>(fits)};
    ASSERT_TRUE(Feed(exact, header, frames));
    // With the header this fills the buffer to its last byte, the largest frame that can be cut.
    const Bytes rest(FrameCutter::Capacity - 4, 7);
    ASSERT_TRUE(Feed(exact, rest, frames));
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].Length(), fits - 4);
    // The buffer is empty again by now, so the size of this read alone is what refuses it.
    EXPECT_FALSE(Feed(exact, Bytes(FrameCutter::Capacity + 1, 0), frames));  // a read that cannot fit
}

}  // namespace
}  // namespace morvane
