// Friends, the member message board and rankings of the local world. Other players are the stand-in
// accounts of the fixture (they accept a friend request at once) and every player of this world.
#include "standin/GameWorldImpl.h"

namespace standin {
namespace {

constexpr int ALREADY = 1107;

// The user id of the player a request names by public id, never the asking player.
int64_t Target(GameWorld::Impl& w, const GameWorld::Impl::Call& call) {
    const std::string id = call.req.Text("targetUserId");
    auto st = w.db->Prepare("SELECT userId FROM player WHERE encryptUserId = ?1");
    st.Bind(1, id);
    if (!st.Step() || st.Int(0) == call.userId)
        throw Refusal{GameWorld::NOT_FOUND, "プレイヤーが見つかりません。"};
    return st.Int(0);
}

int State(GameWorld::Impl& w, int64_t userId, int64_t otherId) {
    return static_cast<int>(
        w.db->QueryInt("SELECT state FROM friendship WHERE userId = ?1 AND otherId = ?2", {userId, otherId})
            .value_or(0));
}

void SetPair(GameWorld::Impl& w, int64_t a, int64_t b, int stateOfA, int stateOfB) {
    const char* sql =
        "INSERT INTO friendship (userId, otherId, state) VALUES (?1, ?2, ?3) ON CONFLICT DO UPDATE SET state "
        "= ?3";
    w.db->Run(sql, {a, b, stateOfA});
    w.db->Run(sql, {b, a, stateOfB});
}

void DropPair(GameWorld::Impl& w, int64_t a, int64_t b) {
    w.db->Run("DELETE FROM friendship WHERE (userId = ?1 AND otherId = ?2) OR (userId = ?2 AND otherId = ?1)",
              {a, b});
}

void Require(bool ok, const char* message) {
    if (!ok) throw Refusal{GameWorld::NOT_FOUND, message};
}

}  // namespace

// A new player starts with acquaintances among the stand-in accounts, so that every friend page shows
// someone: the first two are friends, the third has asked this player, the fourth has been asked.
void GameWorld::Impl::SeedFriends(int64_t userId) {
    auto st = db->Prepare("SELECT userId FROM player WHERE isStandin = 1 ORDER BY userId LIMIT 4");
    std::vector<int64_t> standins;
    while (st.Step()) standins.push_back(st.Int(0));
    const int mine[] = {FRIEND, FRIEND, PENDING, APPLIED}, theirs[] = {FRIEND, FRIEND, APPLIED, PENDING};
    for (size_t i = 0; i < standins.size(); ++i) SetPair(*this, userId, standins[i], mine[i], theirs[i]);
}

json GameWorld::Impl::getFriendInfo(Call& call) {
    const int type = call.req.Int("type");
    if (type < 1 || type > 4) throw Refusal{BAD_REQUEST, "type"};
    if (type != 4) return json::object();
    // Proposed players: those of this world who are not yet friends or asked.
    auto st = db->Prepare(
        "SELECT userId FROM player WHERE userId <> ?1 AND userId NOT IN "
        "(SELECT otherId FROM friendship WHERE userId = ?1) ORDER BY isStandin DESC, userId LIMIT 10");
    st.Bind(1, call.userId);
    std::vector<int64_t> ids;
    while (st.Step()) ids.push_back(st.Int(0));
    json list = json::array();
    for (int64_t id : ids) list.push_back(Summary(id));
    return {{"userInfo", {{"recommendedFriendList", list}}}};
}

json GameWorld::Impl::searchFriend(Call& call) {
    const std::string id = call.req.Text("targetUserId");
    auto st = db->Prepare("SELECT userId FROM player WHERE encryptUserId = ?1 AND userId <> ?2");
    st.Bind(1, id).Bind(2, call.userId);
    if (!st.Step()) return {{"isSuccessSearch", false}};
    json result = Summary(st.Int(0));
    result["status"] = State(*this, call.userId, st.Int(0));
    return {{"isSuccessSearch", true}, {"searchResult", result}};
}

json GameWorld::Impl::applyFriend(Call& call) {
    const int64_t other = Target(*this, call);
    if (State(*this, call.userId, other) != 0) throw Refusal{ALREADY, "すでに申請済みかフレンドです。"};
    const bool standin = Column(other, "isStandin") != 0;
    // A stand-in account says yes at once.
    SetPair(*this, call.userId, other, standin ? FRIEND : APPLIED, standin ? FRIEND : PENDING);
    return json::object();
}

json GameWorld::Impl::replyFriend(Call& call) {
    const int64_t other = Target(*this, call);
    const bool accept = call.req.Bool("isAccept");
    Require(State(*this, call.userId, other) == PENDING, "フレンド申請が見つかりません。");
    if (accept)
        SetPair(*this, call.userId, other, FRIEND, FRIEND);
    else
        DropPair(*this, call.userId, other);
    return json::object();
}

json GameWorld::Impl::breakFriend(Call& call) {
    const int64_t other = Target(*this, call);
    Require(State(*this, call.userId, other) == FRIEND, "フレンドではありません。");
    DropPair(*this, call.userId, other);
    return json::object();
}

json GameWorld::Impl::cancelApplyFriend(Call& call) {
    const int64_t other = Target(*this, call);
    Require(State(*this, call.userId, other) == APPLIED, "フレンド申請が見つかりません。");
    DropPair(*this, call.userId, other);
    return json::object();
}

json GameWorld::Impl::checkSendFriendHeart(Call& call) {
    const int64_t other = Target(*this, call);
    Require(State(*this, call.userId, other) == FRIEND, "フレンドではありません。");
    const auto day = db->QueryInt("SELECT heartDay FROM friendship WHERE userId = ?1 AND otherId = ?2",
                                  {call.userId, other});
    if (day.value_or(0) == now() / 86400) throw Refusal{ALREADY, "今日はもうハートを送りました。"};
    return json::object();
}

json GameWorld::Impl::sendFriendHeart(Call& call) {
    checkSendFriendHeart(call);
    const int64_t other = Target(*this, call);
    call.req.Int("type");
    db->Run("UPDATE friendship SET heartDay = ?3 WHERE userId = ?1 AND otherId = ?2",
            {call.userId, other, now() / 86400});
    Present(other, 2, 10, 0, 1, TextColumn(call.userId, "playerName") + "さんからのハート");
    return json::object();
}

json GameWorld::Impl::createSnsInviteUrl(Call& call) {
    return {
        {"urlMessage", "ローカルの世界で一緒に遊ぼう！ 招待ID: " + TextColumn(call.userId, "encryptUserId")}};
}

json GameWorld::Impl::getSnsFriendInviteInfo(Call& call) {
    const std::string inviter = call.req.Text("inviteUserId");
    call.req.Text("inviteTransactionId");
    auto st = db->Prepare("SELECT userId FROM player WHERE encryptUserId = ?1 AND userId <> ?2");
    st.Bind(1, inviter).Bind(2, call.userId);
    if (!st.Step()) return {{"inviteFriendMsg", "招待したプレイヤーが見つかりません。"}};
    return {{"inviteFriend", Summary(st.Int(0))}, {"inviteFriendMsg", ""}};
}

// A member's own messages are kept under the negative of the member's id, so that they never mix with
// a player's; each member's first message comes from the fixture.
void GameWorld::Impl::EnsureMemberMessages() {
    for (const json& m : fixture->Raw("idolMessages")) {
        const int64_t author = -m.value("memberId", 0);
        if (db->QueryInt("SELECT 1 FROM message WHERE userId = ?1", {author}).has_value()) continue;
        std::string ids;
        for (const json& id : m.value("wordIds", json::array()))
            ids += (ids.empty() ? "" : "|") + std::to_string(id.get<int>());
        auto st = db->Prepare("INSERT INTO message (userId, wordIds) VALUES (?1, ?2)");
        st.Bind(1, author).Bind(2, ids).Step();
    }
}

// The newest message of the player's favourite member, and whether the player may still like it.
void GameWorld::Impl::MessageUserData(int64_t userId, json& d) {
    const int64_t memberId = d.value("memberId", 0);
    auto st = db->Prepare(
        "SELECT messageId, wordIds, goodCnt FROM message WHERE userId = ?1 ORDER BY messageId DESC LIMIT 1");
    st.Bind(1, -memberId);
    if (memberId <= 0 || !st.Step()) return;
    const int64_t messageId = st.Int(0);
    // The words in the order of their ids, "12|7|30".
    std::string text, ids = st.Text(1) + "|";
    for (size_t at = ids.find('|'); at != std::string::npos; at = ids.find('|')) {
        const std::string id = ids.substr(0, at);
        ids.erase(0, at + 1);
        for (const json& w : fixture->Raw("messageWords")) {
            if (std::to_string(w.value("wordId", 0)) == id) text += w.value("word", "");
        }
    }
    std::string postDt;
    for (const json& m : fixture->Raw("idolMessages")) {
        if (m.value("memberId", 0) == memberId) postDt = m.value("postDt", "");
    }
    d["oshiIdolMessage"] = {
        {"messageId", messageId}, {"message", text}, {"postDt", postDt}, {"goodCnt", st.Int(2)}};
    d["isCanReviewIdolMsg"] =
        !db->QueryInt("SELECT 1 FROM counter WHERE userId = ?1 AND name = 'like' || ?2", {userId, messageId})
             .has_value();
}

json GameWorld::Impl::postMessage(Call& call) {
    const auto words = call.req.Numbers("wordIds");
    if (words.empty()) throw Refusal{BAD_REQUEST, "wordIds"};
    for (int64_t id : words) {
        bool known = false;
        for (const json& w : fixture->Raw("messageWords")) known = known || w.value("wordId", 0) == id;
        if (!known) throw Refusal{BAD_REQUEST, "wordIds"};
    }
    auto st = db->Prepare("INSERT INTO message (userId, wordIds) VALUES (?1, ?2)");
    st.Bind(1, call.userId).Bind(2, call.req.Text("wordIds")).Step();
    return json::object();
}

json GameWorld::Impl::reviewMessage(Call& call) {
    const int id = call.req.Int("messageId");
    Require(db->QueryInt("SELECT 1 FROM message WHERE messageId = ?1", {id}).has_value(),
            "メッセージが見つかりません。");
    // One like per player and message.
    if (db->QueryInt("SELECT 1 FROM counter WHERE userId = ?1 AND name = 'like' || ?2", {call.userId, id}))
        throw Refusal{ALREADY, "このメッセージにはもういいねしました。"};
    db->Run("INSERT INTO counter (userId, name, value) VALUES (?1, 'like' || ?2, 1)", {call.userId, id});
    db->Run("UPDATE message SET goodCnt = goodCnt + 1 WHERE messageId = ?1", {id});
    return json::object();
}

// The rankings of the local world, from the single-match ranking points of its players: the players'
// ranking (the current one and, with the same standings, the past one), the members' ranking (the
// points of the players whose favourite each member is) and, from a member of it, the ranking of that
// member's players.
json GameWorld::Impl::getGameRanking(Call& call) {
    const int type = call.req.Int("rankingType");
    const int memberId = call.req.Int("memberId");
    // Every player with the points, best first; for a member's ranking only that member's players.
    auto st = db->Prepare(
        "SELECT p.userId, p.memberId, COALESCE(r.rankingPoint, 0) AS point FROM player p "
        "LEFT JOIN record r ON r.userId = p.userId AND r.gameType = 1 "
        "WHERE ?1 = 0 OR p.memberId = ?1 ORDER BY point DESC, p.userId LIMIT 100");
    st.Bind(1, type == 210 || type == 211 ? memberId : 0);
    struct Standing {
        int64_t userId, memberId, point;
    };
    std::vector<Standing> rows;
    while (st.Step()) rows.push_back({st.Int(0), st.Int(1), st.Int(2)});
    json top = json::array(), around = json::array();
    size_t own = rows.size();
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].userId == call.userId) own = i;
    }
    for (size_t i = 0; i < rows.size(); ++i) {
        const json s = Summary(rows[i].userId);
        json entry = {{"ranking", i + 1},
                      {"userId", rows[i].userId},
                      {"playerName", s.value("playerName", "")},
                      {"userType", s.value("userType", 1)},
                      {"iconId", s.value("iconId", 0)},
                      {"syogoId", s.value("syogoId", 0)},
                      {"syogoCnt", s.value("syogoCnt", 1)},
                      {"memberId", rows[i].memberId},
                      {"point", rows[i].point}};
        // The page around the player: five places either side.
        if (own < rows.size() && i + 5 >= own && i <= own + 5) around.push_back(entry);
        top.push_back(std::move(entry));
    }
    const json players = {{"pointType", 1}, {"top100List", top}, {"containsOwnList", around}};
    // The members by the points of their players.
    std::map<int64_t, int64_t> byMember;
    for (const json& m : fixture->Raw("members")) byMember[m.value("memberId", 0)] = 0;
    for (const Standing& row : rows) {
        if (byMember.contains(row.memberId)) byMember[row.memberId] += row.point;
    }
    std::vector<std::pair<int64_t, int64_t>> members(byMember.begin(), byMember.end());
    std::stable_sort(members.begin(), members.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    json idols = json::array();
    for (size_t i = 0; i < members.size(); ++i) {
        idols.push_back({{"ranking", i + 1},
                         {"memberId", members[i].first},
                         {"point", members[i].second},
                         {"senbatsuType", i < 3 ? 1 : 0},
                         {"isPreSenbatsuMember", i < 3}});
    }
    json reply = json::object();
    switch (type) {
        case 0:
            reply["canRequestRankingTypeList"] = json::array({
                {{"rankingType", 100}, {"eventName", "シングル対局ランキング"}, {"openDt", "開催中"}},
                {{"rankingType", 200}, {"eventName", "推しメンランキング"}, {"openDt", "開催中"}},
                {{"rankingType", 101}, {"eventName", "前回のシングル対局ランキング"}, {"openDt", "終了"}},
            });
            break;
        case 100:
            reply["currentNormalRanking"] = players;
            break;
        case 101:
            reply["pastNormalRanking"] = players;
            break;
        case 200:
            reply["currentIdolRankingList"] = idols;
            break;
        case 210:
            reply["currentSpecialRanking"] = players;
            break;
        default:
            break;
    }
    return reply;
}

}  // namespace standin
