/*
 * Turns each game server request into one method of a client component that keeps itself as a
 * single persistent instance. Except for Login, the request methods are thin: each names its
 * protocol command type and hands Send a leading flag, the result callback and the command's own
 * arguments, then returns Send's bool to the caller. Login builds its command by hand so that it
 * can report an error code when the command cannot be built. ConfigureFrom supplies the pass
 * phrase, CA file and device model; PassKey and CreateUser read back from that shared
 * configuration, so it has to be set before they are used.
 */
#include "core/Client.h"

#include <sys/utsname.h>

#include "core/GameData.h"
#include "core/protocol/applyFriend.h"
#include "core/protocol/beginSingleGame.h"
#include "core/protocol/beginSingleOldMaid.h"
#include "core/protocol/breakFriend.h"
#include "core/protocol/cancelAppleAccount.h"
#include "core/protocol/cancelApplyFriend.h"
#include "core/protocol/cancelLineAccount.h"
#include "core/protocol/changeGpIdolCardDeckId.h"
#include "core/protocol/changeHomeLockCard.h"
#include "core/protocol/changeIcon.h"
#include "core/protocol/changeName.h"
#include "core/protocol/changeOshiIdolCard.h"
#include "core/protocol/changeSyogo.h"
#include "core/protocol/checkChangeName.h"
#include "core/protocol/checkSendFriendHeart.h"
#include "core/protocol/clearAccount.h"
#include "core/protocol/createDeviceKey.h"
#include "core/protocol/createSnsInviteUrl.h"
#include "core/protocol/createUser.h"
#include "core/protocol/distEventReward.h"
#include "core/protocol/endSingleGame.h"
#include "core/protocol/endSingleOldMaid.h"
#include "core/protocol/exchange.h"
#include "core/protocol/gacha.h"
#include "core/protocol/getAutoSelectDeckList.h"
#include "core/protocol/getCollectionInfoList.h"
#include "core/protocol/getExchangeInfo.h"
#include "core/protocol/getFriendInfo.h"
#include "core/protocol/getGachaInfo.h"
#include "core/protocol/getGameRanking.h"
#include "core/protocol/getIdolCardList.h"
#include "core/protocol/getMasterData.h"
#include "core/protocol/getMissionInfo.h"
#include "core/protocol/getMstEventNotice.h"
#include "core/protocol/getMstNotice.h"
#include "core/protocol/getMstShop.h"
#include "core/protocol/getMultiBasicEventInfo.h"
#include "core/protocol/getMultiOpenInfo.h"
#include "core/protocol/getMultiServerInfo.h"
#include "core/protocol/getPresentBoxInfo.h"
#include "core/protocol/getRarityCardList.h"
#include "core/protocol/getSnsFriendInviteInfo.h"
#include "core/protocol/login.h"
#include "core/protocol/noticeAttStatus.h"
#include "core/protocol/payBackHighLow.h"
#include "core/protocol/playRoulette.h"
#include "core/protocol/playVideo.h"
#include "core/protocol/postMessage.h"
#include "core/protocol/receiveMissionReward.h"
#include "core/protocol/receivePresentBox.h"
#include "core/protocol/registerAccount.h"
#include "core/protocol/registerAge.h"
#include "core/protocol/registerAppleAccount.h"
#include "core/protocol/registerLineAccount.h"
#include "core/protocol/registerReview.h"
#include "core/protocol/replyFriend.h"
#include "core/protocol/resetNewFlg.h"
#include "core/protocol/reviewMessage.h"
#include "core/protocol/searchFriend.h"
#include "core/protocol/selectHighLow.h"
#include "core/protocol/selectOshiMember.h"
#include "core/protocol/sendFriendHeart.h"
#include "core/protocol/setIdolCardDeck.h"
#include "core/protocol/setIngameItemDeck.h"
#include "core/protocol/setJigsawPuzzleMember.h"
#include "core/protocol/transferGameData.h"
#include "core/protocol/transferGameDataByApple.h"
#include "core/protocol/transferGameDataByLine.h"
#include "core/protocol/updatePushKey.h"
#include "core/protocol/useGbtItem.h"
#include "core/protocol/useGpItem.h"
#include "core/protocol/useHeartItem.h"
#include "platform/settings/Settings.h"

namespace morvane {

namespace {

// Joins the kernel name and the hardware name from uname with a space, for example "Linux" and
// "x86_64" become "Linux x86_64". If uname fails, the plain "Linux" is returned, so the result is
// never empty on that path.
std::string DeviceModel() {
    utsname name{};
    if (uname(&name) != 0) return "Linux";
    return std::string(name.sysname) + " " + name.machine;
}

}  // namespace

// The three values are positional: pass phrase, CA file, device model. All are strings, so two of
// them swapped would still compile. The device model is worked out here from the running machine
// and is not read from the settings.
void Client::ConfigureFrom(const platform::Settings& settings) {
    Configure({settings.GetString(platform::Settings::ServerPassPhrase),
               settings.GetString(platform::Settings::CaFile), DeviceModel()});
}

// Covers an instance that goes away without OnDestroyed having run, so that _instance is not left
// pointing at freed memory. When OnDestroyed has already cleared it, the comparison fails and
// nothing happens.
Client::~Client() {
    if (_instance == this) _instance = nullptr;
}

void Client::OnCreate() {
    // The first instance wins. A later one asks for its own destruction and returns before it can
    // take over _instance or become persistent. The second half of the test lets OnCreate run
    // again on the registered instance without destroying it.
    if (_instance && _instance != this) {
        platform::Destroy(this);
        return;
    }
    _instance = this;
    MakePersistent();
}

// The comparison matters for a duplicate turned away in OnCreate: its destruction must not clear
// the pointer to the instance that stays in use. After the registered instance is destroyed,
// _instance is null and the next one created can register.
void Client::OnDestroyed() {
    if (_instance == this) _instance = nullptr;
}

// Returns a copy of the key taken from the shared configuration, so the caller's string does not
// change if the client is configured again.
std::string Client::PassKey() const {
    return Configured().passKey;
}

// Two different failures return false. If Create fails, error receives the command's errorCode,
// nothing is requested and OnResult is not called. If RequestAPI returns false, error is left as
// the caller set it, so the caller should initialise it before the call to tell the two apart.
bool Client::Login(int32_t& error, OnResultDelegate OnResult) {
    auto command = std::make_shared<protocol::login>();
    if (!command->Create()) {
        error = command->errorCode;
        return false;
    }
    // The command and the callback are both moved away here, so neither may be used after this
    // statement.
    return RequestAPI(std::move(command), std::move(OnResult));
}

// The device id comes from GameData at the moment of the call, so it must be set there beforehand.
// The flag is false here, as in the transfer calls, CancelLineAccount, CreateUser, ClearAccount
// and CheckChangeName; the other Send calls in this class pass true.
bool Client::CreateDeviceKey(OnResultDelegate OnResult) {
    return Send<protocol::createDeviceKey>(false, std::move(OnResult), GameData::Instance().deviceId);
}

// Three strings in a row: device name, mail address, password. The compiler cannot notice a swap,
// so keep this order at the call sites and in the command.
bool Client::TransferGameData(const std::string& deviceName, const std::string& mailAddress,
                              const std::string& password, OnResultDelegate OnResult) {
    return Send<protocol::transferGameData>(false, std::move(OnResult), deviceName, mailAddress, password);
}

bool Client::TransferGameDataByLine(const std::string& accessToken, OnResultDelegate OnResult) {
    return Send<protocol::transferGameDataByLine>(false, std::move(OnResult), accessToken);
}

// Passes false, whereas CancelAppleAccount passes true; the two are not interchangeable templates
// for a new method.
bool Client::CancelLineAccount(OnResultDelegate OnResult) {
    return Send<protocol::cancelLineAccount>(false, std::move(OnResult));
}

// The language type is accepted but not sent. The command gets the device model from the
// configuration first and the player name second, so the configuration must be in place before a
// user is created.
bool Client::CreateUser(const std::string& playerName, int32_t /*langType*/, OnResultDelegate OnResult) {
    return Send<protocol::createUser>(false, std::move(OnResult), Configured().deviceModel, playerName);
}

bool Client::ChangeName(const std::string& playerName, OnResultDelegate OnResult) {
    return Send<protocol::changeName>(true, std::move(OnResult), playerName);
}

bool Client::ChangeIcon(int32_t iconId, OnResultDelegate OnResult) {
    return Send<protocol::changeIcon>(true, std::move(OnResult), iconId);
}

// The question id sits between two strings, and the answer is sent exactly as given: no trimming
// or change of case happens here.
bool Client::RegisterAccount(const std::string& mailAddress, int32_t questionId, const std::string& answer,
                             OnResultDelegate OnResult) {
    return Send<protocol::registerAccount>(true, std::move(OnResult), mailAddress, questionId, answer);
}

bool Client::RegisterLineAccount(const std::string& accessToken, OnResultDelegate OnResult) {
    return Send<protocol::registerLineAccount>(true, std::move(OnResult), accessToken);
}

bool Client::UseHeartItem(OnResultDelegate OnResult) {
    return Send<protocol::useHeartItem>(true, std::move(OnResult));
}

bool Client::PlayVideo(int32_t type, OnResultDelegate OnResult) {
    return Send<protocol::playVideo>(true, std::move(OnResult), type);
}

bool Client::GetMstNotice(OnResultDelegate OnResult) {
    return Send<protocol::getMstNotice>(true, std::move(OnResult));
}

bool Client::GetMstEventNotice(int32_t eventId, OnResultDelegate OnResult) {
    return Send<protocol::getMstEventNotice>(true, std::move(OnResult), eventId);
}

// The heart count and the two ticket ids are neighbouring int32 values, so an exchange of them
// compiles silently. They are forwarded in the declared order and no range is checked here.
bool Client::BeginSingleGame(int32_t heartCnt, int32_t coinUpTicketId, int32_t cardExpUpTicketId,
                             bool isRetry, OnResultDelegate OnResult) {
    return Send<protocol::beginSingleGame>(true, std::move(OnResult), heartCnt, coinUpTicketId,
                                           cardExpUpTicketId, isRetry);
}

// The transaction id is 64 bits wide and must stay so along the whole path; an int32 variable at
// the caller would cut off large ids.
bool Client::EndSingleGame(int64_t gameTransactionId, bool isRetry, const mahjong::Record& record,
                           OnResultDelegate OnResult) {
    return Send<protocol::endSingleGame>(true, std::move(OnResult), gameTransactionId, isRetry, record);
}

// Differs from BeginSingleGame by the card deck id placed before isRetry. A call with (1, 0, 0, 3,
// false) therefore sends heart count 1, no ticket ids other than 0, deck 3 and no retry.
bool Client::BeginSingleOldMaid(int32_t heartCnt, int32_t coinUpTicketId, int32_t cardExpUpTicketId,
                                int32_t cardDeckId, bool isRetry, OnResultDelegate OnResult) {
    return Send<protocol::beginSingleOldMaid>(true, std::move(OnResult), heartCnt, coinUpTicketId,
                                              cardExpUpTicketId, cardDeckId, isRetry);
}

// The result is given by pointer, unlike the record reference of EndSingleGame. It is forwarded as
// it came, so a null pointer reaches the command unchanged.
bool Client::EndSingleOldMaid(int64_t gameTransactionId, bool isRetry,
                              const protocol::endSingleOldMaid::EndSingleGameParam* param,
                              OnResultDelegate OnResult) {
    return Send<protocol::endSingleOldMaid>(true, std::move(OnResult), gameTransactionId, isRetry, param);
}

bool Client::UpdatePushKey(const std::string& pushKey, OnResultDelegate OnResult) {
    return Send<protocol::updatePushKey>(true, std::move(OnResult), pushKey);
}

bool Client::Gacha(int32_t gachaId, int32_t memberId, OnResultDelegate OnResult) {
    return Send<protocol::gacha>(true, std::move(OnResult), gachaId, memberId);
}

// Types and ids travel as two separate strings, types first. Their format is not checked here.
bool Client::ResetNewFlg(const std::string& targetTypes, const std::string& targetIds,
                         OnResultDelegate OnResult) {
    return Send<protocol::resetNewFlg>(true, std::move(OnResult), targetTypes, targetIds);
}

bool Client::SelectOshiMember(int32_t memberId, OnResultDelegate OnResult) {
    return Send<protocol::selectOshiMember>(true, std::move(OnResult), memberId);
}

bool Client::ChangeOshiIdolCard(int64_t cardSerialNo, OnResultDelegate OnResult) {
    return Send<protocol::changeOshiIdolCard>(true, std::move(OnResult), cardSerialNo);
}

bool Client::ChangeSyogo(int32_t syogoId, OnResultDelegate OnResult) {
    return Send<protocol::changeSyogo>(true, std::move(OnResult), syogoId);
}

bool Client::GetGameRanking(int32_t rankingType, int32_t memberId, OnResultDelegate OnResult) {
    return Send<protocol::getGameRanking>(true, std::move(OnResult), rankingType, memberId);
}

bool Client::GetPresentBoxInfo(int64_t presentSeq, OnResultDelegate OnResult) {
    return Send<protocol::getPresentBoxInfo>(true, std::move(OnResult), presentSeq);
}

// The bool stands between two integers, which convert to it silently: a sequence number of 5
// passed in second place would become isBulk = true.
bool Client::ReceivePresentBox(int32_t presentBoxType, bool isBulk, int64_t presentSeq,
                               OnResultDelegate OnResult) {
    return Send<protocol::receivePresentBox>(true, std::move(OnResult), presentBoxType, isBulk, presentSeq);
}

bool Client::GetIdolCardList(int32_t memberId, OnResultDelegate OnResult) {
    return Send<protocol::getIdolCardList>(true, std::move(OnResult), memberId);
}

bool Client::GetRarityCardList(int32_t rarityType, OnResultDelegate OnResult) {
    return Send<protocol::getRarityCardList>(true, std::move(OnResult), rarityType);
}

bool Client::GetMultiOpenInfo(OnResultDelegate OnResult) {
    return Send<protocol::getMultiOpenInfo>(true, std::move(OnResult));
}

bool Client::GetMultiServerInfo(int32_t gameType, int32_t matchingType, OnResultDelegate OnResult) {
    return Send<protocol::getMultiServerInfo>(true, std::move(OnResult), gameType, matchingType);
}

// The table list is an optional-looking pointer that is passed on without a null test; what null
// means is decided by the command.
bool Client::GetMasterData(int32_t groupId, const std::vector<std::string>* tableNames,
                           OnResultDelegate OnResult) {
    return Send<protocol::getMasterData>(true, std::move(OnResult), groupId, tableNames);
}

bool Client::RegisterAge(protocol::registerAge::AgeType ageType, OnResultDelegate OnResult) {
    return Send<protocol::registerAge>(true, std::move(OnResult), ageType);
}

bool Client::GetCollectionInfoList(OnResultDelegate OnResult) {
    return Send<protocol::getCollectionInfoList>(true, std::move(OnResult));
}

bool Client::Exchange(int32_t goodsId, OnResultDelegate OnResult) {
    return Send<protocol::exchange>(true, std::move(OnResult), goodsId);
}

bool Client::GetMissionInfo(protocol::getMissionInfo::MissionGetType type, OnResultDelegate OnResult) {
    return Send<protocol::getMissionInfo>(true, std::move(OnResult), type);
}

// Three strings of the same type, forwarded in the order mission sequences, mission ids, event
// mission ids.
bool Client::ReceiveMissionReward(const std::string& missionSeqs, const std::string& missionIds,
                                  const std::string& eventMissionIds, OnResultDelegate OnResult) {
    return Send<protocol::receiveMissionReward>(true, std::move(OnResult), missionSeqs, missionIds,
                                                eventMissionIds);
}

// The deck id and the deck list are forwarded independently; nothing here checks that the id
// occurs in the list.
bool Client::SetIdolCardDeck(int32_t setCardDeckId, const userIdolCardDeckList* decks,
                             OnResultDelegate OnResult) {
    return Send<protocol::setIdolCardDeck>(true, std::move(OnResult), setCardDeckId, decks);
}

bool Client::RegisterReview(bool isReviewed, OnResultDelegate OnResult) {
    return Send<protocol::registerReview>(true, std::move(OnResult), isReviewed);
}

bool Client::PostMessage(const std::string& wordIds, OnResultDelegate OnResult) {
    return Send<protocol::postMessage>(true, std::move(OnResult), wordIds);
}

bool Client::ReviewMessage(int32_t messageId, OnResultDelegate OnResult) {
    return Send<protocol::reviewMessage>(true, std::move(OnResult), messageId);
}

// The deck id is 32 bits and the card serial number 64 bits. Swapped arguments could still
// convert, but the serial number would be narrowed.
bool Client::GetAutoSelectDeckList(int32_t setCardDeckId, int64_t setCardSerialNo,
                                   OnResultDelegate OnResult) {
    return Send<protocol::getAutoSelectDeckList>(true, std::move(OnResult), setCardDeckId, setCardSerialNo);
}

bool Client::GetFriendInfo(protocol::getFriendInfo::getFriendTypes type, OnResultDelegate OnResult) {
    return Send<protocol::getFriendInfo>(true, std::move(OnResult), type);
}

bool Client::SearchFriend(const std::string& targetUserId, OnResultDelegate OnResult) {
    return Send<protocol::searchFriend>(true, std::move(OnResult), targetUserId);
}

bool Client::ApplyFriend(const std::string& targetUserId, OnResultDelegate OnResult) {
    return Send<protocol::applyFriend>(true, std::move(OnResult), targetUserId);
}

bool Client::ReplyFriend(const std::string& targetUserId, bool isAccept, OnResultDelegate OnResult) {
    return Send<protocol::replyFriend>(true, std::move(OnResult), targetUserId, isAccept);
}

bool Client::BreakFriend(const std::string& targetUserId, OnResultDelegate OnResult) {
    return Send<protocol::breakFriend>(true, std::move(OnResult), targetUserId);
}

bool Client::CancelApplyFriend(const std::string& targetUserId, OnResultDelegate OnResult) {
    return Send<protocol::cancelApplyFriend>(true, std::move(OnResult), targetUserId);
}

bool Client::CheckSendFriendHeart(const std::string& targetUserId, OnResultDelegate OnResult) {
    return Send<protocol::checkSendFriendHeart>(true, std::move(OnResult), targetUserId);
}

bool Client::SendFriendHeart(const std::string& targetUserId, int32_t type, OnResultDelegate OnResult) {
    return Send<protocol::sendFriendHeart>(true, std::move(OnResult), targetUserId, type);
}

bool Client::CreateSnsInviteUrl(OnResultDelegate OnResult) {
    return Send<protocol::createSnsInviteUrl>(true, std::move(OnResult));
}

// Inviting user first, transaction second; both are strings, so the order is the only thing that
// tells them apart.
bool Client::GetSnsFriendInviteInfo(const std::string& inviteUserId, const std::string& inviteTransactionId,
                                    OnResultDelegate OnResult) {
    return Send<protocol::getSnsFriendInviteInfo>(true, std::move(OnResult), inviteUserId,
                                                  inviteTransactionId);
}

bool Client::GetGachaInfo(int32_t memberId, OnResultDelegate OnResult) {
    return Send<protocol::getGachaInfo>(true, std::move(OnResult), memberId);
}

bool Client::DistEventReward(OnResultDelegate OnResult) {
    return Send<protocol::distEventReward>(true, std::move(OnResult));
}

bool Client::GetExchangeInfo(OnResultDelegate OnResult) {
    return Send<protocol::getExchangeInfo>(true, std::move(OnResult));
}

bool Client::GetMstShop(int32_t countryType, OnResultDelegate OnResult) {
    return Send<protocol::getMstShop>(true, std::move(OnResult), countryType);
}

bool Client::ChangeHomeLockCard(int64_t cardSerialNo, OnResultDelegate OnResult) {
    return Send<protocol::changeHomeLockCard>(true, std::move(OnResult), cardSerialNo);
}

bool Client::GetMultiBasicEventInfo(int32_t eventType, OnResultDelegate OnResult) {
    return Send<protocol::getMultiBasicEventInfo>(true, std::move(OnResult), eventType);
}

bool Client::UseGbtItem(OnResultDelegate OnResult) {
    return Send<protocol::useGbtItem>(true, std::move(OnResult));
}

bool Client::UseGpItem(OnResultDelegate OnResult) {
    return Send<protocol::useGpItem>(true, std::move(OnResult));
}

bool Client::ChangeGpIdolCardDeckId(int32_t setCardDeckId, OnResultDelegate OnResult) {
    return Send<protocol::changeGpIdolCardDeckId>(true, std::move(OnResult), setCardDeckId);
}

// Takes a device name like TransferGameData, while the LINE variant sends the access token alone.
bool Client::TransferGameDataByApple(const std::string& deviceName, const std::string& appleResponse,
                                     OnResultDelegate OnResult) {
    return Send<protocol::transferGameDataByApple>(false, std::move(OnResult), deviceName, appleResponse);
}

bool Client::RegisterAppleAccount(const std::string& appleResponse, bool isForceRegist,
                                  OnResultDelegate OnResult) {
    return Send<protocol::registerAppleAccount>(true, std::move(OnResult), appleResponse, isForceRegist);
}

bool Client::CancelAppleAccount(OnResultDelegate OnResult) {
    return Send<protocol::cancelAppleAccount>(true, std::move(OnResult));
}

bool Client::NoticeAttStatus(int32_t status, OnResultDelegate OnResult) {
    return Send<protocol::noticeAttStatus>(true, std::move(OnResult), status);
}

// Passes false and carries no arguments, so nothing in the call itself says which account is
// meant.
bool Client::ClearAccount(OnResultDelegate OnResult) {
    return Send<protocol::clearAccount>(false, std::move(OnResult));
}

bool Client::SelectHighLow(int32_t betCnt, int32_t selectType, OnResultDelegate OnResult) {
    return Send<protocol::selectHighLow>(true, std::move(OnResult), betCnt, selectType);
}

bool Client::PayBackHighLow(OnResultDelegate OnResult) {
    return Send<protocol::payBackHighLow>(true, std::move(OnResult));
}

bool Client::PlayRoulette(int32_t betCnt, OnResultDelegate OnResult) {
    return Send<protocol::playRoulette>(true, std::move(OnResult), betCnt);
}

// Each deck id is followed by its own list, stamps first and cyalumes second. The lists have
// different element types, but the two ids are both int32 and can be mixed up unnoticed. Both
// pointers are forwarded without a null test.
bool Client::SetIngameItemDeck(int32_t stampDeckId, const std::vector<userStampDeck>* stampDecks,
                               int32_t cyalumeDeckId, const std::vector<userCyalumeDeck>* cyallumeDecks,
                               OnResultDelegate OnResult) {
    return Send<protocol::setIngameItemDeck>(true, std::move(OnResult), stampDeckId, stampDecks,
                                             cyalumeDeckId, cyallumeDecks);
}

bool Client::SetJigsawPuzzleMember(int32_t memberId, OnResultDelegate OnResult) {
    return Send<protocol::setJigsawPuzzleMember>(true, std::move(OnResult), memberId);
}

// Passes false although ChangeName passes true, so a change to the flag in one should not be
// copied to the other without thought.
bool Client::CheckChangeName(OnResultDelegate OnResult) {
    return Send<protocol::checkChangeName>(false, std::move(OnResult));
}

}  // namespace morvane
