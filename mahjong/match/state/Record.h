#pragma once

#include <cstdint>
#include <vector>

namespace morvane::mahjong {

class AgariResult;
class RyukyokuResult;

// The local player's play record of one offline match, sent whole with the end-of-match report.
class Record {
public:
    struct Yaku {
        int32_t id = 0;
        int32_t cnt = 0;
    };
    struct ConsumeCyalume {
        int32_t cyalumeId = 0;
        int32_t cnt = 0;
    };

    // Final points of seats 0-3, written when the match ends.
    int32_t points[4] = {0, 0, 0, 0};
    int32_t kyokuCnt = 0;
    int32_t reachAgariCnt = 0;
    int32_t tsumoAgariCnt = 0;
    int32_t ronAgariCnt = 0;
    int32_t agariDoraCnt = 0;
    int32_t agariHanCnt = 0;
    int32_t agariJunmeCnt = 0;
    int32_t houjuCnt = 0;
    int32_t rearchCnt = 0;
    int32_t tobiCnt = 0;
    // Hands in which the local player opened its hand by a call.
    int32_t furoCnt = 0;
    int32_t ryukokuCnt = 0;
    int32_t maxDoraCnt = 0;
    int32_t renchanCnt = 0;
    int32_t machihaiCnt = 0;
    int32_t tenpaiCnt = 0;
    int32_t manganCnt = 0;
    int32_t hanemanCnt = 0;
    int32_t baimanCnt = 0;
    int32_t sanbaimanCnt = 0;
    int32_t yakumanCnt = 0;
    int32_t doubleYakumanCnt = 0;
    int32_t tripleYakumanCnt = 0;
    int32_t yonbaiYakumanCnt = 0;
    int32_t gobaiYakumanCnt = 0;
    int32_t rokubaiYakumanCnt = 0;
    int32_t kazoeYakumanCnt = 0;
    std::vector<Yaku> yakuList;
    std::vector<ConsumeCyalume> ConsumeCyalumeList;

    // Adds cnt to the entry of that yaku id (appending it when new) and returns the new count.
    int32_t AddYakuCnt(int32_t id, int32_t cnt);
    // A win of the local player, counted as its announcement starts: its yaku (value tiles and dora by
    // their han, every other once), riichi, tsumo or ron, dora, han, the turn of the latest win, its tenpai
    // and the limit it reached.
    void CountAgari(const AgariResult& win);
    // A drawn hand as it is shown, for the local seat me: a wall run out while ready counts a tenpai, and
    // each of the seat's own nagashi mangan counts as that yaku with its han.
    void CountRyukyoku(const RyukyokuResult& draw, int me);
    void UseCyalume(int32_t cyalumeId);
};

}  // namespace morvane::mahjong
