/*
 * Holds the match state and prepares it for the three ways a match begins: single play from a
 * server reply, an online match from its matching notice, and a rejoin. Each path clears the old
 * match first, then fills seats, local seat index and guide member from the data it is given.
 * Cards reach the seats separately, through DealCard. ParseNoticeCommand turns a notice name and
 * its bytes into a command object, while ending and disconnecting go through hooks that the online
 * client installs.
 */
#include "babanuki/model/Game.h"

#include <charconv>

#include "babanuki/model/ConnectionMessages.h"
#include "babanuki/model/Notices.h"
#include "core/GameData.h"
#include "core/protocol/beginSingleOldMaid.h"
#include "data/MasterData.h"
#include "match/net/ByteBuffer.h"

namespace morvane::babanuki {

namespace {

// A member account sits at the table for user types 1-999, a guest celebrity above 100000000.
bool IsHonninType(int32_t userType) {
    return userType >= 1 && userType <= 999;
}
bool IsGeininType(int32_t userType) {
    return userType > 100000000;
}

// Gives every notice type the same function signature, so the table in ParseNoticeCommand can hold
// them all; the notice's constructor takes the buffer.
template <class T>
std::shared_ptr<Command> Make(ByteBuffer& buffer) {
    return std::make_shared<T>(buffer);
}

}  // namespace

Game& Game::Instance() {
    static Game instance;
    return instance;
}

Game::Game() = default;
Game::~Game() = default;

// isInited, isInplay and lastCommandIndex also keep their values. The Init functions call this
// first, since it would wipe most of what they set.
void Game::Clear() {
    isOchimodori = false;
    autoPlayActive = false;
    autoPlayShuffleActive = false;
    isOnlineMulti = false;
    isHonninPresent = false;
    isGeininPresent = false;
    isFinished = false;
    guideActive = GameData::Instance().guideActive;
    showShutamp = true;
    // Drops this object's hold on the old seats, so pointers obtained earlier from Player() must
    // not be kept across a clear.
    players = {};
    singleDeck.reset();
    myPlayerIndex = -1;
    currentPlayerIndex = -1;
    lastRanking = 0;
    isBonusTime = false;
    timeBase = DEFAULT_TIME_BASE;
    timeLong = DEFAULT_TIME_LONG;
    basicEventType = basicEventParam1 = basicEventParam2 = 0;
    singleRecordJokerCnt = singleRecordShuffleCnt = singleRecordUseJokerGlassesCnt = 0;
    guideMemberId = 0;
    noticeCommands.clear();
    enableTimer = false;
    cyalumeDeck.clear();
    cyalumeActive.clear();
    enableExitRoom = false;
    isExiting = false;
}

void Game::InitSinglePlay(const protocol::beginSingleOldMaid& reply) {
    Clear();
    enableTimer = false;
    stampList.clear();
    isBonusTime = reply.timeBonusFlg;
    guideMemberId = reply.guideMemberId;
    // The dealt hands are kept here, apart from the seats; nothing in this function puts cards in
    // a Player.
    singleDeck = std::make_shared<std::array<std::vector<int32_t>, 4>>();
    startPlayerIndex = reply.startPlayerIndex;
    // A reply with fewer than four members leaves the remaining slots null, and entries past the
    // fourth are ignored.
    for (int32_t i = 0; i < 4 && static_cast<size_t>(i) < reply.memberInfoList.size(); ++i) {
        const auto& m = reply.memberInfoList[i];
        auto p = std::make_shared<babanuki::Player>(i);
        p->userType = m.userType;
        p->oshiCardId = m.cardId;
        p->iconId = m.iconId;
        p->syogoId = m.syogoId;
        p->syogoCnt = m.syogoCnt;
        p->issuiRyoku = m.issuiRyoku;
        p->playerName = m.playerName;
        p->shuffleItemCnt = m.shuffleItemCnt;
        p->jokerGlassesCnt = m.jokerGlassesItemCnt;
        (*singleDeck)[i] = ParseCardList(m.deck);
        // The local seat is the entry with player id 0; without one the index stays -1 and
        // MyPlayer() returns null.
        if (m.playerId == 0) myPlayerIndex = i;
        players[i] = std::move(p);
    }

    GameData& gameData = GameData::Instance();
    gameData.shutampDeck = {};
    const userData* user = gameData._userData.get();
    const userInfo* info = gameData._userInfo.get();
    if (user && info && info->userStampDeckList) {
        if (const userStampDeck* deck = info->userStampDeckList->FindById(user->stampDeckId)) {
            for (size_t k = 0; k < deck->stampIds.size(); ++k) {
                gameData.shutampDeck[k] = deck->stampIds[k];
                stampList.push_back(deck->stampIds[k]);
            }
        }
    }
    if (user && info && info->userCyalumeDeckList && info->userCyalumeList) {
        if (const userCyalumeDeck* deck = info->userCyalumeDeckList->FindById(user->cyalumeDeckId)) {
            for (int id : deck->cyalumeIds) {
                // A deck entry the user does not own is skipped, so positions in cyalumeDeck can
                // differ from those in the saved deck.
                if (const userCyalume* owned = info->userCyalumeList->FindById(id)) {
                    cyalumeDeck.push_back({id, owned->cyalumeCnt, 0});
                }
            }
        }
    }
    // Runs last because its fallback needs the local seat's favourite card.
    SetupGuideMemberInfo();
}

void Game::InitMultiPlay(const NoticeMatchingComplete& m) {
    Clear();
    enableTimer = true;
    isOnlineMulti = true;
    isBonusTime = m.isBonusTime;
    basicEventType = m.basicEventType;
    basicEventParam1 = m.basicEventParam1;
    basicEventParam2 = m.basicEventParam2;
    stampList = m.shutampList;
    cyalumeDeck = m.cyalumeDeck;
    const std::string& me = GameData::Instance().encryptUserId;
    for (int32_t i = 0; i < 4 && static_cast<size_t>(i) < m.memberInfoList.size(); ++i) {
        const auto& info = m.memberInfoList[i];
        auto p = std::make_shared<babanuki::Player>(i);
        p->playerName = info.playerName;
        p->userId = info.userId;
        p->userType = info.userType;
        p->iconId = info.iconId;
        p->syogoId = info.syogoId;
        p->syogoCnt = info.syogoCnt;
        p->oshiCardId = info.cardId;
        p->issuiRyoku = info.issuiRyoku;
        p->shuffleItemCnt = info.shuffleItemCnt;
        p->jokerGlassesCnt = info.jokerGlassesCnt;
        if (IsHonninType(info.userType)) isHonninPresent = true;
        if (IsGeininType(info.userType)) isGeininPresent = true;
        if (info.userId == me) myPlayerIndex = i;
        players[i] = std::move(p);
    }
    guideMemberId = m.guideMemberId;
    SetupGuideMemberInfo();
}

// InitMultiPlay clears the state a second time, so the rejoin flag and the active glow sticks are
// set after it. ochimodoriDat can be set earlier because Clear leaves it alone. Null data still
// gives a cleared match with isOchimodori true.
void Game::InitOchimodori(std::shared_ptr<const SuccessOchimodori> data) {
    Clear();
    ochimodoriDat = data;
    if (data && data->noticeMatchingComplete) InitMultiPlay(*data->noticeMatchingComplete);
    isOchimodori = true;
    if (data) cyalumeActive.insert(cyalumeActive.end(), data->cyalumeState.begin(), data->cyalumeState.end());
}

// Seats, hands and isFinished stay as they are. When no hook is installed, only the flags and the
// queue are reset.
void Game::EndGame() {
    if (onlineEnd) onlineEnd();
    isInited = false;
    isOchimodori = false;
    isInplay = false;
    noticeCommands.clear();
}

void Game::Disconnect() {
    if (onlineDisconnect) onlineDisconnect();
}

void Game::DealCard(const std::array<std::vector<int32_t>, 4>& hands) {
    for (int32_t i = 0; i < 4; ++i) {
        if (babanuki::Player* p = Player(i)) {
            p->ClearDeck();
            for (int32_t id : hands[i]) p->AddCard(id);
        }
    }
}

std::shared_ptr<Command> Game::ParseNoticeCommand(const std::string& name, ByteBuffer& buffer) {
    using Reader = std::shared_ptr<Command> (*)(ByteBuffer&);
    static const struct {
        const char* name;
        Reader read;
    } kNotices[] = {
        {"noticeDealCard", Make<NoticeDealCard>},
        {"noticeTurnPlayer", Make<NoticeTurnPlayer>},
        {"noticeTakeCard", Make<NoticeTakeCard>},
        {"noticeTurnEnd", Make<NoticeTurnEnd>},
        {"noticeShuffleCard", Make<NoticeShuffleCard>},
        {"noticeRanking", Make<NoticeRanking>},
        {"noticeUseJokerGlasses", Make<NoticeUseJokerGlasses>},
        {"noticeGameResult", Make<NoticeGameResult>},
        {"noticeBeginGame", Make<NoticeBeginGame>},
        {"noticeTalk", Make<NoticeTalk>},
        {"noticeShakeCyalume", Make<NoticeShakeCyalume>},
    };
    // The match is exact and case-sensitive; a new notice type needs a row in the table above, or
    // it comes back as null.
    for (const auto& n : kNotices) {
        if (name == n.name) return n.read(buffer);
    }
    return nullptr;
}

babanuki::Player* Game::Player(int32_t index) const {
    if (index < 0 || index >= 4) return nullptr;
    return players[index].get();
}

int32_t Game::RemainPlayers() const {
    int32_t n = 0;
    for (const auto& p : players) {
        if (p && p->state == babanuki::Player::INPLAY) ++n;
    }
    return n;
}

// For example, "101||x|203" gives 101 and 203; the empty piece and the x add nothing.
std::vector<int32_t> Game::ParseCardList(const std::string& text) {
    std::vector<int32_t> ids;
    size_t start = 0;
    // The <= gives an empty final piece, as in "101|", one more pass, where end equals start and
    // nothing is added.
    while (start <= text.size()) {
        size_t end = text.find('|', start);
        if (end == std::string::npos) end = text.size();
        int32_t value = 0;
        const char* first = text.data() + start;
        const char* last = text.data() + end;
        const auto parsed = std::from_chars(first, last, value);
        // The whole piece must be a number: parsing "12a" stops before last and is rejected, and a
        // value too large for int32_t sets ec.
        if (end > start && parsed.ec == std::errc() && parsed.ptr == last && value != 0) ids.push_back(value);
        start = end + 1;
    }
    return ids;
}

void Game::SetupGuideMemberInfo() {
    // A guide member already given by the reply or the matching notice takes precedence.
    if (guideMemberId != 0) return;
    const GameData& gameData = GameData::Instance();
    if (gameData._userData && gameData._userData->oshiIdolCardHome &&
        gameData._userData->oshiIdolCardHome->memberId != 0) {
        guideMemberId = gameData._userData->oshiIdolCardHome->memberId;
        return;
    }
    // Reached when no home card supplies a member. An unset local seat, missing master data or an
    // unknown card leaves the id at 0.
    const babanuki::Player* me = MyPlayer();
    const auto& cards = MasterData::Instance().mstIdolCardList;
    if (!me || !cards) return;
    if (const MstIdolCard* card = cards->FindByCardId(me->oshiCardId)) guideMemberId = card->memberId;
}

}  // namespace morvane::babanuki
