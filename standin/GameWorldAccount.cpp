// The login road and the account commands of the local world.
#include <openssl/evp.h>

#include "standin/GameWorldImpl.h"
#include "standin/TextCipher.h"

namespace standin {
namespace {

// The LINE and Apple handlers refuse with this number. It equals NOT_ENOUGH_TOPAZ in
// GameWorld::ResultCode but is a separate constant, so changing one leaves the other as it was.
constexpr int UNAVAILABLE = 1106;

// A player name: 1 to 12 characters of UTF-8 text without control characters.
void CheckName(const std::string& name) {
    // Length is counted in characters, not bytes: a UTF-8 continuation byte has the top bits 10
    // and is skipped. "あい" is six bytes but counts as 2, so twelve kana pass although they take 36
    // bytes.
    size_t chars = 0;
    for (unsigned char c : name) {
        if (c < 0x20 || c == 0x7f) throw Refusal{GameWorld::BAD_REQUEST, "playerName"};
        if ((c & 0xc0) != 0x80) ++chars;
    }
    if (chars == 0 || chars > 12) throw Refusal{GameWorld::BAD_REQUEST, "名前は1文字から12文字です。"};
}

// Secrets are kept as digests only.
std::string Digest(const std::string& text) {
    // registerAccount stores this digest and transferGameData compares against it, so both must go
    // through the same function. A change of hash or encoding would stop accounts already
    // registered from matching.
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    EVP_Digest(text.data(), text.size(), digest, &size, EVP_sha256(), nullptr);
    return Base64Encode(std::string(reinterpret_cast<const char*>(digest), size));
}

}  // namespace

int64_t GameWorld::Impl::CreatePlayer(const std::string& deviceKey, const std::string& name, bool standin) {
    // In an empty table MAX is NULL, so COALESCE gives 100000 and the first player becomes 100001,
    // the same number value_or falls back to.
    const int64_t userId =
        db->QueryInt("SELECT COALESCE(MAX(userId), 100000) + 1 FROM player").value_or(100001);
    // The public id other players search by: nine digits, unique.
    std::string publicId;
    // The remainder lies between 0 and 899999999, so the sum runs from 100000000 to 999999999 and
    // has nine digits without padding. The draw repeats while a player already holds the id.
    do {
        publicId = std::to_string(100000000 + static_cast<int64_t>(random() % 900000000));
    } while (db->Prepare("SELECT 1 FROM player WHERE encryptUserId = ?1").Bind(1, publicId).Step());
    auto st = db->Prepare(
        "INSERT INTO player (userId, encryptUserId, deviceKey, playerName, isStandin, heart, heartAt, "
        "heartItemCnt, "
        "coin, kiramekiPt, iconId, syogoId) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12)");
    const json& start = fixture->Raw("startItems");
    // A missing list falls back to id 0. A list that is present must have at least one entry,
    // because at(0) throws on an empty array.
    const int firstIcon = start.value("icons", json::array({0})).at(0),
              firstTitle = start.value("titles", json::array({0})).at(0);
    st.Bind(1, userId).Bind(2, publicId).Bind(3, deviceKey).Bind(4, name).Bind(5, standin ? 1 : 0);
    st.Bind(6, fixture->Rule("startHeart", 5)).Bind(7, now()).Bind(8, fixture->Rule("startHeartItem", 0));
    st.Bind(9, fixture->Rule("startCoin", 0))
        .Bind(10, fixture->Rule("startKiramekiPt", 0))
        .Bind(11, firstIcon);
    st.Bind(12, firstTitle);
    st.Step();
    // Without this check the items and cards below would be given to a userId that has no player
    // row.
    if (!st.Ok()) throw Refusal{BAD_REQUEST, "the player could not be stored"};

    if (!standin) SeedFriends(userId);
    // Icons, titles and stamps are plain ids given once each. The cyalume and ticket lists hold
    // pairs instead, whose second element takes the place of the fixed 1.
    for (const json& id : start.value("icons", json::array())) GiveOwned(userId, Owned::Icon, id, 1);
    for (const json& id : start.value("titles", json::array())) GiveOwned(userId, Owned::Syogo, id, 1);
    for (const json& id : start.value("stamps", json::array())) GiveOwned(userId, Owned::Stamp, id, 1);
    for (const json& pair : start.value("cyalumes", json::array()))
        GiveOwned(userId, Owned::Cyalume, pair.at(0), pair.at(1));
    for (const json& pair : start.value("coinUpTickets", json::array()))
        GiveOwned(userId, Owned::CoinUpTicket, pair.at(0), pair.at(1));
    for (const json& pair : start.value("cardExpUpTickets", json::array()))
        GiveOwned(userId, Owned::CardExpUpTicket, pair.at(0), pair.at(1));
    // Collects the serial numbers GiveCard returns, in the order of StartCards. Decks and the
    // favourite refer to a card by this serial, not by its cardId.
    std::vector<int64_t> cards;
    for (int cardId : fixture->StartCards()) cards.push_back(GiveCard(userId, cardId));
    // Three card decks; the first holds the first card in its lowest slot and has it as favourite.
    for (int deck = 1; deck <= 3; ++deck) {
        // Empty slots get a row too, with serial 0, so each deck has its five rows, slots 0 to 4,
        // from the start.
        for (int slot = 0; slot < 5; ++slot) {
            const int64_t serial = deck == 1 && slot == 0 && !cards.empty() ? cards[0] : 0;
            db->Run(
                "INSERT INTO cardDeck (userId, cardDeckId, oshiCardSerialNo, slot, cardSerialNo) VALUES (?1, "
                "?2, ?3, ?4, ?5)",
                {userId, deck, deck == 1 && !cards.empty() ? cards[0] : 0, slot, serial});
        }
    }
    EnsureExtraDecks(userId);
    const json stamps = start.value("stamps", json::array());
    // Item deck slots count from 1, card deck slots from 0. With two starting stamps, slots 1 and
    // 2 hold them and 3 to 5 hold 0; a sixth stamp would be owned but not placed. The cyalume deck
    // shares the table under its own kind and starts empty even when cyalumes were given.
    for (int slot = 1; slot <= 5; ++slot) {
        const int stamp = slot <= static_cast<int>(stamps.size()) ? stamps.at(slot - 1).get<int>() : 0;
        db->Run("INSERT INTO itemDeck (userId, kind, deckId, slot, itemId) VALUES (?1, ?2, 1, ?3, ?4)",
                {userId, static_cast<int>(DeckKind::Stamp), slot, stamp});
        db->Run("INSERT INTO itemDeck (userId, kind, deckId, slot, itemId) VALUES (?1, ?2, 1, ?3, 0)",
                {userId, static_cast<int>(DeckKind::Cyalume), slot});
    }
    // Must follow the card loop, since the serial does not exist when the player row is inserted.
    if (!cards.empty())
        db->Run("UPDATE player SET oshiCardSerialNo = ?2 WHERE userId = ?1", {userId, cards[0]});
    return userId;
}

// Adds two more empty decks, numbered just above EXTRA_DECK_BASE. It runs for new players and
// again at each login, so it has to be repeatable: OR IGNORE leaves a row whose key already exists
// as the player last set it.
void GameWorld::Impl::EnsureExtraDecks(int64_t userId) {
    for (int deck = EXTRA_DECK_BASE + 1; deck <= EXTRA_DECK_BASE + 2; ++deck) {
        for (int slot = 0; slot < 5; ++slot) {
            db->Run(
                "INSERT OR IGNORE INTO cardDeck (userId, cardDeckId, oshiCardSerialNo, slot, cardSerialNo) "
                "VALUES (?1, ?2, 0, ?3, 0)",
                {userId, deck, slot});
        }
    }
}

void GameWorld::Impl::EnsureStandinPlayers() {
    if (db->QueryInt("SELECT COUNT(*) FROM player WHERE isStandin = 1").value_or(0) > 0) return;
    int n = 0;
    for (const json& p : fixture->Raw("standinPlayers")) {
        // n rises before use, so the keys run "standin-1", "standin-2" and so on. The lookups in
        // createUser and transferGameData ask for isStandin = 0 and pass these players over.
        const int64_t userId = CreatePlayer("standin-" + std::to_string(++n), p.at("playerName"), true);
        // Replaces the starting icon CreatePlayer has just set; an entry without an iconId ends up
        // with 0.
        db->Run("UPDATE player SET memberId = ?2, iconId = ?3, playerRank = ?4 WHERE userId = ?1",
                {userId, p.value("memberId", 0), p.value("iconId", 0), p.value("playerRank", 1)});
        db->Run(
            "INSERT INTO record (userId, gameType, playCnt, rank1, rankingPoint) VALUES (?1, 1, ?2, ?3, ?4)",
            {userId, 10 * n, 3 * n, 1000 * n});
    }
}

// The first step for a new device: createUser and transferGameData refuse a key that has no row in
// the device table.
json GameWorld::Impl::createDeviceKey(Call& call) {
    const std::string client = call.req.Text("clientDeviceKey");
    const std::string deviceKey = RandomText(32);
    if (deviceKey.empty()) throw Refusal{BAD_REQUEST, "no random source"};
    auto st = db->Prepare("INSERT INTO device (deviceKey, clientDeviceKey) VALUES (?1, ?2)");
    st.Bind(1, deviceKey).Bind(2, client).Step();
    return {{"deviceKey", deviceKey}};
}

json GameWorld::Impl::createUser(Call& call) {
    const std::string deviceKey = call.req.Text("deviceKey");
    const std::string name = call.req.Text("playerName");
    // Read only so that a request without it is refused; the value is not kept. Other handlers
    // here read unused keys for the same reason.
    call.req.Text("deviceName");
    CheckName(name);
    if (!db->Prepare("SELECT 1 FROM device WHERE deviceKey = ?1").Bind(1, deviceKey).Step())
        throw Refusal{INVALID_LOGIN, ""};
    // A device makes its player once; asked again (a reply that was lost), it answers the same player.
    auto existing = db->Prepare("SELECT userId FROM player WHERE deviceKey = ?1 AND isStandin = 0");
    existing.Bind(1, deviceKey);
    const bool found = existing.Step();
    // For a device that already has a player, the name in the request is checked but not stored;
    // changeName is the way to alter it.
    const int64_t userId = found ? existing.Int(0) : CreatePlayer(deviceKey, name, false);
    // A lookup that fails looks the same as one that finds nothing, so CreatePlayer may already
    // have run by now. Refusing here makes the whole command fail, which drops that player again.
    if (!existing.Ok()) throw Refusal{BAD_REQUEST, ""};
    // Tied to found, so that a repeated request does not bring the welcome presents a second time.
    if (!found) WelcomePresents(userId);
    return {{"userId", userId},
            {"encryptUserId", TextColumn(userId, "encryptUserId")},
            {"contractVerId", fixture->Rule("contractVerId", 1)},
            {"privacyPolicyVerId", fixture->Rule("privacyPolicyVerId", 1)}};
}

// Finds the user through Authenticate itself and hands out the token the later commands carry. Its
// masterGroupIdList tells the client which groups to ask getMasterData for.
json GameWorld::Impl::login(Call& call) {
    const int64_t userId = Authenticate(call.req, false);
    call.req.Text("clientDeviceKey");
    call.req.Int("contractVerId");
    call.req.Int("privacyPolicyVerId");
    // Players made before the extra decks existed get theirs.
    EnsureExtraDecks(userId);
    const std::string token = RandomText(32);
    if (token.empty()) throw Refusal{BAD_REQUEST, "no random source"};
    // A player has one token column, so each login replaces the previous token and ends the
    // session that used it.
    auto st = db->Prepare("UPDATE player SET token = ?2 WHERE userId = ?1");
    st.Bind(1, userId).Bind(2, token).Step();
    // The first login of a day brings the day's login bonuses to the present box.
    const int64_t today = now() / 86400;
    bool dispNotices = false;
    json bonus = json::object();
    // Compares for inequality, so a clock that was set back also counts as a new day. The day is
    // stored along with the bonus, which keeps a second login on the same day from earning it
    // again.
    if (Column(userId, "lastLoginDay") != today) {
        db->Run("UPDATE player SET lastLoginDay = ?2 WHERE userId = ?1", {userId, today});
        bonus = DailyLoginBonus(userId);
        // The news and the event notices open by themselves at the first login of a day.
        dispNotices = true;
    }
    std::map<std::string, int> client;
    if (call.req.Has("masterVerList")) {
        for (const json& entry : call.req.Array("masterVerList"))
            client[entry.at("tableName").get<std::string>()] = entry.at("version").get<int>();
    }
    json groups = json::array();
    for (const auto& [group, names] : fixture->Groups()) {
        for (const std::string& name : names) {
            // A table the client did not report reads as version 0 here. Any difference counts,
            // also a client version above the fixture's, and one differing table is enough: the
            // group is listed once and the rest of its tables are skipped.
            if (client[name] != fixture->Version(name)) {
                groups.push_back({{"groupId", group}});
                break;
            }
        }
    }
    // The handlers that skip Authenticate take the player from call.userId; login has to fill it
    // in itself.
    call.userId = userId;
    json reply = {{"token", token}, {"masterGroupIdList", groups}, {"needDistEventReward", false}};
    if (dispNotices) reply["userData"] = {{"needDispNotice", true}, {"needDispEventNotice", true}};
    // Merges top-level keys only: a key that bonus shares with reply replaces the whole value,
    // userData included.
    reply.update(bonus);
    return reply;
}

json GameWorld::Impl::getMasterData(Call& call) {
    const int group = call.req.Int("groupId");
    const std::string names = call.req.Text("tableNames");
    const auto found = fixture->Groups().find(group);
    if (found == fixture->Groups().end()) throw Refusal{NOT_FOUND, "マスターデータがありません。"};
    std::set<std::string> wanted;
    // For "all" the set stays empty, which the loop over the group reads as no filter.
    if (names != "all") {
        size_t start = 0;
        while (start <= names.size()) {
            // min turns the npos of the last name into the end of the text. For "a|b" the passes
            // cut out "a" at 0 and "b" at 2, then start becomes 4, past the size of 3, and the
            // loop ends.
            const size_t end = std::min(names.find('|', start), names.size());
            wanted.insert(names.substr(start, end - start));
            start = end + 1;
        }
    }
    std::map<std::string, int> versions;
    if (call.req.Has("masterVerList")) {
        for (const json& entry : call.req.Array("masterVerList"))
            versions[entry.at("tableName").get<std::string>()] = entry.at("version").get<int>();
    }
    json info = json::object();
    for (const std::string& name : found->second) {
        // Names are only looked for inside the requested group; a wanted table of another group is
        // left out without an error.
        if (!wanted.empty() && !wanted.contains(name)) continue;
        info[name] = fixture->Tables().at(name);
        // Only a table that is really sent gets the fixture's version. One that was filtered out
        // keeps the client's old number, so the next login still lists its group.
        versions[name] = fixture->Version(name);
    }
    // Tables outside the group keep the version the client holds, so a group fetched alone never marks
    // another as current.
    json list = json::array();
    // Lists every table of the fixture, with 0 for those the client did not name and did not
    // receive now.
    for (const auto& [name, table] : fixture->Tables())
        list.push_back({{"tableName", name}, {"version", versions[name]}});
    return {{"masterDataInfo", info}, {"masterVerList", list}};
}

// login always answers needDistEventReward with false, so there is nothing to hand out here.
json GameWorld::Impl::distEventReward(Call&) {
    return json::object();
}

json GameWorld::Impl::selectOshiMember(Call& call) {
    const int memberId = call.req.Int("memberId");
    bool known = false;
    for (const json& m : fixture->Raw("members")) known = known || m.value("memberId", 0) == memberId;
    if (!known) throw Refusal{NOT_FOUND, "メンバーが見つかりません。"};
    db->Run("UPDATE player SET memberId = ?2 WHERE userId = ?1", {call.userId, memberId});
    // The favourite card becomes the player's first card of that member, when there is one.
    auto st = db->Prepare("SELECT cardSerialNo, cardId FROM card WHERE userId = ?1 ORDER BY cardSerialNo");
    st.Bind(1, call.userId);
    // Rows come in order of serial number, so the lowest serial of that member wins. If the player
    // has no such card, the favourite stays what it was, even though the member has changed.
    while (st.Step()) {
        // FindCard gives null for a cardId the fixture does not know; such a card is passed over.
        const Fixture::Card* card = fixture->FindCard(static_cast<int>(st.Int(1)));
        if (card && card->memberId == memberId) {
            db->Run("UPDATE player SET oshiCardSerialNo = ?2 WHERE userId = ?1", {call.userId, st.Int(0)});
            break;
        }
    }
    return json::object();
}

json GameWorld::Impl::timeProc(Call&) {
    return json::object();
}

json GameWorld::Impl::transferGameData(Call& call) {
    const std::string deviceKey = call.req.Text("deviceKey");
    call.req.Text("deviceName");
    const std::string mail = call.req.Text("mailAddress"), password = call.req.Text("password");
    // The new device needs its own key from createDeviceKey before it can take over an account.
    if (!db->Prepare("SELECT 1 FROM device WHERE deviceKey = ?1").Bind(1, deviceKey).Step())
        throw Refusal{INVALID_LOGIN, ""};
    auto st = db->Prepare(
        "SELECT userId, encryptUserId, memberId FROM player WHERE mailAddress = ?1 AND passwordHash = ?2 "
        "AND mailAddress <> '' AND isStandin = 0");
    st.Bind(1, mail).Bind(2, Digest(password));
    if (!st.Step()) throw Refusal{NOT_FOUND, "メールアドレスかパスワードが違います。"};
    const int64_t userId = st.Int(0);
    // The account moves to this device; the old device's login ends.
    auto move = db->Prepare("UPDATE player SET deviceKey = ?2, token = '' WHERE userId = ?1");
    // The reply below still reads its columns from the current row of st, so st must not be
    // stepped again before then.
    move.Bind(1, userId).Bind(2, deviceKey).Step();
    return {{"contractVerId", fixture->Rule("contractVerId", 1)},
            {"privacyPolicyVerId", fixture->Rule("privacyPolicyVerId", 1)},
            {"encryptUserId", st.Text(1)},
            {"userId", userId},
            {"memberId", st.Int(2)}};
}

json GameWorld::Impl::transferGameDataByLine(Call& call) {
    // Reading the key first keeps the two refusals apart: a malformed request fails here, a
    // well-formed one gets UNAVAILABLE.
    call.req.Text("accessToken");
    throw Refusal{UNAVAILABLE, "ローカルの世界ではLINE連携は使えません。"};
}

json GameWorld::Impl::transferGameDataByApple(Call& call) {
    call.req.Text("appleResponse");
    throw Refusal{UNAVAILABLE, "ローカルの世界ではApple連携は使えません。"};
}

json GameWorld::Impl::registerAccount(Call& call) {
    const std::string mail = call.req.Text("mailAddress"), answer = call.req.Text("answer");
    const int question = call.req.Int("questionId");
    bool known = false;
    // The question only has to be one the fixture lists. Its id is not stored, so a later transfer
    // asks for the mail address and the answer alone.
    for (const json& q : fixture->Raw("secretQuestions"))
        known = known || q.value("questionId", 0) == question;
    if (!known || mail.find('@') == std::string::npos || answer.empty()) throw Refusal{BAD_REQUEST, ""};
    // Leaves out the player's own row, so registering again with the same address is allowed and
    // simply replaces the answer.
    auto taken = db->Prepare("SELECT 1 FROM player WHERE mailAddress = ?1 AND userId <> ?2");
    if (taken.Bind(1, mail).Bind(2, call.userId).Step())
        throw Refusal{NOT_FOUND, "このメールアドレスは使われています。"};
    // The answer to the secret question is the password of a later transfer.
    auto st = db->Prepare("UPDATE player SET mailAddress = ?2, passwordHash = ?3 WHERE userId = ?1");
    st.Bind(1, call.userId).Bind(2, mail).Bind(3, Digest(answer)).Step();
    return json::object();
}

json GameWorld::Impl::registerLineAccount(Call& call) {
    call.req.Text("accessToken");
    throw Refusal{UNAVAILABLE, "ローカルの世界ではLINE連携は使えません。"};
}

// Registration with LINE is always refused, so there is no link to remove; the request is only
// authenticated.
json GameWorld::Impl::cancelLineAccount(Call& call) {
    Authenticate(call.req, false);
    return json::object();
}

json GameWorld::Impl::registerAppleAccount(Call& call) {
    call.req.Text("appleResponse");
    call.req.Bool("isForceRegist");
    throw Refusal{UNAVAILABLE, "ローカルの世界ではApple連携は使えません。"};
}

json GameWorld::Impl::cancelAppleAccount(Call&) {
    return json::object();
}

json GameWorld::Impl::clearAccount(Call& call) {
    const int64_t userId = Authenticate(call.req, false);
    // Each statement takes the user as its single parameter ?1. A new table with rows per player
    // needs its own line here, or those rows outlive the account. Friendships go in both
    // directions, so no other player keeps a friend who is gone. The device row stays, so
    // createUser can make a fresh player with the same key.
    for (const char* sql : {"DELETE FROM player WHERE userId = ?1", "DELETE FROM owned WHERE userId = ?1",
                            "DELETE FROM itemDeck WHERE userId = ?1", "DELETE FROM card WHERE userId = ?1",
                            "DELETE FROM cardDeck WHERE userId = ?1", "DELETE FROM game WHERE userId = ?1",
                            "DELETE FROM record WHERE userId = ?1", "DELETE FROM present WHERE userId = ?1",
                            "DELETE FROM mission WHERE userId = ?1", "DELETE FROM counter WHERE userId = ?1",
                            "DELETE FROM message WHERE userId = ?1",
                            "DELETE FROM friendship WHERE userId = ?1 OR otherId = ?1"}) {
        db->Run(sql, {userId});
    }
    return json::object();
}

// Sets no condition on when a name may change; the name itself is checked in changeName.
json GameWorld::Impl::checkChangeName(Call& call) {
    Authenticate(call.req, false);
    return json::object();
}

json GameWorld::Impl::changeName(Call& call) {
    const std::string name = call.req.Text("playerName");
    // Applies the same limits as createUser, before anything is written.
    CheckName(name);
    db->Prepare("UPDATE player SET playerName = ?2 WHERE userId = ?1")
        .Bind(1, call.userId)
        .Bind(2, name)
        .Step();
    return json::object();
}

json GameWorld::Impl::updatePushKey(Call& call) {
    call.req.Text("pushKey");
    return json::object();
}

json GameWorld::Impl::noticeAttStatus(Call& call) {
    call.req.Int("status");
    return json::object();
}

json GameWorld::Impl::registerAge(Call& call) {
    const int age = call.req.Int("ageType");
    // Accepts 1, 2 and 3; 0 or 4 is refused and the stored value stays.
    if (age < 1 || age > 3) throw Refusal{BAD_REQUEST, "ageType"};
    db->Run("UPDATE player SET ageType = ?2 WHERE userId = ?1", {call.userId, age});
    return json::object();
}

json GameWorld::Impl::registerReview(Call& call) {
    call.req.Bool("isReviewed");
    return json::object();
}

}  // namespace standin
