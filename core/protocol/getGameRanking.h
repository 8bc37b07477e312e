#pragma once

#include <cstdint>
#include <memory>

#include "core/Protocol.h"
#include "data/IdolRnkingList.h"
#include "data/OnlyIdolRankingList.h"
#include "data/canRequestRankingTypeList.h"
#include "data/containsOwnList.h"
#include "data/top100List.h"

namespace morvane::protocol {

// One page of the rankings: the current and the previous period of each ranking the reply carries.
// A ranking the reply lacks (or sends as null) stays null.
class getGameRanking : public Protocol {
public:
    enum RANKING_TYPE : int32_t {
        // The first page to show, with the list of rankings that may be requested.
        ShowFirst = 0,
        CurrentNormal = 100,
        PastNormal = 101,
        CurrentIdol = 200,
        PastIdol = 201,
        CurrentSpecial = 210,
        PastSpecial = 211,
        CurrentOnly = 220,
        PastOnly = 221,
        CurrentTgc = 500,
        PastTgc = 501,
    };

    // A player ranking: its first hundred and the page around the player.
    struct gameRanking {
        std::shared_ptr<morvane::top100List> top100List;
        std::shared_ptr<morvane::containsOwnList> containsOwnList;
        // How the points are shown.
        int32_t pointType = 0;
    };

    getGameRanking() : Protocol("getGameRanking") {}
    // memberId: the member of a member ranking, else 0.
    bool Create(int32_t rankingType, int32_t memberId);
    bool Parse(std::unique_ptr<JSONObject> reply) override;

    int32_t rankingType = 0;
    int32_t memberId = 0;
    std::shared_ptr<gameRanking> currentNormalRanking;
    std::shared_ptr<gameRanking> pastNormalRanking;
    std::shared_ptr<gameRanking> currentSpecialRanking;
    std::shared_ptr<gameRanking> pastSpecialRanking;
    std::shared_ptr<IdolRnkingList> currentIdolRankingList;
    std::shared_ptr<IdolRnkingList> pastIdolRankingList;
    std::shared_ptr<OnlyIdolRankingList> currentOnlyIdolRankingList;
    std::shared_ptr<OnlyIdolRankingList> pastOnlyIdolRankingList;
    std::shared_ptr<OnlyIdolRankingList> currentTgcIdolRankingList;
    std::shared_ptr<OnlyIdolRankingList> pastTgcIdolRankingList;
    // Only read for a ShowFirst request.
    std::shared_ptr<morvane::canRequestRankingTypeList> canRequestRankingTypeList;

private:
    // The envelope alone would be a request without this command's keys.
    using Protocol::Create;
};

}  // namespace morvane::protocol
