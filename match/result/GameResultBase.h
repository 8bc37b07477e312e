#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/JSONObject.h"
#include "data/cardLevelUpInfoList.h"

namespace morvane {

// The end-of-match result common to both games, read from the game server's result JSON: what the
// player gained and why, friend requests, event points and rankings, grand-prix progress and class-ups,
// and the card level-ups. Every number defaults to 0, every flag to false, every list to empty.
class GameResultBase {
public:
    struct OshimenEvent {
        int32_t oshimenEventType = 0;
        std::string oshimenEventName;
        int32_t oshimenGetEventPoint = 0;
        int64_t oshimenTotalEventPoint = 0;
        int32_t oshimenBeforeRanking = 0;
        int32_t oshimenAfterRanking = 0;
        bool isDispIchioshiIcon = false;
        bool isDispGBTIcon = false;
        int32_t heartBoostIcon = 0;
        int32_t cyalumeBonusIcon = 0;
    };
    struct BasicEvent {
        int32_t basicEventType = 0;
        std::string basicEventName;
        int32_t basicGetEventPoint = 0;
        int32_t basicTotalEventPoint = 0;
        int32_t basicBeforeRanking = 0;
        int32_t basicAfterRanking = 0;
    };
    class GpClassUp {
    public:
        enum GP_CLASS : int32_t { S = 1, A = 2, B = 3, C = 4, D = 5, E = 6, F = 7 };
        struct GpReward {
            int32_t rewardType = 0;
            int32_t rewardId = 0;
            int32_t rewardCnt = 0;
        };
        // Fills one class-up; the answer is always false, as the game results expect of it.
        bool ParseJSON(const JSONObject& json);

        int32_t classType = 0;
        int32_t breforeExp = 0;
        int32_t afterExp = 0;
        int32_t maxExp = 0;
        std::vector<GpReward> rewardList;
    };
    // The grand prix's basic event type.
    static constexpr int32_t kGrandPrixEventType = 8;

    virtual ~GameResultBase() = default;
    // Fills the fields and hands the card level-ups, the review request and any player records in the
    // JSON to GameData. What was read before a value of the wrong shape stays. Answers false; the
    // game results override it and call it first.
    virtual bool ParseJSON(const JSONObject& json);

    // The basic event of the grand prix, or null.
    const BasicEvent* GrandPrixEvent() const;

    int32_t friendState[4] = {0, 0, 0, 0};
    int32_t getPlayerRankExp = 0;
    int32_t getCardExp = 0;
    int32_t getTotalCardExp = 0;
    int32_t getCoin = 0;
    int32_t cardTicketFactor = 0;
    int32_t coinTicketFactor = 0;
    int32_t heartFactor = 0;
    float cardExpUpCampaignFactor = 0;
    bool isGetRareNpcReward = false;
    int32_t timeBonusFactor = 0;
    int32_t honninBonusFactor = 0;
    float playerRankBonusFactor = 0;
    float friendBonusFactor = 0;
    int32_t goldenTimeBonusFactor = 0;
    bool isDispHeartIconByGetItem = false;
    bool isDispGoldPassIcon = false;
    int32_t getItemHeartFactor = 0;
    std::vector<OshimenEvent> oshimenEventList;
    // At most one entry.
    std::vector<BasicEvent> BasicEventList;
    int32_t gpItemRemainMinutes = 0;
    int32_t gpItemCnt = 0;
    int32_t gpRensyoBonus = 0;
    int32_t gpRensyoCnt = 0;
    float totalGpTokkou = 0;
    std::vector<GpClassUp> gpClassUpList;
    morvane::cardLevelUpInfoList cardLevelUpInfoList;
    morvane::cardLevelUpInfoList rewardCardLevelUpInfoList;
    // The whole result as received, for what the game's own screens read beyond these fields.
    std::shared_ptr<const JSONObject> json;
};

}  // namespace morvane
