#pragma once

#include <optional>
#include <vector>

#include "mahjong/cpu/ThinkLogic.h"
#include "mahjong/rules/NakiPattern.h"

namespace morvane::mahjong {

class Player;

// A call thinker of a seat: whether to pon, chi or open-kan a discard, and whether to keep a closed or
// added kan the engine proposes. A seat asks its thinkers in order; the first acceptance decides.
class NakiThink {
public:
    explicit NakiThink(Player* player_) : player(player_) {}
    virtual ~NakiThink() = default;

    virtual void SetUp() {}
    virtual bool IsPonWithHai(int haiId);
    virtual bool IsAnkanOrKakan(int haiId);
    virtual bool IsMinkanWithHai(int haiId);
    virtual std::optional<NakiPattern> IsChiWithHai(int haiId, const std::vector<NakiPattern>& patterns);

    int CalcSyanten();
    // With slot 13 replaced by haiId.
    int CalcSyantenWithHai(int haiId);
    // A pon of the tile lowers the shanten.
    bool ShouldPon(int ponHaiId);
    // After a chi with hand tiles of kinds haiId2 and haiId3 (the called haiId1 does not enter).
    int CalcChiSyanten(int haiId1, int haiId2, int haiId3);
    // The first option with the lowest shanten; none when no option lowers it.
    std::optional<NakiPattern> CalcBestChiPattern(int haiId, const std::vector<NakiPattern>& patterns);
    // The guide's marks: every option scores twice its shanten, the lowest are marked.
    void CheckGuideChiPattern(int haiId, std::vector<NakiPattern>& patterns);

    Player* player;
    ThinkLogic logic;
};

inline bool NakiThink::IsPonWithHai(int) {
    return false;
}
inline bool NakiThink::IsAnkanOrKakan(int) {
    return false;
}
inline bool NakiThink::IsMinkanWithHai(int) {
    return false;
}
inline std::optional<NakiPattern> NakiThink::IsChiWithHai(int, const std::vector<NakiPattern>&) {
    return std::nullopt;
}

}  // namespace morvane::mahjong
