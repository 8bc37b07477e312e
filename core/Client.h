#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/ClientBase.h"
#include "core/protocol/endSingleOldMaid.h"
#include "core/protocol/getFriendInfo.h"
#include "core/protocol/getMissionInfo.h"
#include "core/protocol/registerAge.h"

namespace platform {
class Settings;
}

namespace morvane {

namespace mahjong {
class Record;
}
class userCyalumeDeck;
class userIdolCardDeckList;
class userStampDeck;

// The single game-server client of the process and the only way the system sends a server command:
// one method per command. A method returns false when nothing was queued (then its callback never
// runs); true means the callback runs exactly once, later, on the main thread, with the same command
// object. Every method but those of the login road and account recovery refuses while the player is
// not logged in.
class Client : public ClientBase {
public:
    static Client* Instance() { return _instance; }
    // The server pass phrase and the extra CA file from the settings file, the device model from the
    // operating system.
    static void ConfigureFrom(const platform::Settings& settings);

    ~Client() override;

    // Not guarded. When the request cannot be built, `error` gets the command's errorCode (-1 the
    // envelope, -2 the login keys); otherwise it is left as it was.
    bool Login(int32_t& error, OnResultDelegate OnResult);
    // Not guarded; sends GameData::deviceId as the client device key.
    bool CreateDeviceKey(OnResultDelegate OnResult);
    // Not guarded: takes an account over before any login.
    bool TransferGameData(const std::string& deviceName, const std::string& mailAddress,
                          const std::string& password, OnResultDelegate OnResult);
    // Not guarded.
    bool TransferGameDataByLine(const std::string& accessToken, OnResultDelegate OnResult);
    // Not guarded.
    bool CancelLineAccount(OnResultDelegate OnResult);
    // Not guarded; langType is accepted and not sent.
    bool CreateUser(const std::string& playerName, int32_t langType, OnResultDelegate OnResult);
    bool ChangeName(const std::string& playerName, OnResultDelegate OnResult);
    bool ChangeIcon(int32_t iconId, OnResultDelegate OnResult);
    bool RegisterAccount(const std::string& mailAddress, int32_t questionId, const std::string& answer,
                         OnResultDelegate OnResult);
    bool RegisterLineAccount(const std::string& accessToken, OnResultDelegate OnResult);
    bool UseHeartItem(OnResultDelegate OnResult);
    bool PlayVideo(int32_t type, OnResultDelegate OnResult);
    bool GetMstNotice(OnResultDelegate OnResult);
    bool GetMstEventNotice(int32_t eventId, OnResultDelegate OnResult);
    // The deck and the deck bonus come from the session.
    bool BeginSingleGame(int32_t heartCnt, int32_t coinUpTicketId, int32_t cardExpUpTicketId, bool isRetry,
                         OnResultDelegate OnResult);
    bool EndSingleGame(int64_t gameTransactionId, bool isRetry, const mahjong::Record& record,
                       OnResultDelegate OnResult);
    bool BeginSingleOldMaid(int32_t heartCnt, int32_t coinUpTicketId, int32_t cardExpUpTicketId,
                            int32_t cardDeckId, bool isRetry, OnResultDelegate OnResult);
    // A null param sends the transaction id and the retry flag alone.
    bool EndSingleOldMaid(int64_t gameTransactionId, bool isRetry,
                          const protocol::endSingleOldMaid::EndSingleGameParam* param,
                          OnResultDelegate OnResult);
    bool UpdatePushKey(const std::string& pushKey, OnResultDelegate OnResult);
    bool Gacha(int32_t gachaId, int32_t memberId, OnResultDelegate OnResult);
    bool ResetNewFlg(const std::string& targetTypes, const std::string& targetIds, OnResultDelegate OnResult);
    bool SelectOshiMember(int32_t memberId, OnResultDelegate OnResult);
    bool ChangeOshiIdolCard(int64_t cardSerialNo, OnResultDelegate OnResult);
    bool ChangeSyogo(int32_t syogoId, OnResultDelegate OnResult);
    bool GetGameRanking(int32_t rankingType, int32_t memberId, OnResultDelegate OnResult);
    bool GetPresentBoxInfo(int64_t presentSeq, OnResultDelegate OnResult);
    bool ReceivePresentBox(int32_t presentBoxType, bool isBulk, int64_t presentSeq,
                           OnResultDelegate OnResult);
    bool GetIdolCardList(int32_t memberId, OnResultDelegate OnResult);
    bool GetRarityCardList(int32_t rarityType, OnResultDelegate OnResult);
    bool GetMultiOpenInfo(OnResultDelegate OnResult);
    bool GetMultiServerInfo(int32_t gameType, int32_t matchingType, OnResultDelegate OnResult);
    // A null or empty list asks for every table of the group.
    bool GetMasterData(int32_t groupId, const std::vector<std::string>* tableNames,
                       OnResultDelegate OnResult);
    bool RegisterAge(protocol::registerAge::AgeType ageType, OnResultDelegate OnResult);
    bool GetCollectionInfoList(OnResultDelegate OnResult);
    bool Exchange(int32_t goodsId, OnResultDelegate OnResult);
    bool GetMissionInfo(protocol::getMissionInfo::MissionGetType type, OnResultDelegate OnResult);
    bool ReceiveMissionReward(const std::string& missionSeqs, const std::string& missionIds,
                              const std::string& eventMissionIds, OnResultDelegate OnResult);
    // False, and nothing sent, when a deck has fewer than five slots.
    bool SetIdolCardDeck(int32_t setCardDeckId, const userIdolCardDeckList* decks, OnResultDelegate OnResult);
    bool RegisterReview(bool isReviewed, OnResultDelegate OnResult);
    bool PostMessage(const std::string& wordIds, OnResultDelegate OnResult);
    bool ReviewMessage(int32_t messageId, OnResultDelegate OnResult);
    bool GetAutoSelectDeckList(int32_t setCardDeckId, int64_t setCardSerialNo, OnResultDelegate OnResult);
    bool GetFriendInfo(protocol::getFriendInfo::getFriendTypes type, OnResultDelegate OnResult);
    bool SearchFriend(const std::string& targetUserId, OnResultDelegate OnResult);
    bool ApplyFriend(const std::string& targetUserId, OnResultDelegate OnResult);
    bool ReplyFriend(const std::string& targetUserId, bool isAccept, OnResultDelegate OnResult);
    bool BreakFriend(const std::string& targetUserId, OnResultDelegate OnResult);
    bool CancelApplyFriend(const std::string& targetUserId, OnResultDelegate OnResult);
    bool CheckSendFriendHeart(const std::string& targetUserId, OnResultDelegate OnResult);
    bool SendFriendHeart(const std::string& targetUserId, int32_t type, OnResultDelegate OnResult);
    bool CreateSnsInviteUrl(OnResultDelegate OnResult);
    bool GetSnsFriendInviteInfo(const std::string& inviteUserId, const std::string& inviteTransactionId,
                                OnResultDelegate OnResult);
    bool GetGachaInfo(int32_t memberId, OnResultDelegate OnResult);
    bool DistEventReward(OnResultDelegate OnResult);
    bool GetExchangeInfo(OnResultDelegate OnResult);
    // countryType is accepted and not sent.
    bool GetMstShop(int32_t countryType, OnResultDelegate OnResult);
    bool ChangeHomeLockCard(int64_t cardSerialNo, OnResultDelegate OnResult);
    bool GetMultiBasicEventInfo(int32_t eventType, OnResultDelegate OnResult);
    bool UseGbtItem(OnResultDelegate OnResult);
    bool UseGpItem(OnResultDelegate OnResult);
    bool ChangeGpIdolCardDeckId(int32_t setCardDeckId, OnResultDelegate OnResult);
    // Not guarded.
    bool TransferGameDataByApple(const std::string& deviceName, const std::string& appleResponse,
                                 OnResultDelegate OnResult);
    bool RegisterAppleAccount(const std::string& appleResponse, bool isForceRegist,
                              OnResultDelegate OnResult);
    bool CancelAppleAccount(OnResultDelegate OnResult);
    bool NoticeAttStatus(int32_t status, OnResultDelegate OnResult);
    // Not guarded.
    bool ClearAccount(OnResultDelegate OnResult);
    bool SelectHighLow(int32_t betCnt, int32_t selectType, OnResultDelegate OnResult);
    bool PayBackHighLow(OnResultDelegate OnResult);
    bool PlayRoulette(int32_t betCnt, OnResultDelegate OnResult);
    // False, and nothing sent, when either deck array is null.
    bool SetIngameItemDeck(int32_t stampDeckId, const std::vector<userStampDeck>* stampDecks,
                           int32_t cyalumeDeckId, const std::vector<userCyalumeDeck>* cyallumeDecks,
                           OnResultDelegate OnResult);
    bool SetJigsawPuzzleMember(int32_t memberId, OnResultDelegate OnResult);
    // Not guarded.
    bool CheckChangeName(OnResultDelegate OnResult);

protected:
    std::string PassKey() const override;
    void OnCreate() override;
    void OnDestroyed() override;

private:
    // The method pattern: the login guard, a new command object, its request, the queue.
    template <class Command, class... Args>
    bool Send(bool guarded, OnResultDelegate onResult, Args&&... args) {
        if (guarded && !IsLogin()) return false;
        auto command = std::make_shared<Command>();
        if (!command->Create(std::forward<Args>(args)...)) return false;
        return RequestAPI(std::move(command), std::move(onResult));
    }

    inline static Client* _instance = nullptr;
};

}  // namespace morvane
