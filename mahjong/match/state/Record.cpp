#include "mahjong/match/state/Record.h"

namespace morvane::mahjong {

int32_t Record::AddYakuCnt(int32_t id, int32_t cnt) {
    for (Yaku& y : yakuList) {
        if (y.id == id) {
            y.cnt += cnt;
            return y.cnt;
        }
    }
    yakuList.push_back({id, cnt});
    return cnt;
}

void Record::UseCyalume(int32_t cyalumeId) {
    for (ConsumeCyalume& c : ConsumeCyalumeList) {
        if (c.cyalumeId == cyalumeId) {
            ++c.cnt;
            return;
        }
    }
    ConsumeCyalumeList.push_back({cyalumeId, 1});
}

}  // namespace morvane::mahjong
