/*
 * Copies the "userData" object of a reply into a long-lived record. Plain fields are overwritten
 * on every refresh, so a key the reply leaves out puts its field back to the default. The sticky
 * flags, the favourite card and the banner list are the exceptions and can outlast a reply that
 * omits them. Once the fields are read, the update flags are raised for the screens. The
 * preferences are saved last, and only if the favourite member's id changed.
 */
#include "data/userData.h"

#include "core/GameData.h"
#include "core/JSONObject.h"
#include "data/RecordFields.h"

namespace morvane {

namespace {

// Server defaults of the two capacities that are not 0.
constexpr int kDefaultMaxPresentBoxCnt = 100;
constexpr int kDefaultFavoriteBoost = 100;

// A sticky flag: a reply may set it, never clear it.
void SetWhenTrue(bool& flag, const JSONObject& json, const char* key) {
    // An absent key reads as false, so it leaves the flag as it was, just like an explicit false.
    if (json.GetBool(key, false)) flag = true;
}

}  // namespace

// Succeeds for any object: with {} the id and likes are 0 and the texts are empty.
bool userData::oshiIdolMessage::ParseJSON(const JSONObject& json) {
    messageId = json.GetInt("messageId", 0);
    message = json.GetString("message", "");
    postDt = json.GetString("postDt", "");
    goodCnt = json.GetInt("goodCnt", 0);
    return true;
}

bool userData::ParseJSON(const JSONObject* reply) {
    if (!reply || !reply->HasField("userData")) return false;
    const JSONObject* value = reply->GetField("userData");
    // Returns before any field or update flag is touched, so a record that was never filled stays
    // uninitialised.
    if (!value || value->IsNull()) return true;
    const JSONObject& json = *value;
    // Must be taken before memberId is overwritten; the save decision at the end compares the two.
    const int previousMemberId = memberId;

    playerName = json.GetString("playerName", "");
    mailAddress = json.GetString("mailAddress", "");
    password = json.GetString("password", "");
    playerRank = json.GetInt("playerRank", 0);
    playerExp = json.GetInt("playerExp", 0);
    maxPlayerExp = json.GetInt("maxPlayerExp", 0);
    heart = json.GetInt("heart", 0);
    heartItemCnt = json.GetInt("heartItemCnt", 0);
    coin = json.GetInt("coin", 0);
    kiramekiPt = json.GetInt("kiramekiPt", 0);
    diamondPieceCnt = json.GetInt("diamondPieceCnt", 0);
    shuffleItemCnt = json.GetInt("shuffleItemCnt", 0);
    jokerGlassesItemCnt = json.GetInt("jokerGlassesItemCnt", 0);
    iconId = json.GetInt("iconId", 0);
    syogoId = json.GetInt("syogoId", 0);
    syogoCnt = json.GetInt("syogoCnt", 0);
    memberId = json.GetInt("memberId", 0);
    maxFriendCnt = json.GetInt("maxFriendCnt", 0);
    userType = json.GetInt("userType", 0);
    ageType = json.GetInt("ageType", 0);
    eventPushMemRanking = json.GetInt("eventPushMemRanking", 0);
    SetWhenTrue(needLogin, json, "needLogin");
    SetWhenTrue(needDispNotice, json, "needDispNotice");
    SetWhenTrue(needDispEventNotice, json, "needDispEventNotice");
    SetWhenTrue(needDispDailyMission, json, "needDispDailyMission");
    // From here on the flags follow the reply, so an absent key switches them off.
    needDispGp = json.GetBool("needDispGp", false);
    needDispHighLow = json.GetBool("needDispHighLow", false);
    needDispBingo = json.GetBool("needDispBingo", false);
    needDispRoulette = json.GetBool("needDispRoulette", false);
    needDispJigsawPuzzle = json.GetBool("needDispJigsawPuzzle", false);
    canRegisterAccount = json.GetBool("canRegisterAccount", false);
    canRegisterLineAccount = json.GetBool("canRegisterLineAccount", false);
    canRegisterAppleAccount = json.GetBool("canRegisterAppleAccount", false);
    siwaUserId = json.GetString("siwaUserId", "");
    lastNoticeId = json.GetInt("lastNoticeId", 0);
    isEndTutorialGacha = json.GetBool("isEndTutorialGacha", false);
    remainSecH = json.GetInt("remainSecH", 0);
    remainSecW = json.GetInt("remainSecW", 0);
    remainSecR = json.GetInt("remainSecR", 0);
    remainSecB1 = json.GetInt("remainSecB1", 0);
    remainSecB2 = json.GetInt("remainSecB2", 0);
    remainSecGT = json.GetInt("remainSecGT", 0);
    remainSecGpItem = json.GetInt("remainSecGpItem", 0);
    remainSecGTItem = json.GetInt("remainSecGTItem", 0);
    remainSecRSS1 = json.GetInt("remainSecRSS1", 0);
    remainSecRSS2 = json.GetInt("remainSecRSS2", 0);
    // Derived from the value just read: 1 gives true, 0 or an absent key gives false.
    isAutoHeratRecover = remainSecRSS2 > 0;
    cardDeckId = json.GetInt("cardDeckId", 0);
    gpCardDeckId = json.GetInt("gpCardDeckId", 0);
    stampDeckId = json.GetInt("stampDeckId", 0);
    cyalumeDeckId = json.GetInt("cyalumeDeckId", 0);
    // The default covers an absent key only; a present null reads as 0.
    maxPresentBoxCnt = json.GetInt("maxPresentBoxCnt", kDefaultMaxPresentBoxCnt);
    if (const JSONObject* card = RecordFields::Value(json, "oshiIdolCard")) {
        // Parsed into a new object instead of the current one, so whoever still holds the old
        // pointer keeps an unchanged card.
        auto fresh = std::make_shared<userIdolCard>();
        fresh->ParseJSON(*card);
        oshiCard = std::move(fresh);
    }
    adType = json.GetInt("adType", 0);
    isBonusTime = json.GetBool("isBonusTime", false);
    // Dropped first, so a reply without a message also removes the previous one.
    idolMessage = nullptr;
    if (const JSONObject* message = RecordFields::Value(json, "oshiIdolMessage")) {
        idolMessage = std::make_shared<oshiIdolMessage>();
        idolMessage->ParseJSON(*message);
    }
    isCanReviewIdolMsg = json.GetBool("isCanReviewIdolMsg", false);
    // Created even when the reply has no home card, so the pointer is never null after a refresh.
    oshiIdolCardHome = std::make_shared<userIdolCard>();
    if (const JSONObject* home = RecordFields::Value(json, "oshiIdolCardHome"))
        oshiIdolCardHome->ParseJSON(*home);
    // A present key replaces the list whatever its value; a string, for example, leaves a new
    // empty list.
    if (json.HasField("mstBannerList")) {
        auto banners = std::make_shared<MstBannerList>();
        banners->ParseJSON(json.GetField("mstBannerList"));
        mstBannerList = std::move(banners);
    }
    favoriteBoost = json.GetInt("favoriteBoost", kDefaultFavoriteBoost);

    isInited = true;
    updated = true;
    updateGBT = true;
    updateFriend = true;
    updateGP = true;
    // Comes last because the save also stores the home card's member, which must already be the
    // new one. Going from 3 to 5 saves, 5 to 5 does not, and an absent memberId reads as 0, so 5
    // to 0 saves as well.
    if (memberId != previousMemberId) GameData::Instance().Save();
    return true;
}

}  // namespace morvane
