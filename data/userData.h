#pragma once

#include <memory>
#include <string>

#include "data/InviteFriend.h"
#include "data/MstBannerList.h"
#include "data/userIdolCard.h"

namespace morvane {

class JSONObject;

// The player's own state, refreshed in place from the "userData" object of every reply that carries
// one. The account texts (mail address, transfer password) are held in memory only: this record is
// never written to a file or the stored preferences, and nothing logs it. Main thread only.
class userData {
public:
    // Values of userType.
    enum USER_TYPE : int { userAccount = 1, idolAccount = 2, geininAccount = 3 };

    // The latest message of the favourite member.
    class oshiIdolMessage {
    public:
        bool ParseJSON(const JSONObject& json);

        int messageId = 0;
        std::string message;
        // Posting time as sent.
        std::string postDt;
        // Likes.
        int goodCnt = 0;
    };

    static constexpr const char* DEFAULT_PLAYER_NAME = "PLAYER";
    static constexpr int LANGUAGE_TYPE_JAPANESE = 0;
    static constexpr int USERID_LENGTH = 9;
    static constexpr int MIN_PASSWORD_LENGTH = 8;
    static constexpr int MAX_PASSWORD_LENGTH = 16;
    static constexpr int MIN_PLAYERNAME_LENGTH = 2;
    static constexpr int MAX_PLAYERNAME_LENGTH = 10;
    static constexpr int MIN_MAILADDRESS_LENGTH = 5;
    static constexpr int MAX_MAILADDRESS_LENGTH = 200;
    static constexpr int MIN_SECRET_ANSWER_LENGTH = 1;
    static constexpr int MAX_SECRET_ANSWER_LENGTH = 15;
    static constexpr int MIN_MAIL_TITLE_LENGTH = 1;
    static constexpr int MAX_MAIL_TITLE_LENGTH = 15;
    static constexpr int MIN_MAIL_BODY_LENGTH = 1;
    static constexpr int MAX_MAIL_BODY_LENGTH = 100;
    static constexpr int MAX_HEART_CNT = 5;
    static constexpr int MAX_HEART_PLUSCNT = 99;
    static constexpr int MAX_COIN_CNT = 999999999;
    static constexpr int MAX_ITEM_CNT = 9999;

    userData() = default;
    explicit userData(const JSONObject* json) { ParseJSON(json); }

    // Refreshes the record from a whole reply. False without a reply or without "userData";
    // "userData": null changes nothing. Saves the stored preferences when the favourite member changed.
    bool ParseJSON(const JSONObject* reply);
    bool IsIdolAccount() const { return userType == idolAccount; }

    std::string playerName;
    std::string mailAddress;
    // The account's transfer password; shown only by the account screens.
    std::string password;
    int playerRank = 0;
    int playerExp = 0;
    // Experience that completes the rank.
    int maxPlayerExp = 0;
    // Entry stamina for matches.
    int heart = 0;
    int heartItemCnt = 0;
    int coin = 0;
    // Topaz points, the currency of some exchange goods.
    int kiramekiPt = 0;
    int diamondPieceCnt = 0;
    int shuffleItemCnt = 0;
    int jokerGlassesItemCnt = 0;
    int iconId = 0;
    int syogoId = 0;
    // Achievement count shown with the title.
    int syogoCnt = 0;
    // The favourite member ("oshimen").
    int memberId = 0;
    int maxFriendCnt = 0;
    // A USER_TYPE value.
    int userType = 0;
    // Registered age bracket; 0 = not yet registered.
    int ageType = 0;
    // The favourite member's ranking in the current event, shown when above 0.
    int eventPushMemRanking = 0;
    // The four needLogin/needDisp flags below are sticky: a reply only ever sets them; the client clears
    // them once they have been acted on.
    bool needLogin = false;
    bool needDispNotice = false;
    bool needDispEventNotice = false;
    bool needDispDailyMission = false;
    // Event buttons shown.
    bool needDispGp = false;
    bool needDispHighLow = false;
    bool needDispBingo = false;
    bool needDispRoulette = false;
    bool needDispJigsawPuzzle = false;
    bool canRegisterAccount = false;
    bool canRegisterLineAccount = false;
    bool canRegisterAppleAccount = false;
    // Linked Apple account id.
    std::string siwaUserId;
    // Newest news item the player has seen.
    int lastNoticeId = 0;
    bool isEndTutorialGacha = false;
    // Seconds until the player may gift friends again, until the next rewarded advert, until reminders.
    int remainSecH = 0;
    int remainSecW = 0;
    int remainSecR = 0;
    int remainSecB1 = 0;
    int remainSecB2 = 0;
    // Seconds left of the GBT bonus time, of the grand-prix item and of the GBT item.
    int remainSecGT = 0;
    int remainSecGpItem = 0;
    int remainSecGTItem = 0;
    // A further timed benefit; no screen shows it.
    int remainSecRSS1 = 0;
    // Seconds left of the automatic heart recovery.
    int remainSecRSS2 = 0;
    // remainSecRSS2 > 0 at the last refresh; the header clears it while counting down.
    bool isAutoHeratRecover = false;
    int cardDeckId = 0;
    int gpCardDeckId = 0;
    int stampDeckId = 0;
    int cyalumeDeckId = 0;
    // Present box capacity; 100 when the reply does not say.
    int maxPresentBoxCnt = 0;
    // Key "oshiIdolCard": the favourite card, kept until a reply brings another; null before the first.
    std::shared_ptr<userIdolCard> oshiCard;
    // Which rewarded-advert services to use.
    int adType = 0;
    // A bonus time is running.
    bool isBonusTime = false;
    // Key "oshiIdolMessage": null when the last reply had none.
    std::shared_ptr<oshiIdolMessage> idolMessage;
    // The player may still like that message.
    bool isCanReviewIdolMsg = false;
    // The card locked to the home screen, replaced by every refresh (cardId 0 = none).
    std::shared_ptr<userIdolCard> oshiIdolCardHome;
    // Home banners, kept until a reply brings new ones.
    std::shared_ptr<MstBannerList> mstBannerList;
    // Percentage applied to an extra deck's bonus sum when the deck holds a card in its bonus period;
    // 100 when the reply does not say.
    int favoriteBoost = 0;

    // Set by the client, not read from the reply.
    bool isInited = false;
    // A newly earned title is to be announced on the home screen.
    bool isDispSyogoDialog = false;
    // Set by every refresh; each is cleared by the screen that consumes it (header, mode select, friend
    // list, grand prix).
    bool updated = false;
    bool updateGBT = false;
    bool updateFriend = false;
    bool updateGP = false;
    // The gacha screen has announced 50 diamond pieces.
    bool enableMaxDiaMsg = false;
    // A pending friend invitation and the player who sent it.
    std::string inviteFriendMsg;
    std::shared_ptr<InviteFriend> inviteFriend;
};

}  // namespace morvane
