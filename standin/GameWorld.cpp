/*
 * Answers the game's commands against a stored world: it looks a command up in a table, checks the
 * player, runs the handler and adds the player's current data and lists to the reply. One
 * transaction spans all of this, and a Refusal thrown at any depth becomes an error reply without
 * a commit. The helpers here read and change hearts, coins, cards, owned items and experience for
 * the handlers, taking limits and rates from the fixture's rules. GameWorld itself is a thin shell
 * over Impl: Open sets it up and Attach connects each command to a server.
 */
#include "standin/GameWorld.h"

#include <chrono>
#include <limits>
#include <set>
#include <tuple>

#include "standin/GameServer.h"
#include "standin/GameWorldImpl.h"

namespace standin {

// Refuses a missing key and any value that is not a JSON integer, so neither 3.0 nor "3" passes.
// The Refusal carries the key, though Handle shows the player a fixed text for this code.
int64_t RequestReader::Long(const char* key) const {
    const auto it = json_.find(key);
    if (it == json_.end() || !it->is_number_integer()) throw Refusal{GameWorld::BAD_REQUEST, key};
    return it->get<int64_t>();
}
// The range is checked on the 64-bit value before narrowing, so 2147483648 is refused instead of
// wrapping to a negative number.
int RequestReader::Int(const char* key) const {
    const int64_t v = Long(key);
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
        throw Refusal{GameWorld::BAD_REQUEST, key};
    return static_cast<int>(v);
}
bool RequestReader::Bool(const char* key) const {
    const auto it = json_.find(key);
    if (it == json_.end() || !it->is_boolean()) throw Refusal{GameWorld::BAD_REQUEST, key};
    return it->get<bool>();
}
std::string RequestReader::Text(const char* key) const {
    const auto it = json_.find(key);
    if (it == json_.end() || !it->is_string()) throw Refusal{GameWorld::BAD_REQUEST, key};
    return it->get<std::string>();
}
// The reference points into the reader's JSON and must not be used beyond it.
const json& RequestReader::Array(const char* key) const {
    const auto it = json_.find(key);
    if (it == json_.end() || !it->is_array()) throw Refusal{GameWorld::BAD_REQUEST, key};
    return *it;
}
// Reads a list such as "1|22|3". Empty text is an empty list, but an empty part is refused, as in
// "1||3" or "1|". Signs and spaces are refused too.
std::vector<int64_t> RequestReader::Numbers(const char* key) const {
    const std::string text = Text(key);
    std::vector<int64_t> out;
    if (text.empty()) return out;
    size_t start = 0;
    // The test includes equality so that a trailing separator is noticed: for "1|" start becomes
    // 2, the text's size, and the empty part is refused. For "5" start also becomes 2, past the
    // size of 1, and the loop ends.
    while (start <= text.size()) {
        const size_t end = std::min(text.find('|', start), text.size());
        const std::string part = text.substr(start, end - start);
        // At most 18 digits always fit in 64 bits, so stoll cannot overflow.
        if (part.empty() || part.size() > 18 || part.find_first_not_of("0123456789") != std::string::npos)
            throw Refusal{GameWorld::BAD_REQUEST, key};
        out.push_back(std::stoll(part));
        start = end + 1;
    }
    return out;
}

// Built once, on first use, from the command list in the included file. The macro makes the
// command name and the method name the same word, so an entry there needs a method of that name in
// Impl.
const std::map<std::string, GameWorld::Impl::Command>& GameWorld::Impl::Table() {
    static const std::map<std::string, Command> table = {
#define STANDIN_COMMAND(name, guarded) {#name, {&Impl::name, guarded}},
#include "standin/GameWorldCommands.inc"
#undef STANDIN_COMMAND
    };
    return table;
}

// Unknown commands and requests that are not objects are turned away before a transaction begins.
// Everything after that either reaches Commit or ends in one of the two catch blocks.
json GameWorld::Impl::Handle(const std::string& command, const json& request) {
    const auto it = Table().find(command);
    if (it == Table().end() || !request.is_object())
        return {
            {"resultType", 1}, {"resultCode", BAD_REQUEST}, {"dialogMsg", "リクエストが正しくありません。"}};
    WorldStore::Transaction tx = db->Begin();
    try {
        Call call{RequestReader(request)};
        // An unguarded command runs without this check, so its handler must establish by itself
        // whose data it touches.
        if (it->second.guarded) call.userId = Authenticate(call.req, true);
        json reply = (this->*it->second.handler)(call);
        // Set after the handler, so these two fields are success whatever the handler put there;
        // failure is reported by throwing.
        reply["resultType"] = 0;
        reply["resultCode"] = 0;
        // The player's data is read after the handler has run, so the reply shows the state it
        // left behind. Where both have a key, the handler's value wins.
        if (call.userId != 0) {
            reply["needDispAutoDeckButton"] = true;
            // A handler may add flags of its own to the player's data.
            json data = UserData(call.userId);
            if (reply.contains("userData") && data.is_object()) data.update(reply["userData"]);
            reply["userData"] = std::move(data);
            // A handler may add lists of its own to the player's owned lists.
            json info = UserInfo(call.userId);
            if (reply.contains("userInfo")) info.update(reply["userInfo"]);
            reply["userInfo"] = std::move(info);
        }
        // Commit comes after the player's data is built because that can write too: Hearts stores
        // recovered hearts.
        if (!tx.Commit()) throw Refusal{BAD_REQUEST, "the state could not be stored"};
        return reply;
    } catch (const Refusal& r) {
        // For these two codes the player sees a fixed text and the Refusal's own message is
        // dropped; for the other codes that message is shown as it is.
        std::string message = r.code == INVALID_LOGIN ? "ログイン情報が正しくありません。"
                              : r.code == BAD_REQUEST ? "リクエストが正しくありません。"
                                                      : r.message;
        return {{"resultType", 1}, {"resultCode", r.code}, {"dialogMsg", message}, {"nextSceneType", 1}};
    } catch (const std::exception&) {
        // A value of the wrong shape deep in a request (a list element, a number that does not fit).
        return {
            {"resultType", 1}, {"resultCode", BAD_REQUEST}, {"dialogMsg", "リクエストが正しくありません。"}};
    }
}

int64_t GameWorld::Impl::Authenticate(const RequestReader& req, bool withToken) {
    const int64_t userId = req.Long("userId");
    const std::string deviceKey = req.Text("deviceKey");
    auto st = db->Prepare("SELECT token, deviceKey FROM player WHERE userId = ?1 AND isStandin = 0");
    st.Bind(1, userId);
    if (!st.Step()) throw Refusal{INVALID_LOGIN, ""};
    const std::string token = st.Text(0);
    if (st.Text(1) != deviceKey) throw Refusal{INVALID_LOGIN, ""};
    // An empty stored token means no session, so it is refused even when the request sends an
    // empty token as well.
    if (withToken && (token.empty() || req.Text("token") != token)) throw Refusal{INVALID_LOGIN, ""};
    return userId;
}

// Reads one number of a player and refuses when the player does not exist, so callers need no
// check of their own.
int64_t GameWorld::Impl::Column(int64_t userId, const char* column) {
    // Column names come from the handlers' own code, never from a request.
    const auto v = db->QueryInt(std::string("SELECT ") + column + " FROM player WHERE userId = ?1", {userId});
    if (!v) throw Refusal{NOT_FOUND, "プレイヤーが見つかりません。"};
    return *v;
}

std::string GameWorld::Impl::TextColumn(int64_t userId, const char* column) {
    auto st = db->Prepare(std::string("SELECT ") + column + " FROM player WHERE userId = ?1");
    st.Bind(1, userId);
    if (!st.Step()) throw Refusal{NOT_FOUND, "プレイヤーが見つかりません。"};
    return st.Text(0);
}

// The sum is made inside the statement, without reading the value first. It sets no lower limit,
// so amounts to be paid go through Spend.
void GameWorld::Impl::Add(int64_t userId, const char* column, int64_t delta) {
    db->Run(std::string("UPDATE player SET ") + column + " = " + column + " + ?2 WHERE userId = ?1",
            {userId, delta});
}

// Paying exactly what is there is allowed and leaves 0. A negative amount is refused, since
// negating it would credit the player.
void GameWorld::Impl::Spend(int64_t userId, const char* column, int64_t amount, int code) {
    if (amount < 0 || Column(userId, column) < amount) {
        throw Refusal{code, code == NOT_ENOUGH_COIN ? "コインが足りません。" : "アイテムが足りません。"};
    }
    Add(userId, column, -amount);
}

// Hearts recover only when someone looks: the count is worked out from the time since heartAt and
// stored. With a maximum of 5 and 600 seconds per heart, 1 heart at time 1000 read at 2500 gains
// 2, giving 3 hearts, heartAt 2200 and 300 seconds remaining. An unknown player has 0, and
// remainSec is then left untouched.
int GameWorld::Impl::Hearts(int64_t userId, int* remainSec) {
    // The lower limit of 1 keeps the division below from dividing by zero.
    const int maxHeart = fixture->Rule("maxHeart", 5),
              every = std::max(1, fixture->Rule("heartRecoverSec", 600));
    auto st = db->Prepare("SELECT heart, heartAt FROM player WHERE userId = ?1");
    st.Bind(1, userId);
    if (!st.Step()) return 0;
    int64_t heart = st.Int(0), at = st.Int(1);
    const int64_t t = now();
    if (heart < maxHeart && t > at) {
        // Capped at what is missing, so recovery never passes the maximum, however long the player
        // was away.
        const int64_t gained = std::min<int64_t>((t - at) / every, maxHeart - heart);
        heart += gained;
        // Moves on by whole steps only, so the part of a step already waited is kept. Setting it
        // to now each time would restart the wait at every look.
        at = heart >= maxHeart ? t : at + gained * every;
        db->Run("UPDATE player SET heart = ?2, heartAt = ?3 WHERE userId = ?1", {userId, heart, at});
    }
    // A full count shows 0. Otherwise this is what is left of the running step.
    if (remainSec) *remainSec = heart >= maxHeart ? 0 : static_cast<int>(every - (t - at));
    return static_cast<int>(heart);
}

// Hearts is called first so that recovery due so far is settled before the count is replaced. From
// 5 to 4, with a maximum of 5, the clock starts now; from 3 to 2 it runs on and the next heart
// comes no later. A count above the maximum is stored as given.
void GameWorld::Impl::SetHearts(int64_t userId, int hearts) {
    const int before = Hearts(userId);
    // A count that leaves the full state starts the recovery clock; one that reaches it stops it.
    if (before >= fixture->Rule("maxHeart", 5) || hearts >= fixture->Rule("maxHeart", 5))
        db->Run("UPDATE player SET heart = ?2, heartAt = ?3 WHERE userId = ?1", {userId, hearts, now()});
    else
        db->Run("UPDATE player SET heart = ?2 WHERE userId = ?1", {userId, hearts});
}

int GameWorld::Impl::OwnedCount(int64_t userId, Owned kind, int itemId) {
    auto st = db->Prepare("SELECT cnt FROM owned WHERE userId = ?1 AND kind = ?2 AND itemId = ?3");
    st.Bind(1, userId).Bind(2, static_cast<int>(kind)).Bind(3, itemId);
    return st.Step() ? static_cast<int>(st.Int(0)) : 0;
}

// Adds to an existing row or makes one, so an item has a single row per player and kind; the
// statement needs a unique key over those three columns. Getting more of an item marks it new
// again.
void GameWorld::Impl::GiveOwned(int64_t userId, Owned kind, int itemId, int cnt) {
    db->Run(
        "INSERT INTO owned (userId, kind, itemId, cnt) VALUES (?1, ?2, ?3, ?4) "
        "ON CONFLICT (userId, kind, itemId) DO UPDATE SET cnt = cnt + ?4, isNew = 1",
        {userId, static_cast<int>(kind), itemId, cnt});
}

// Each copy is a row of its own with its own serial, level and experience, so the same card can be
// held several times. The serial is returned for use in decks and replies.
int64_t GameWorld::Impl::GiveCard(int64_t userId, int cardId) {
    if (!fixture->FindCard(cardId)) throw Refusal{UNKNOWN_ITEM, "カードが見つかりません。"};
    db->Run("INSERT INTO card (userId, cardId) VALUES (?1, ?2)", {userId, cardId});
    return db->LastInsertId();
}

// Credits a reward at once, with rewardType choosing where it goes. Types that are plain amounts
// ignore rewardId, and an unlisted type is refused instead of being dropped silently.
void GameWorld::Impl::Grant(int64_t userId, int rewardType, int rewardId, int rewardCnt) {
    switch (rewardType) {
        case 1:
            return Add(userId, "heartItemCnt", rewardCnt);
        case 2:
            return Add(userId, "coin", rewardCnt);
        case 3:
            return GiveOwned(userId, Owned::CardExpUpTicket, rewardId, rewardCnt);
        case 4:
            return GiveOwned(userId, Owned::CoinUpTicket, rewardId, rewardCnt);
        case 5:
            // Every copy needs its own serial, so a count of 3 makes three rows.
            for (int i = 0; i < rewardCnt; ++i) GiveCard(userId, rewardId);
            return;
        case 6:
            return GiveOwned(userId, Owned::Icon, rewardId, rewardCnt);
        // Titles and stamps go up by one whatever rewardCnt says.
        case 8:
            return GiveOwned(userId, Owned::Syogo, rewardId, 1);
        case 9:
            return GiveOwned(userId, Owned::Stamp, rewardId, 1);
        // Goes through SetHearts so the recovery clock stays right. The sum may pass the maximum:
        // 5 hearts and a reward of 3 make 8, and recovery adds nothing until the count is below
        // the maximum again.
        case 10:
            return SetHearts(userId, Hearts(userId) + rewardCnt);
        case 25:
            return Add(userId, "kiramekiPt", rewardCnt);
        case 65:
            return GiveOwned(userId, Owned::Cyalume, rewardId, rewardCnt);
        default:
            throw Refusal{UNKNOWN_ITEM, "この報酬は受け取れません。"};
    }
}

// Only files the reward in the player's box; nothing is credited here. Grant is what credits one.
void GameWorld::Impl::Present(int64_t userId, int boxType, int rewardType, int rewardId, int rewardCnt,
                              const std::string& title) {
    auto st = db->Prepare(
        "INSERT INTO present (userId, boxType, rewardType, rewardId, rewardCnt, title, body) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)");
    st.Bind(1, userId)
        .Bind(2, boxType)
        .Bind(3, rewardType)
        .Bind(4, rewardId)
        .Bind(5, rewardCnt)
        .Bind(6, title);
    st.Bind(7, std::string("ローカルの世界からの贈り物です。"));
    st.Step();
}

// Rank r takes r times expPerRank to pass, and what is left carries over, so one gain can raise
// several ranks. With 100 per rank, rank 1 with 50 and a gain of 300 holds 350: less 100 is 250 at
// rank 2, less 200 is 50 at rank 3, where 300 are needed.
void GameWorld::Impl::AddPlayerExp(int64_t userId, int exp) {
    const int perRank = std::max(1, fixture->Rule("expPerRank", 100));
    int64_t rank = Column(userId, "playerRank"), total = Column(userId, "playerExp") + exp;
    while (total >= rank * perRank) total -= rank++ * perRank;
    db->Run("UPDATE player SET playerRank = ?2, playerExp = ?3 WHERE userId = ?1", {userId, rank, total});
}

// Stores the new level and returns the steps for the client to show, or null when the card is
// missing or gained no level. At 100 per level, 350 on a fresh level 1 card gives two steps: level
// 2 with 250 of 200, then level 3 with 50 of 300.
json GameWorld::Impl::AddCardExp(int64_t cardSerialNo, int exp) {
    auto st = db->Prepare("SELECT cardId, level, exp FROM card WHERE cardSerialNo = ?1");
    st.Bind(1, cardSerialNo);
    if (!st.Step()) return nullptr;
    const int cardId = static_cast<int>(st.Int(0));
    int level = static_cast<int>(st.Int(1)), total = static_cast<int>(st.Int(2)) + exp;
    const int perLevel = std::max(1, fixture->Rule("cardExpPerLevel", 100)),
              maxLevel = fixture->Rule("maxCardLevel", 50);
    json steps = json::array();
    while (level < maxLevel && total >= level * perLevel) {
        total -= level * perLevel;
        ++level;
        steps.push_back({{"level", level}, {"exp", total}, {"maxExp", level * perLevel}});
    }
    // A card at the top level keeps no experience, so the surplus is lost.
    if (level >= maxLevel) total = 0;
    db->Run("UPDATE card SET level = ?2, exp = ?3 WHERE cardSerialNo = ?1", {cardSerialNo, level, total});
    if (steps.empty()) return nullptr;
    return {{"cardId", cardId}, {"isNew", false}, {"cardLevelUpList", steps}};
}

// Joins a card's row with its master data. A serial without a row gives an object holding only
// serial 0, so callers read other fields with a default. The owner is not checked here.
json GameWorld::Impl::CardJson(int64_t cardSerialNo) {
    auto st = db->Prepare("SELECT cardId, level, exp, isNew FROM card WHERE cardSerialNo = ?1");
    st.Bind(1, cardSerialNo);
    if (!st.Step()) return {{"cardSerialNo", 0}};
    const int cardId = static_cast<int>(st.Int(0));
    const Fixture::Card* card = fixture->FindCard(cardId);
    const int level = static_cast<int>(st.Int(1));
    // Each level above the first adds 10 hundredths of a percent: a base of 500 at level 3 is 520,
    // or 5.20 %.
    const int pctg = card ? card->baseSuicidePctg + (level - 1) * 10 : 0;
    // In the grand prix the cards of the bonus period (the event's special cards) count twice.
    const int gpPctg = card && card->boostStatus != 0 ? 2 * pctg : pctg;
    return {{"cardSerialNo", cardSerialNo},
            {"cardId", cardId},
            {"memberId", card ? card->memberId : 0},
            {"level", level},
            {"exp", st.Int(2)},
            {"maxExp", level * fixture->Rule("cardExpPerLevel", 100)},
            {"isNew", st.Int(3) != 0},
            {"suicidePctg", pctg},
            {"gpSuicidePctg", gpPctg},
            {"boostStatus", card ? card->boostStatus : 0}};
}

// Lists the player's cards that meet a condition, in order of serial. The condition follows
// "userId = ?1" directly, so it has to bring its own AND.
json GameWorld::Impl::CardsJson(const std::string& where, int64_t userId, int64_t value) {
    // `where` is one of the handlers' own conditions on the card and its master row.
    auto st = db->Prepare("SELECT cardSerialNo, cardId FROM card WHERE userId = ?1 " + where +
                          " ORDER BY cardSerialNo");
    st.Bind(1, userId);
    // Bound only when the condition uses it, because a statement without ?2 has no place for the
    // value.
    if (where.find("?2") != std::string::npos) st.Bind(2, value);
    std::vector<int64_t> serials;
    while (st.Step()) serials.push_back(st.Int(0));
    json out = json::array();
    for (int64_t s : serials) out.push_back(CardJson(s));
    return out;
}

// Builds the player's data for a reply, or null for an unknown player, which Handle tests before
// merging. Despite its reading nature it can write, through Hearts.
json GameWorld::Impl::UserData(int64_t userId) {
    auto st = db->Prepare(
        "SELECT playerName, playerRank, playerExp, heartItemCnt, coin, kiramekiPt, iconId, syogoId, "
        "memberId, "
        "cardDeckId, gpCardDeckId, stampDeckId, cyalumeDeckId, ageType, isEndTutorialGacha, mailAddress, "
        "oshiCardSerialNo, homeLockSerialNo FROM player WHERE userId = ?1");
    st.Bind(1, userId);
    if (!st.Step()) return nullptr;
    int remain = 0;
    const int64_t oshi = st.Int(16), home = st.Int(17);
    // maxPlayerExp is the threshold AddPlayerExp works with: rank 3 at 100 per rank shows 300.
    // canRegisterAccount holds as long as no mail address is stored.
    json d = {{"playerName", st.Text(0)},
              {"playerRank", st.Int(1)},
              {"playerExp", st.Int(2)},
              {"maxPlayerExp", st.Int(1) * fixture->Rule("expPerRank", 100)},
              {"heartItemCnt", st.Int(3)},
              {"coin", st.Int(4)},
              {"kiramekiPt", st.Int(5)},
              {"iconId", st.Int(6)},
              {"syogoId", st.Int(7)},
              {"syogoCnt", OwnedCount(userId, Owned::Syogo, static_cast<int>(st.Int(7)))},
              {"memberId", st.Int(8)},
              {"cardDeckId", st.Int(9)},
              {"gpCardDeckId", st.Int(10)},
              {"stampDeckId", st.Int(11)},
              {"cyalumeDeckId", st.Int(12)},
              {"ageType", st.Int(13)},
              {"isEndTutorialGacha", st.Int(14) != 0},
              {"canRegisterAccount", st.Text(15).empty()},
              {"maxFriendCnt", fixture->Rule("maxFriendCnt", 30)},
              {"maxPresentBoxCnt", fixture->Rule("maxPresentBoxCnt", 100)},
              {"userType", 1},
              // The desktop's one advert network.
              {"adType", 1},
              {"needDispBingo", true},
              {"needDispGp", true},
              {"needDispHighLow", true},
              {"needDispRoulette", true},
              {"needDispJigsawPuzzle", true}};
    // The counter holds the moment the effect ends, not its length. Ending at 1000 and read at 940
    // it leaves 60 seconds; a missing counter or a past moment gives 0.
    const int64_t charmUntil =
        db->QueryInt("SELECT value FROM counter WHERE userId = ?1 AND name = 'gpCharmUntil'", {userId})
            .value_or(0);
    d["remainSecGpItem"] = std::max<int64_t>(0, charmUntil - now());
    d["heart"] = Hearts(userId, &remain);
    d["remainSecH"] = remain;
    // Serial 0 means no card was chosen, and the key is then left out altogether.
    if (oshi != 0) d["oshiIdolCard"] = CardJson(oshi);
    if (home != 0) d["oshiIdolCardHome"] = CardJson(home);
    MessageUserData(userId, d);
    return d;
}

// Collects every list the client keeps about the player: items, decks, cards, friends and
// missions. Lists without entries are sent as empty arrays, so the client gets the full set each
// time.
json GameWorld::Impl::UserInfo(int64_t userId) {
    json info = json::object();
    // Ties each kind of item to its field names in the reply. Stamps have no count field, hence
    // the null that is tested below.
    const struct {
        Owned kind;
        const char* list;
        const char* id;
        const char* cnt;
    } owned[] = {
        {Owned::Icon, "userIconList", "iconId", "iconCnt"},
        {Owned::Syogo, "userSyogoList", "syogoId", "achieveCnt"},
        {Owned::Stamp, "userStampList", "stampId", nullptr},
        {Owned::Cyalume, "userCyalumeList", "cyalumeId", "cyalumeCnt"},
        {Owned::CoinUpTicket, "userCoinUpTicketList", "coinUpTicketId", "ticketCnt"},
        {Owned::CardExpUpTicket, "userCardExpUpTicketList", "cardExpUpTicketId", "ticketCnt"},
    };
    for (const auto& o : owned) {
        // Items used up to 0 keep their row but are not listed.
        auto st = db->Prepare(
            "SELECT itemId, cnt, isNew FROM owned WHERE userId = ?1 AND kind = ?2 AND cnt > 0 ORDER BY "
            "itemId");
        st.Bind(1, userId).Bind(2, static_cast<int>(o.kind));
        json list = json::array();
        while (st.Step()) {
            json row = {{o.id, st.Int(0)}, {"isNew", st.Int(2) != 0}};
            if (o.cnt) row[o.cnt] = st.Int(1);
            list.push_back(row);
        }
        info[o.list] = list;
    }
    // The rows hold one slot each and are folded into one object per deck. The map keeps decks in
    // order of id, and each slot becomes a numbered key: slot 2 of a stamp deck is "stampId2".
    for (const auto& [kind, list, id] :
         {std::tuple{DeckKind::Stamp, "userStampDeckList", "deckId"},
          std::tuple{DeckKind::Cyalume, "userCyalumeDeckList", "cyalumeDeckId"}}) {
        const char* slotKey = kind == DeckKind::Stamp ? "stampId" : "cyalumeId";
        auto st = db->Prepare(
            "SELECT deckId, slot, itemId FROM itemDeck WHERE userId = ?1 AND kind = ?2 ORDER BY deckId, "
            "slot");
        st.Bind(1, userId).Bind(2, static_cast<int>(kind));
        std::map<int64_t, json> decks;
        while (st.Step()) {
            json& deck = decks[st.Int(0)];
            deck[id] = st.Int(0);
            deck[slotKey + std::to_string(st.Int(1))] = st.Int(2);
        }
        json array = json::array();
        for (auto& [deckId, deck] : decks) array.push_back(deck);
        info[list] = array;
    }
    {
        // The deck's own fields repeat on each slot row, so writing them again changes nothing.
        // The card serials are collected first and turned into cards once the rows are read.
        auto st = db->Prepare(
            "SELECT cardDeckId, oshiCardSerialNo, slot, cardSerialNo FROM cardDeck WHERE userId = ?1 ORDER "
            "BY cardDeckId, slot");
        st.Bind(1, userId);
        std::map<int64_t, json> decks;
        std::vector<std::tuple<int64_t, int64_t>> slots;
        while (st.Step()) {
            json& deck = decks[st.Int(0)];
            deck["cardDeckId"] = st.Int(0);
            // Ids above the base form a second range of decks, told apart only by their number.
            deck["deckType"] = st.Int(0) > EXTRA_DECK_BASE ? 2 : 1;
            deck["oshiCardSerialNo"] = st.Int(1);
            slots.emplace_back(st.Int(0), st.Int(3));
        }
        // The rows came sorted by slot within a deck, so appending keeps the cards in slot order.
        for (const auto& [deckId, serial] : slots)
            decks[deckId]["userIdolCardList"].push_back(CardJson(serial));
        // The member of each deck's favourite card.
        for (auto& [deckId, deck] : decks)
            deck["memberId"] = CardJson(deck.value("oshiCardSerialNo", int64_t{0})).value("memberId", 0);
        json array = json::array();
        for (auto& [deckId, deck] : decks) array.push_back(deck);
        info["userIdolCardDeckList"] = array;
    }
    {
        auto st = db->Prepare("SELECT DISTINCT cardId FROM card WHERE userId = ?1 ORDER BY cardId");
        st.Bind(1, userId);
        json held = json::array();
        while (st.Step()) held.push_back({{"cardId", st.Int(0)}});
        info["holdCardList"] = held;
    }
    const struct {
        int state;
        const char* list;
    } friends[] = {
        {FRIEND, "userFriendList"}, {PENDING, "friendPendingList"}, {APPLIED, "friendApplicationList"}};
    // Counts whole days since the epoch, so the day turns at midnight UTC: 172799 is day 1 and
    // 172800 is day 2. A heart sent to a friend blocks another until this number changes.
    const int64_t today = now() / 86400;
    for (const auto& f : friends) {
        auto st = db->Prepare(
            "SELECT otherId, heartDay FROM friendship WHERE userId = ?1 AND state = ?2 ORDER BY otherId");
        st.Bind(1, userId).Bind(2, f.state);
        std::vector<std::pair<int64_t, int64_t>> others;
        while (st.Step()) others.emplace_back(st.Int(0), st.Int(1));
        json list = json::array();
        for (const auto& [other, heartDay] : others) {
            json row = Summary(other);
            row["isNew"] = false;
            if (f.state == FRIEND) row["canSendHeart"] = heartDay != today;
            list.push_back(row);
        }
        info[f.list] = list;
    }
    RecordLists(userId, info);
    PresentBadges(userId, info);
    {
        auto st = db->Prepare("SELECT missionId FROM mission WHERE userId = ?1 AND received = 1");
        st.Bind(1, userId);
        std::set<int64_t> received;
        while (st.Step()) received.insert(st.Int(0));
        json missions = json::array(), weekly = json::array();
        // Progress is not stored per mission. Missions with the same clearType share one counter,
        // named "clear" and the type, so type 1 reads "clear1"; with no such counter progress is
        // 0.
        for (const json& m : fixture->Raw("missions")) {
            const int id = m.value("missionId", 0);
            // Progress counts by the kind of deed (1 single matches played, 2 gacha draws).
            const auto progress =
                db->QueryInt("SELECT value FROM counter WHERE userId = ?1 AND name = 'clear' || ?2",
                             {userId, m.value("clearType", 0)});
            const int target = m.value("clearParam1", 1);
            // Capped at the target: 7 matches toward a target of 5 show as 5 of 5.
            const int value = static_cast<int>(std::min<int64_t>(progress.value_or(0), target));
            // Weekly missions (type 2) come anew each week, under a sequence of their own; their receipts
            // are kept under that sequence.
            const bool isWeekly = m.value("missionType", 1) == 2;
            const int64_t seq = WeeklyMissionSeq(id);
            // 0: under way, 1: done and its reward waiting, 2: received.
            const int status = received.contains(isWeekly ? seq : id) ? 2 : value >= target ? 1 : 0;
            json row = {
                {"missionId", id}, {"progressValue", value}, {"targetValue", target}, {"status", status}};
            if (isWeekly) {
                row["missionSeq"] = seq;
                weekly.push_back(row);
            } else {
                missions.push_back(row);
            }
        }
        info["userMissionNormalList"] = missions;
        info["userMissionWeeklyList"] = weekly;
    }
    return info;
}

// The short form of a player as others see them. The id given out is the encryptUserId text, not
// the number; only a player without a row is shown by number, with no other fields.
json GameWorld::Impl::Summary(int64_t userId) {
    auto st = db->Prepare(
        "SELECT playerName, playerRank, memberId, iconId, syogoId, encryptUserId, oshiCardSerialNo "
        "FROM player WHERE userId = ?1");
    st.Bind(1, userId);
    if (!st.Step()) return {{"userId", std::to_string(userId)}};
    const int64_t oshi = st.Int(6);
    json s = {
        {"userId", st.Text(5)},  {"playerName", st.Text(0)}, {"playerRank", st.Int(1)}, {"userType", 1},
        {"memberId", st.Int(2)}, {"iconId", st.Int(3)},      {"syogoId", st.Int(4)},    {"syogoCnt", 1}};
    s["cardId"] = oshi != 0 ? CardJson(oshi).value("cardId", 0) : 0;
    // Replaces the 1 set above by the real count, with 1 as the least even if the title is not in
    // the owned list.
    s["syogoCnt"] = std::max(1, OwnedCount(userId, Owned::Syogo, static_cast<int>(st.Int(4))));
    return s;
}

// Returns null when there is no fixture, the store does not open or the first commit fails, so a
// world that is returned is ready for use.
std::unique_ptr<GameWorld> GameWorld::Open(Options options) {
    if (!options.fixture) return nullptr;
    auto store = WorldStore::Open(options.databaseFile);
    if (!store) return nullptr;
    std::unique_ptr<GameWorld> world(new GameWorld());
    world->impl_ = std::make_unique<Impl>();
    Impl& d = *world->impl_;
    d.fixture = std::move(options.fixture);
    d.matchHost = std::move(options.matchHost);
    d.matchPort = options.matchPort;
    d.oldMaidOnline = options.oldMaidOnline;
    d.onOnlineEntry = std::move(options.onOnlineEntry);
    d.db = std::move(store);
    // Times are whole seconds since the epoch. A clock passed in the options replaces the
    // system's, which lets a caller move through heart recovery and day changes without waiting.
    d.now = options.clock ? std::move(options.clock) : [] {
        return static_cast<int64_t>(std::chrono::duration_cast<std::chrono::seconds>(
                                        std::chrono::system_clock::now().time_since_epoch())
                                        .count());
    };
    // The seed comes from the rules, so the generator starts from the same state at each opening
    // with the same fixture.
    d.random.seed(static_cast<uint64_t>(d.fixture->Rule("gachaSeed", 52)));
    {
        // Comes last because both calls work on the fields filled in above; they are stored
        // together or the opening fails.
        WorldStore::Transaction tx = d.db->Begin();
        d.EnsureStandinPlayers();
        d.EnsureMemberMessages();
        if (!tx.Commit()) return nullptr;
    }
    return world;
}

// Defined here, where Impl is a complete type, as the unique_ptr to it requires.
GameWorld::~GameWorld() = default;

// The handlers keep a pointer to this world, so it must outlive the server's use of them. Handle
// takes no lock itself and relies on the server running one handler at a time.
void GameWorld::Attach(GameServer& server) {
    for (const std::string& command : Commands()) {
        server.On(command,
                  [this, command](const nlohmann::json& request) { return Handle(command, request); });
    }
}

nlohmann::json GameWorld::Handle(const std::string& command, const nlohmann::json& request) {
    return impl_->Handle(command, request);
}

std::vector<std::string> GameWorld::Commands() {
    std::vector<std::string> names;
    for (const auto& [name, command] : Impl::Table()) names.push_back(name);
    return names;
}

// Not const, so that a URL row can still be replaced after the world is open.
Fixture& GameWorld::Master() {
    return *impl_->fixture;
}

}  // namespace standin
