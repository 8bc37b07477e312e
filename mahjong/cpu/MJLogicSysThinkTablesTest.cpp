#include <gtest/gtest.h>

#include <cstdint>

#include "mahjong/rules/MJLogicSys.h"

namespace morvane::mahjong {
namespace {

using S = MJLogicSys;

// FNV-1a over the table's values in row order: any changed cell changes it.
template <typename Table>
uint32_t Checksum(const Table& table) {
    uint32_t h = 2166136261u;
    for (const auto& row : table) {
        for (auto v : row) {
            h ^= static_cast<uint32_t>(static_cast<int>(v)) & 0xFFFFu;
            h *= 16777619u;
        }
    }
    return h;
}

template <typename T, int N>
uint32_t Checksum1(const MJArray<T, N>& list) {
    uint32_t h = 2166136261u;
    for (auto v : list) {
        h ^= static_cast<uint32_t>(v);
        h *= 16777619u;
    }
    return h;
}

TEST(ThinkTables, PinnedByChecksum) {
    EXPECT_EQ(Checksum(S::OriTbl), 3525809622u);
    EXPECT_EQ(Checksum(S::Mentsu_pattern), 2730084584u);
    EXPECT_EQ(Checksum(S::Mentsu_score_anko), 2648928301u);
    EXPECT_EQ(Checksum(S::Mentsu_code_table_syntsu), 550493220u);
    EXPECT_EQ(Checksum1(S::ScoreK1), 2456652819u);
    EXPECT_EQ(Checksum1(S::ScoreO1), 851030182u);
    EXPECT_EQ(Checksum1(S::ScoreK2), 1971104357u);
    EXPECT_EQ(Checksum1(S::ScoreO2), 310431105u);
}

TEST(ThinkTables, KnownCellsHoldTheirValues) {
    // Fold level: block 2r + f + 6c of 18; c 0, r 0, f 1 holds 5 3 1 4 1 0 ...; c 2, r 2, f 1 ends 3 1 1.
    EXPECT_EQ(S::OriTbl[0][18 + 1], 3);
    EXPECT_EQ(S::OriTbl[0][14], 4);
    EXPECT_EQ(S::OriTbl[0][108 * 2 + 36 * 2 + 18 + 17], 1);
    EXPECT_EQ(S::OriTbl[0][108 * 2 + 36 * 2 + 18 + 13], 2);
    // Catalogue: 99 rows and the ending zero row; row 0 is 4 4 5 -> 3 6 4 of id 0, the last 4 5 6 of id 56.
    const int16_t first[8] = {4, 4, 5, 3, 6, 4, 0, 0};
    const int16_t last[8] = {4, 5, 6, 5, 0, 0, 0, 56};
    for (int c = 0; c < 8; ++c) {
        EXPECT_EQ(S::Mentsu_pattern[0][c], first[c]);
        EXPECT_EQ(S::Mentsu_pattern[98][c], last[c]);
        EXPECT_EQ(S::Mentsu_pattern[99][c], 0);
    }
    EXPECT_EQ(S::Mentsu_pattern[20][0], 32) << "id 8's pair of dragons";
    // Values: id 23 (a pair of 5s) with 1 live tile, id 18 with 5 live tiles, id 43 everywhere.
    EXPECT_EQ(S::Mentsu_score_anko[23][1], 3460);
    EXPECT_EQ(S::Mentsu_score_anko[18][5], 3220);
    EXPECT_EQ(S::Mentsu_score_anko[43][10], 7000);
    EXPECT_EQ(&S::Mentsu_score, &S::Mentsu_score_anko);
    // Early cut: 194 rows; the first is (20, 20, 16) code 0123, the last (51, 51, 32) code 0123.
    const int16_t row0[5] = {20, 20, 16, 0x01, 0x23};
    const int16_t row193[5] = {51, 51, 32, 0x01, 0x23};
    for (int c = 0; c < 5; ++c) {
        EXPECT_EQ(S::Mentsu_code_table_syntsu[0][c], row0[c]);
        EXPECT_EQ(S::Mentsu_code_table_syntsu[193][c], row193[c]);
        EXPECT_EQ(S::Mentsu_code_table_syntsu[194][c], 0);
    }
    EXPECT_EQ(S::Mentsu_code_table_syntsu[4 * 24 + 0][3] << 8 | S::Mentsu_code_table_syntsu[4 * 24 + 0][4], 0)
        << "18, 20 with a pair: code 0000";
    // Win values: 1 han 150 fu non-dealer holds 49, dealer 4 han 20 fu 77, 1 han 20 and 25 fu nothing.
    EXPECT_EQ(S::ScoreK1[14], 49);
    EXPECT_EQ(S::ScoreO1[48], 77);
    EXPECT_EQ(S::ScoreK1[0] + S::ScoreK1[1] + S::ScoreO1[0] + S::ScoreO1[1], 0);
    EXPECT_EQ(S::ScoreK2[4], 320);
    EXPECT_EQ(S::ScoreO2[9], 2880);
}

TEST(ThinkTables, TheTripletEarlyCutTableIsEmptyAndAThinkRecordClears) {
    for (const auto& row : S::Mentsu_code_table_anko) {
        for (int16_t cell : row) ASSERT_EQ(cell, 0);
    }
    S::Think think;
    think.ORDER[2] = 7;
    think.LEVEL = 3;
    think.DANGER[1] = 1;
    think.Clear();
    EXPECT_EQ(think.ORDER, (MJArray<int, 3>{}));
    EXPECT_EQ(think.LEVEL, 0);
    EXPECT_EQ(think.DANGER, (MJArray<int16_t, 4>{}));
}

}  // namespace
}  // namespace morvane::mahjong
