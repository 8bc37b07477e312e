/*
 * Checks the buffer's wire format byte by byte, then its growth, its reads, its failure rule and
 * the key scrambling. Written looks at what a writer produced and Wrap turns literal bytes into a
 * buffer to read, so the two directions are tested apart from each other. The failure and string
 * tests run tables of cases through one loop.
 */
#include "match/net/ByteBuffer.h"

#include <gtest/gtest.h>

#include <climits>

namespace morvane {
namespace {

using Bytes = std::vector<uint8_t>;

// Stops at Length because the array itself is larger, 256 bytes after the first small write.
Bytes Written(const ByteBuffer& b) {
    return Bytes(b.buffer().begin(), b.buffer().begin() + b.Length());
}

ByteBuffer Wrap(Bytes bytes) {
    // The size is taken in its own statement; inside the call below, the move might come first and
    // leave it 0.
    const auto n = static_cast<int32_t>(bytes.size());
    return ByteBuffer(std::move(bytes), n);
}

TEST(ByteBuffer, WritesBigEndianFields) {
    ByteBuffer b;
    // Only the low byte is kept, so 0x1FF is written as 0xFF.
    b.WriteByte(0x1FF);
    b.WriteShort(-2);
    b.WriteUnsignedShort(0xABCD);
    b.WriteInt(0x01020304);
    b.WriteUnsignedInt(0xFFFFFFFEu);
    EXPECT_EQ(Written(b), (Bytes{0xFF, 0xFF, 0xFE, 0xAB, 0xCD, 1, 2, 3, 4, 0xFF, 0xFF, 0xFF, 0xFE}));
    EXPECT_EQ(b.write_pointer(), 13);

    b.WriteInt(0, 13);  // the frame length goes in last; nothing moves
    EXPECT_EQ(b.Length(), 13);
    EXPECT_EQ(b.write_pointer(), 13);
    // The patch puts 0, 0, 0, 13 over the first four bytes, so index 3 changes from 0xAB to 13.
    EXPECT_EQ(Written(b)[3], 13);
}

TEST(ByteBuffer, WriteStringCountsUtf16UnitsAndKeepsTheirLowBytes) {
    struct Case {
        std::string text;
        Bytes expected;
    };
    const Case cases[] = {
        {"", {0}},
        {"v1.0", {4, 'v', '1', '.', '0'}},
        {"\xC3\xA9", {1, 0xE9}},                // U+00E9
        {"\xE3\x81\x82", {1, 0x42}},            // U+3042
        {"\xF0\x9D\x84\x9E", {2, 0x34, 0x1E}},  // U+1D11E: two surrogates
        {"a\xFF", {2, 'a', 0xFD}},              // an ill-formed byte is U+FFFD
    };
    for (const Case& c : cases) {
        ByteBuffer b;
        b.WriteString(c.text);
        EXPECT_EQ(Written(b), c.expected) << c.text;
    }
    ByteBuffer b;
    b.WriteString(std::string(300, 'x'));
    // Of the 300 characters 255 are kept, and the count byte makes it 256.
    ASSERT_EQ(b.Length(), 256);
    EXPECT_EQ(Written(b)[0], 255);
    EXPECT_EQ(Written(b)[255], 'x');
}

TEST(ByteBuffer, GrowsBy256) {
    ByteBuffer b;
    EXPECT_TRUE(b.buffer().empty());
    b.WriteByte(1);
    EXPECT_EQ(b.buffer().size(), 256u);
    // Adds 255 bytes to the first one, filling the array exactly; growth comes with the next
    // write, not before.
    for (int i = 1; i < 256; ++i) b.WriteByte(i);
    EXPECT_EQ(b.buffer().size(), 256u);
    b.WriteByte(0);
    EXPECT_EQ(b.buffer().size(), 512u);
    EXPECT_EQ(b.Length(), 257);
}

TEST(ByteBuffer, ReadsSignedAndUnsignedValues) {
    // In order: FF, then FF FE, then 80 00 00 00, then 7F FF FF FF, and two plain bytes.
    ByteBuffer b = Wrap({0xFF, 0xFF, 0xFE, 0x80, 0, 0, 0, 0x7F, 0xFF, 0xFF, 0xFF, 9, 8});
    EXPECT_EQ(b.ReadByte(), 255);
    EXPECT_EQ(b.ReadShort(), -2);
    EXPECT_EQ(b.ReadInt(), INT_MIN);
    EXPECT_EQ(b.ReadInt(), INT_MAX);
    EXPECT_EQ(b.ReadBytes(2), (Bytes{9, 8}));
    EXPECT_EQ(b.Remaining(), 0);
    EXPECT_FALSE(b.Failed());
    // The leading 0 is skipped by the offset of 1, leaving FF FF FF FB, which is -5.
    EXPECT_EQ(ByteBuffer::GetInt(Bytes{0, 0xFF, 0xFF, 0xFF, 0xFB}.data(), 1), -5);
}

TEST(ByteBuffer, ReadsStrings) {
    // The second string claims 2 bytes and holds E3 81, a three-byte sequence without its end; it
    // yields one U+FFFD, not two. The zeros after it are an empty string of each kind, which must
    // not count as failures.
    ByteBuffer b = Wrap({3, 'a', 'b', 'c', 0, 0, 0, 2, 0xE3, 0x81, 0, 0, 0, 0, 0});
    EXPECT_EQ(b.ReadString8(), "abc");
    EXPECT_EQ(b.ReadString32(), "\xEF\xBF\xBD");  // a cut sequence decodes to U+FFFD
    EXPECT_EQ(b.ReadString32(), "");
    EXPECT_EQ(b.ReadString8(), "");
    EXPECT_FALSE(b.Failed());
}

TEST(ByteBuffer, FailedReadsLeaveThePositionAndStaySticky) {
    struct Case {
        const char* what;
        Bytes bytes;
        std::function<void(ByteBuffer&)> read;
        // A failed string leaves the position after its prefix, 1 or 4 bytes in; the other reads
        // leave it at 0.
        int32_t positionAfter;
    };
    const Case cases[] = {
        {"int past the end", {1, 2, 3}, [](ByteBuffer& b) { b.ReadInt(); }, 0},
        {"string8 longer than the rest", {5, 'a', 'b', 'c', 'd'}, [](ByteBuffer& b) { b.ReadString8(); }, 1},
        {"string32 negative", {0xFF, 0xFF, 0xFF, 0xFF, 'a'}, [](ByteBuffer& b) { b.ReadString32(); }, 4},
        {"string32 huge", {0x7F, 0xFF, 0xFF, 0xFF, 'a'}, [](ByteBuffer& b) { b.ReadString32(); }, 4},
        {"bytes negative", {1, 2}, [](ByteBuffer& b) { b.ReadBytes(-1); }, 0},
        {"empty buffer", {}, [](ByteBuffer& b) { b.ReadByte(); }, 0},
    };
    for (const Case& c : cases) {
        ByteBuffer b = Wrap(c.bytes);
        c.read(b);
        EXPECT_TRUE(b.Failed()) << c.what;
        EXPECT_EQ(b.read_pointer(), c.positionAfter) << c.what;
        // Leaves out the empty buffer, which has no byte that a later read could wrongly return.
        if (b.Remaining() > 0) {
            EXPECT_EQ(b.ReadByte(), 0) << c.what;  // every later read fails too
            EXPECT_EQ(b.read_pointer(), c.positionAfter) << c.what;
        }
    }
    ByteBuffer neverWritten;
    EXPECT_EQ(neverWritten.ReadString8(), "");
    EXPECT_TRUE(neverWritten.Failed());
}

TEST(ByteBuffer, WrapNeverReadsPastTheArray) {
    // The stated length of 10 is cut to the 2 bytes held, so asking for 3 fails instead of running
    // on.
    ByteBuffer b(Bytes{1, 2}, 10);
    EXPECT_EQ(b.Length(), 2);
    EXPECT_EQ(b.ReadBytes(3), Bytes{});
    EXPECT_TRUE(b.Failed());
}

TEST(ByteBuffer, ScramblingRepeatsTheKeyAndIsItsOwnInverse) {
    Bytes key(16);
    for (int i = 0; i < 16; ++i) key[i] = static_cast<uint8_t>(0x10 + i);
    // Two bytes stay outside the range and 20 are scrambled, more than the 16 of the key, so the
    // key has to wrap.
    Bytes plain(22);
    for (int i = 0; i < 22; ++i) plain[i] = static_cast<uint8_t>(i);

    ByteBuffer b = Wrap(plain);
    b.Encrypt(2, key, 0);  // 20 bytes: key bytes 0-15, then 0-3 again
    const Bytes scrambled = Written(b);
    EXPECT_EQ(scrambled[0], 0);
    EXPECT_EQ(scrambled[1], 1);
    for (int p = 2; p < 22; ++p) EXPECT_EQ(scrambled[p], plain[p] ^ key[(p - 2) % 16]) << p;

    // The same XOR a second time restores the plain bytes.
    b.Encrypt(2, key, 0);
    EXPECT_EQ(Written(b), plain);

    b.Encrypt(2, key, 3);  // a key offset shifts the index
    EXPECT_EQ(Written(b)[2], plain[2] ^ key[3]);
    // Moves the read position to 2, where the encrypted range began; Decrypt starts there and
    // would otherwise use the wrong key bytes.
    b.ReadBytes(2);
    b.Decrypt(key, 3);
    EXPECT_EQ(b.read_pointer(), 2);
    EXPECT_EQ(Written(b), plain);

    b.Encrypt(22, key, 0);  // start at the end: nothing
    b.Encrypt(0, {}, 0);    // no key: nothing
    EXPECT_EQ(Written(b), plain);
}

}  // namespace
}  // namespace morvane
