/*
 * Turns the server's result JSON into typed fields and passes part of it on to the shared
 * GameData. The object's own scalars and event lists are filled first; the card level-ups, the
 * review flag and any player records then go to GameData, while the reward card level-ups stay in
 * the object. Lists are appended to, so parsing twice into one object would add to what it holds.
 */
#include "match/result/GameResultBase.h"

#include "core/GameData.h"

namespace morvane {
namespace {

// The elements of an array value; none for a missing value or one of another shape.
std::vector<const JSONObject*> Elements(const JSONObject& json, const char* key) {
    std::vector<const JSONObject*> out;
    const JSONObject* list = json.GetField(key);
    if (!list || !list->IsArray()) return out;
    // The pointers are borrowed from json, and callers test each one for null before use.
    for (int i = 0; i < list->Count(); ++i) out.push_back((*list)[i]);
    return out;
}

// Appends to the given list; null elements add nothing.
void ReadLevelUps(const JSONObject& json, const char* key, cardLevelUpInfoList& into) {
    for (const JSONObject* element : Elements(json, key)) {
        if (!element || element->IsNull()) continue;
        cardLevelUpInfo info;
        info.ParseJSON(*element);
        into.push_back(std::move(info));
    }
}

}  // namespace

bool GameResultBase::GpClassUp::ParseJSON(const JSONObject& json) {
    classType = json.GetInt("classType", 0);
    // The key must match the JSON letter for letter; a mismatch silently gives 0.
    breforeExp = json.GetInt("breforeExp", 0);
    afterExp = json.GetInt("afterExp", 0);
    maxExp = json.GetInt("maxExp", 0);
    for (const JSONObject* element : Elements(json, "rewardList")) {
        if (!element) continue;
        rewardList.push_back({element->GetInt("rewardType", 0), element->GetInt("rewardId", 0),
                              element->GetInt("rewardCnt", 0)});
    }
    return false;
}

bool GameResultBase::ParseJSON(const JSONObject& source) {
    // A copy of its own, so json stays usable after source is gone.
    json = source.Clone();
    for (int seat = 0; seat < 4; ++seat) {
        friendState[seat] = source.GetInt("friendApplyFlgSeatIndex" + std::to_string(seat), 0);
    }
    getPlayerRankExp = source.GetInt("getPlayerRankExp", 0);
    getCardExp = source.GetInt("getCardExp", 0);
    getTotalCardExp = source.GetInt("getTotalCardExp", 0);
    getCoin = source.GetInt("getCoin", 0);
    cardTicketFactor = source.GetInt("cardTicketFactor", 0);
    coinTicketFactor = source.GetInt("coinTicketFactor", 0);
    heartFactor = source.GetInt("heartFactor", 0);
    // Sent in ten-thousandths: 15000 becomes 1.5. The two factors divided by 1000 below turn 1200
    // into 1.2.
    cardExpUpCampaignFactor = static_cast<float>(source.GetInt("cardExpUpCampaignFactor", 0)) / 10000.0f;
    isGetRareNpcReward = source.GetBool("isGetRareNpcReward", false);
    timeBonusFactor = source.GetInt("timeBonusFactor", 0);
    honninBonusFactor = source.GetInt("honninBonusFactor", 0);
    playerRankBonusFactor = static_cast<float>(source.GetInt("playerRankBonusFactor", 0)) / 1000.0f;
    friendBonusFactor = static_cast<float>(source.GetInt("friendBonusFactor", 0)) / 1000.0f;
    goldenTimeBonusFactor = source.GetInt("goldenTimeBonusFactor", 0);
    isDispHeartIconByGetItem = source.GetBool("isDispHeartIconByGetItem", false);
    isDispGoldPassIcon = source.GetBool("isDispGoldPassIcon", false);

    for (const JSONObject* e : Elements(source, "oshimenEventList")) {
        if (!e) continue;
        OshimenEvent event;
        event.oshimenEventType = e->GetInt("oshimenEventType", 0);
        event.oshimenEventName = e->GetString("oshimenEventName", "");
        event.oshimenGetEventPoint = e->GetInt("oshimenGetEventPoint", 0);
        // Read as 64 bits, unlike the other numbers here, so totals beyond 2147483647 fit.
        event.oshimenTotalEventPoint = e->GetLong("oshimenTotalEventPoint", 0);
        event.oshimenBeforeRanking = e->GetInt("oshimenBeforeRanking", 0);
        event.oshimenAfterRanking = e->GetInt("oshimenAfterRanking", 0);
        event.isDispIchioshiIcon = e->GetBool("isDispIchioshiIcon", false);
        event.isDispGBTIcon = e->GetBool("isDispGBTIcon", false);
        event.heartBoostIcon = e->GetInt("heartBoostIcon", 0);
        event.cyalumeBonusIcon = e->GetInt("cyalumeBonusIcon", 0);
        oshimenEventList.push_back(std::move(event));
    }
    // The basic event comes as flat fields, so the presence of its type decides whether there is
    // one. The initialiser follows the member order of BasicEvent; reordering the struct would mix
    // up the values.
    if (source.HasField("basicEventType")) {
        BasicEventList.push_back(
            {source.GetInt("basicEventType", 0), source.GetString("basicEventName", ""),
             source.GetInt("basicGetEventPoint", 0), source.GetInt("basicTotalEventPoint", 0),
             source.GetInt("basicBeforeRanking", 0), source.GetInt("basicAfterRanking", 0)});
    }

    gpItemRemainMinutes = source.GetInt("gpItemRemainMinutes", 0);
    gpItemCnt = source.GetInt("gpItemCnt", 0);
    gpRensyoBonus = source.GetInt("gpRensyoBonus", 0);
    gpRensyoCnt = source.GetInt("gpRensyoCnt", 0);
    // Sent in hundredths: 250 becomes 2.5.
    totalGpTokkou = static_cast<float>(source.GetInt("totalGpTokkou", 0)) / 100.0f;
    for (const JSONObject* e : Elements(source, "gpClassUpList")) {
        if (!e) continue;
        GpClassUp classUp;
        classUp.ParseJSON(*e);
        gpClassUpList.push_back(std::move(classUp));
    }

    GameData& data = GameData::Instance();
    // Without the key GameData keeps the list it had; an empty array replaces it with an empty
    // one.
    if (source.HasField("cardLevelUpInfoList")) {
        ReadLevelUps(source, "cardLevelUpInfoList", cardLevelUpInfoList);
        // GameData gets its own copy. The namespace is spelled out because the member hides the
        // type of the same name.
        data._cardLevelUpInfoList = std::make_shared<morvane::cardLevelUpInfoList>(cardLevelUpInfoList);
    }
    ReadLevelUps(source, "rewardCardLevelUpInfoList", rewardCardLevelUpInfoList);
    // Written on every parse, so a result without the flag clears an earlier request.
    data.isDispReview = source.GetBool("isDispReview", false);
    if (source.HasField("userData") || source.HasField("userInfo")) data.ParseJSON(&source);
    return false;
}

// The pointer leads into BasicEventList and holds only until that list changes.
const GameResultBase::BasicEvent* GameResultBase::GrandPrixEvent() const {
    for (const BasicEvent& event : BasicEventList) {
        if (event.basicEventType == kGrandPrixEventType) return &event;
    }
    return nullptr;
}

}  // namespace morvane
