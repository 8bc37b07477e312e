#include "standin/MatchFrame.h"

#include <gtest/gtest.h>

namespace standin {
namespace {

const Bytes kKey = {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08,
                    0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x0E, 0x0F, 0x10};
const Bytes kFields = {0x11, 0x22, 0x33, 0x44};

// "matching" with one 4-byte field, written out by hand from the frame rules.
const Bytes kPlain = {0x00, 0x00, 0x00, 0x11, 0x08, 'm',  'a',  't', 'c',
                      'h',  'i',  'n',  'g',  0x11, 0x22, 0x33, 0x44};
// Level 1: flag, name plain, fields XOR key bytes 0-3.
const Bytes kLevel1 = {0x00, 0x00, 0x00, 0x12, 0x00, 0x08, 'm',  'a',  't',
                       'c',  'h',  'i',  'n',  'g',  0x10, 0x20, 0x30, 0x40};
// Level 2: flag, then name length, name and fields XOR key bytes 0-12.
const Bytes kLevel2 = {0x00, 0x00, 0x00, 0x12, 0x00, 0x09, 0x6F, 0x62, 0x70,
                       0x66, 0x6E, 0x6E, 0x66, 0x6E, 0x1B, 0x29, 0x3F, 0x49};

Bytes Body(const Bytes& frame) {
    return Bytes(frame.begin() + 4, frame.end());
}

TEST(MatchFrame, BuildsFramesByteForByte) {
    EXPECT_EQ(BuildFrame("matching", kFields, ScrambleLevel::None, kKey), kPlain);
    EXPECT_EQ(BuildFrame("matching", kFields, ScrambleLevel::Level2, kKey, true), kPlain);  // plain wins
    EXPECT_EQ(BuildFrame("matching", kFields, ScrambleLevel::Level1, kKey), kLevel1);
    EXPECT_EQ(BuildFrame("matching", kFields, ScrambleLevel::Level2, kKey), kLevel2);
    // The key repeats: a 3-byte key over 5 field bytes uses key bytes 0, 1, 2, 0, 1.
    const Bytes wrapped = {0x00, 0x00, 0x00, 0x0C, 0x00, 0x01, 'x', 0x01, 0x02, 0x03, 0x01, 0x02};
    EXPECT_EQ(BuildFrame("x", Bytes(5, 0), ScrambleLevel::Level1, {0x01, 0x02, 0x03}), wrapped);
}

TEST(MatchFrame, DecodesEveryForm) {
    struct Case {
        const Bytes* frame;
        ScrambleLevel level;
        bool flagged;
    };
    const Case cases[] = {
        {&kPlain, ScrambleLevel::None, false},
        {&kPlain, ScrambleLevel::Level2, false},  // a plain frame is accepted at any level
        {&kLevel1, ScrambleLevel::Level1, true},
        {&kLevel2, ScrambleLevel::Level2, true},
    };
    for (const auto& c : cases) {
        const DecodedFrame d = DecodeFrame(Body(*c.frame), c.level, kKey);
        ASSERT_TRUE(d.ok) << d.error;
        EXPECT_EQ(d.name, "matching");
        EXPECT_EQ(d.fields, kFields);
        EXPECT_EQ(d.flagged, c.flagged);
    }
    // First byte 14 is the length of a plain name, read plainly at level 2.
    const Bytes notice = BuildFrame("noticeMatching", {0x04, 0x04}, ScrambleLevel::None, {});
    EXPECT_EQ(DecodeFrame(Body(notice), ScrambleLevel::Level2, kKey).name, "noticeMatching");
}

TEST(MatchFrame, RefusesBrokenBodies) {
    const Bytes bodies[] = {
        {},
        {0x00, 0x01, 'a'},  // a flag while scrambling is off
        {0x05, 'a', 'b'},   // name longer than the frame
    };
    for (const auto& b : bodies) EXPECT_FALSE(DecodeFrame(b, ScrambleLevel::None, kKey).ok);
    EXPECT_FALSE(DecodeFrame({0x00}, ScrambleLevel::Level1, kKey).ok);  // flag and nothing after it
}

TEST(MatchFrame, DerivesKeysFromKeyTextAndSeed) {
    // Digests of "Qz" + "s33d", computed with the openssl command line.
    const Bytes md5 = {0xda, 0x19, 0x88, 0xd7, 0xc1, 0xff, 0x7e, 0x7e,
                       0xe5, 0xbb, 0xe5, 0x49, 0x74, 0xba, 0x44, 0x87};
    EXPECT_EQ(DeriveKey(DigestType::MD5, "Qz", "s33d"), md5);
    const Bytes sha256 = DeriveKey(DigestType::SHA256, "Qz", "s33d");
    ASSERT_EQ(sha256.size(), 32u);
    EXPECT_EQ(sha256.front(), 0xdd);
    EXPECT_EQ(sha256.back(), 0xef);
    const Bytes sha512 = DeriveKey(DigestType::SHA512, "Qz", "s33d");
    ASSERT_EQ(sha512.size(), 64u);
    EXPECT_EQ(sha512.front(), 0x85);
    EXPECT_EQ(sha512.back(), 0x1a);
    EXPECT_TRUE(DeriveKey(static_cast<DigestType>(2), "Qz", "s33d").empty());
}

TEST(FrameCutter, CutsCoalescedAndSplitStreams) {
    FrameCutter cutter;
    std::vector<Bytes> out;
    Bytes two = kPlain;
    two.insert(two.end(), kLevel2.begin(), kLevel2.end());
    ASSERT_TRUE(cutter.Append(two.data(), two.size(), out));
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0], Body(kPlain));
    EXPECT_EQ(out[1], Body(kLevel2));

    out.clear();
    ASSERT_TRUE(cutter.Append(kPlain.data(), 3, out));  // not even the whole length field
    ASSERT_TRUE(cutter.Append(kPlain.data() + 3, 6, out));
    EXPECT_TRUE(out.empty());
    ASSERT_TRUE(cutter.Append(kPlain.data() + 9, kPlain.size() - 9, out));
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0], Body(kPlain));

    out.clear();
    const Bytes five = {0x00, 0x00, 0x00, 0x05, 0x00};
    ASSERT_TRUE(cutter.Append(five.data(), five.size(), out));
    EXPECT_EQ(out, std::vector<Bytes>{Bytes{0x00}});
    EXPECT_EQ(cutter.Held(), 0u);
}

TEST(FrameCutter, BreaksOnImpossibleLengths) {
    const Bytes streams[] = {
        {0x00, 0x00, 0x00, 0x04, 0x00},
        {0xFF, 0xFF, 0xFF, 0xFF, 0x00},  // negative as a signed length
        {0x00, 0x00, 0x01, 0x01, 0x00},  // 257 with a limit of 256
    };
    for (const auto& s : streams) {
        FrameCutter cutter(256);
        std::vector<Bytes> out;
        EXPECT_FALSE(cutter.Append(s.data(), s.size(), out));
        EXPECT_TRUE(cutter.Broken());
        EXPECT_TRUE(out.empty());
    }
}

TEST(MatchWriter, WritesBigEndianFieldsAndReadsThemBack) {
    const Bytes data =
        MatchWriter().Byte(0xFF).Short(-2).Int(INT32_MIN).String8("ab").String16("c").String32("").Data();
    const Bytes expected = {0xFF, 0xFF, 0xFE, 0x80, 0x00, 0x00, 0x00, 0x02, 'a',
                            'b',  0x00, 0x01, 'c',  0x00, 0x00, 0x00, 0x00};
    EXPECT_EQ(data, expected);
    MatchReader r(data);
    EXPECT_EQ(r.Byte(), 0xFF);
    EXPECT_EQ(r.Short(), -2);
    EXPECT_EQ(r.Int(), INT32_MIN);
    EXPECT_EQ(r.String8(), "ab");
    EXPECT_EQ(r.String16(), "c");
    EXPECT_EQ(r.String32(), "");
    EXPECT_EQ(r.Remaining(), 0u);
    EXPECT_EQ(r.Byte(), std::nullopt);

    EXPECT_EQ(MatchWriter().String8(std::string(300, 'z')).Data().size(), 256u);
    const Bytes shortString = {0x05, 'a', 'b', 'c', 'd'};
    MatchReader s(shortString);
    EXPECT_EQ(s.String8(), std::nullopt);
    EXPECT_EQ(s.Remaining(), 5u);  // a failed read leaves the position alone
}

}  // namespace
}  // namespace standin
