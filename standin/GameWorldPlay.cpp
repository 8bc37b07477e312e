// Single matches, match entry and the limited-time events of the local world.
#include "standin/GameWorldImpl.h"

namespace standin {
namespace {

// Stored in the game and record rows. An end looks its match up by this number too, so a match
// begun as one game is not found as the other.
constexpr int GAME_MAHJONG = 1, GAME_OLDMAID = 2;
// Result code when the deck id of a request has no row for this player.
constexpr int DECK_PROBLEM = 1230;
// Keys that endSingleGame demands as integers of the request. It reads them only to refuse an
// incomplete report and keeps none of the values, so the spelling here has to match the client's
// keys exactly.
const char* const kMahjongCounters[] = {
    "kyokuCnt",          "reachAgariCnt",    "tsumoAgariCnt",    "ronAgariCnt",      "agariDoraCnt",
    "agariHanCnt",       "agariJunmeCnt",    "houjuCnt",         "rearchCnt",        "tobiCnt",
    "furoCnt",           "ryukokuCnt",       "maxDoraCnt",       "renchanCnt",       "machihaiCnt",
    "tenpaiCnt",         "manganCnt",        "hanemanCnt",       "baimanCnt",        "sanbaimanCnt",
    "yakumanCnt",        "doubleYakumanCnt", "tripleYakumanCnt", "yonbaiYakumanCnt", "gobaiYakumanCnt",
    "rokubaiYakumanCnt", "kazoeYakumanCnt"};

// The events by the type the client asks with, and the record key each answers in.
const std::map<int, const char*> kEvents = {
    {8, "gpInfo"}, {9, "highLowInfo"}, {10, "bingoInfo"}, {11, "rouletteInfo"}, {12, "jigsawPuzzleInfo"}};

// One entry of a rule that is an array by placing. It answers 0 when the rule is missing, is no
// array or is too short, so such a match earns nothing of that kind. The index must not be
// negative; EndSingle passes 0 to 3.
int RuleAt(const Fixture& f, const char* name, int index) {
    const auto& rules = f.Rules();
    const auto it = rules.find(name);
    return it != rules.end() && it->is_array() && index < static_cast<int>(it->size())
               ? it->at(index).get<int>()
               : 0;
}

}  // namespace

// Begins a single match of either game: spends the hearts and tickets, records the match and answers the
// four seats (the player's own first, with player id 0).
static json BeginSingle(GameWorld::Impl& w, GameWorld::Impl::Call& call, int gameType, int cardDeckId) {
    const RequestReader& r = call.req;
    // All keys are read before anything is spent, so a malformed request is refused before any
    // state changes.
    const int heartCnt = r.Int("heartCnt"), coinUp = r.Int("coinUpTicketId"),
              expUp = r.Int("cardExpUpTicketId");
    const bool retry = r.Bool("isRetry");
    const int issuiryoku = r.Int("issuiryoku");
    // These two are read only to demand them; their values have no effect.
    r.Int("tsumikomiId");
    r.Int("seatIndex");
    // 0 stands for no match yet. A retry that finds no open match keeps the 0 and begins one like
    // a first request.
    int64_t transaction = 0;
    if (retry) {
        // A begin sent again after a lost reply answers the match it already began.
        transaction = w.db->QueryInt(
                              "SELECT MAX(gameTransactionId) FROM game WHERE userId = ?1 AND gameType = ?2 "
                              "AND ended = 0",
                              {call.userId, gameType})
                          .value_or(0);
    }
    // A match found by the retry skips this whole block, so hearts and tickets are not paid twice
    // for it.
    if (transaction == 0) {
        if (!w.db->QueryInt("SELECT 1 FROM cardDeck WHERE userId = ?1 AND cardDeckId = ?2",
                            {call.userId, cardDeckId}))
            throw Refusal{DECK_PROBLEM, "デッキが見つかりません。"};
        const int hearts = w.Hearts(call.userId);
        // The stake is at least one heart. It multiplies every reward at the end of the match, so
        // 0 or a negative number must not get through.
        if (heartCnt < 1 || heartCnt > hearts)
            throw Refusal{GameWorld::NOT_ENOUGH_HEART, "ハートが足りません。"};
        w.SetHearts(call.userId, hearts - heartCnt);
        // The bonus percentages: the coin ticket's at 0, the card experience ticket's at 1. Both
        // stay 0 without a ticket.
        int pctg[2] = {0, 0};
        const std::pair<int, Owned> tickets[] = {{coinUp, Owned::CoinUpTicket},
                                                 {expUp, Owned::CardExpUpTicket}};
        for (int i = 0; i < 2; ++i) {
            const auto [ticket, kind] = tickets[i];
            // Ticket id 0 means that none of this kind is used.
            if (ticket == 0) continue;
            // The row must hold at least one, which keeps the subtraction below from going under
            // 0. A refusal at the second ticket also undoes the hearts and the first ticket, since
            // the command's transaction is rolled back.
            if (!w.db->QueryInt(
                    "SELECT 1 FROM owned WHERE userId = ?1 AND kind = ?2 AND itemId = ?3 AND cnt > 0",
                    {call.userId, static_cast<int>(kind), ticket}))
                throw Refusal{GameWorld::UNKNOWN_ITEM, "チケットがありません。"};
            w.db->Run("UPDATE owned SET cnt = cnt - 1 WHERE userId = ?1 AND kind = ?2 AND itemId = ?3",
                      {call.userId, static_cast<int>(kind), ticket});
            const char* table = i == 0 ? "mstCoinUpTicketList" : "mstCardExpUpTicketList";
            const char* idKey = i == 0 ? "coinUpTicketId" : "cardExpUpTicketId";
            // The percentage is looked up now and stored with the match, so the end needs neither
            // the ticket nor its table.
            for (const json& t : w.fixture->Tables().at(table))
                if (t.value(idKey, 0) == ticket) pctg[i] = t.value("upPctg", 0);
        }
        // The row fixes what the rewards depend on. EndSingle takes hearts and percentages from
        // here, not from the closing request.
        w.db->Run(
            "INSERT INTO game (userId, gameType, heartCnt, coinUpPctg, expUpPctg) VALUES (?1, ?2, ?3, ?4, "
            "?5)",
            {call.userId, gameType, heartCnt, pctg[0], pctg[1]});
        // Has to be read before any other insert, or it would name a different row.
        transaction = w.db->LastInsertId();
    }
    // From here on a new match and a resumed one run alike. The seats are not stored but built
    // again from the player's summary and the fixture.
    json own = w.Summary(call.userId);
    json seats = json::array();
    seats.push_back({{"playerId", 0},
                     {"playerName", own.value("playerName", "")},
                     {"cardId", own.value("cardId", 0)},
                     {"iconId", own.value("iconId", 0)},
                     {"iconLv", 1},
                     {"syogoId", own.value("syogoId", 0)},
                     {"syogoCnt", own.value("syogoCnt", 1)},
                     {"userType", 1},
                     {"playerRank", own.value("playerRank", 1)},
                     {"point", 25000},
                     {"issuiRyoku", issuiryoku}});
    const auto& cards = w.fixture->Cards();
    int n = 0;
    for (const json& npc : w.fixture->Raw("npcs")) {
        // n runs from 1 to 3, so at most three opponents join the player; a fixture with fewer
        // gives fewer seats.
        if (++n > 3) break;
        seats.push_back({{"playerId", npc.value("npcId", n)},
                         {"playerName", npc.value("npcName", "")},
                         {"cardId", cards.empty() ? 0 : cards[(n * 7) % cards.size()].cardId},
                         {"iconId", npc.value("iconId", 0)},
                         {"iconLv", 1},
                         {"syogoId", npc.value("syogoId", 0)},
                         {"syogoCnt", 1},
                         {"userType", 1},
                         {"playerRank", 10 * n},
                         {"point", 25000},
                         {"issuiRyoku", 0}});
    }
    return {{"gameTransactionId", transaction}, {"timeBonusFlg", false}, {"seatList", seats}};
}

// Ends a single match once: rank, experience, coins and card experience by the fixture's rules. The end
// sent again after a lost reply answers the same result; a second end of its own is refused.
static json EndSingle(GameWorld::Impl& w, GameWorld::Impl::Call& call, int gameType, int rank) {
    const int64_t transaction = call.req.Long("gameTransactionId");
    const bool retry = call.req.Bool("isRetry");
    // The user id is part of the lookup, so a player cannot end someone else's match by its
    // number.
    auto st = w.db->Prepare(
        "SELECT heartCnt, coinUpPctg, expUpPctg, ended, result FROM game "
        "WHERE gameTransactionId = ?1 AND userId = ?2 AND gameType = ?3");
    st.Bind(1, transaction).Bind(2, call.userId).Bind(3, gameType);
    if (!st.Step()) throw Refusal{GameWorld::NOT_FOUND, "対局が見つかりません。"};
    // An ended match pays nothing more. The retry gets the stored reply back before any reward
    // code runs.
    if (st.Int(3) != 0) {
        if (!retry) throw Refusal{GameWorld::GAME_ALREADY_ENDED, "この対局は終わっています。"};
        return json::parse(st.Text(4));
    }
    const int hearts = static_cast<int>(st.Int(0)), coinUp = static_cast<int>(st.Int(1)),
              expUp = static_cast<int>(st.Int(2));
    // Placing 1 to 4 becomes index 0 to 3; a placing outside that range counts as the nearest end.
    const int index = std::clamp(rank, 1, 4) - 1;
    const int exp = RuleAt(*w.fixture, "matchExp", index) * hearts;
    // Multiplying before dividing keeps the fraction until last, then integer division rounds
    // down: a base of 15 with 1 heart and a 10 percent ticket gives 1650 / 100 = 16.
    const int coin = RuleAt(*w.fixture, "matchCoin", index) * hearts * (100 + coinUp) / 100;
    const int cardExp = RuleAt(*w.fixture, "matchCardExp", index) * hearts * (100 + expUp) / 100;
    w.AddPlayerExp(call.userId, exp);
    w.Add(call.userId, "coin", coin);
    // Without the rule the title id is 0 and no title is given. Winning again adds one to the
    // title's count.
    if (const int title = w.fixture->Rule("firstPlaceTitle", 0); title != 0 && rank == 1)
        w.GiveOwned(call.userId, Owned::Syogo, title, 1);
    json levelUps = json::array();
    // DISTINCT lets a card that fills several slots gain once, and serial 0 is an empty slot.
    auto deck = w.db->Prepare(
        "SELECT DISTINCT cardSerialNo FROM cardDeck WHERE userId = ?1 AND cardDeckId = ?2 AND cardSerialNo "
        "<> 0");
    deck.Bind(1, call.userId).Bind(2, w.Column(call.userId, "cardDeckId"));
    // The serials are collected first so that the query has run to its end before AddCardExp works
    // on the cards.
    std::vector<int64_t> serials;
    while (deck.Step()) serials.push_back(deck.Int(0));
    for (int64_t serial : serials) {
        json up = w.AddCardExp(serial, cardExp);
        // A card with a null answer is left out of the list, though the total in the result still
        // counts it.
        if (!up.is_null()) levelUps.push_back(up);
    }
    // Makes sure there is a row, since the UPDATE below would silently change nothing without one.
    w.db->Run("INSERT INTO record (userId, gameType) VALUES (?1, ?2) ON CONFLICT DO NOTHING",
              {call.userId, gameType});
    // A column name cannot be bound as a parameter, so it is joined into the text. The clamped
    // index limits it to rank1 to rank4.
    const std::string rankColumn = "rank" + std::to_string(index + 1);
    // Ranking points fall by placing and grow with the stake: with 2 hearts the first place earns
    // 80 and the last 20.
    w.db->Run("UPDATE record SET playCnt = playCnt + 1, " + rankColumn + " = " + rankColumn +
                  " + 1, rankingPoint = rankingPoint + ?3 WHERE userId = ?1 AND gameType = ?2",
              {call.userId, gameType, (4 - index) * 10 * hearts});
    // Counts finished matches of both games together; the first one creates the counter at 1.
    w.db->Run(
        "INSERT INTO counter (userId, name, value) VALUES (?1, 'clear1', 1) "
        "ON CONFLICT DO UPDATE SET value = value + 1",
        {call.userId});
    w.DrawBingoNumber(call.userId);
    // Takes the placing as it was passed in, not the clamped index, so the receivers limit it
    // themselves, as GiveJigsawPieces does.
    w.MatchEventRewards(call.userId, rank);
    const json result = {{"rank", rank},
                         {"getPlayerRankExp", exp},
                         {"getCoin", coin},
                         {"getCardExp", cardExp},
                         {"getTotalCardExp", cardExp * static_cast<int>(serials.size())},
                         {"heartFactor", hearts},
                         {"coinTicketFactor", coinUp},
                         {"cardTicketFactor", expUp},
                         {"cardLevelUpInfoList", levelUps}};
    // The reply is stored in the same update that marks the match ended, so an ended match has the
    // answer that a retry reads back.
    auto done = w.db->Prepare("UPDATE game SET ended = 1, result = ?2 WHERE gameTransactionId = ?1");
    done.Bind(1, transaction).Bind(2, result.dump()).Step();
    return result;
}

json GameWorld::Impl::beginSingleGame(Call& call) {
    return BeginSingle(*this, call, GAME_MAHJONG, call.req.Int("cardDeckId"));
}

json GameWorld::Impl::endSingleGame(Call& call) {
    const char* points[] = {"tonPoint", "nanPoint", "shaPoint", "peiPoint"};
    int own = call.req.Int(points[0]), rank = 1;
    // The placing is one plus the number of seats with strictly more points, so a tie goes to the
    // player: 30000 against 35000, 30000 and 5000 is second place.
    for (int i = 1; i < 4; ++i) rank += call.req.Int(points[i]) > own ? 1 : 0;
    for (const char* key : kMahjongCounters) call.req.Int(key);
    // As with the counters, each entry only has to carry an integer count; nothing is stored.
    for (const json& yaku : call.req.Array("yakuList")) RequestReader(yaku).Int("cnt");
    for (const json& used : call.req.Array("consumeCyalumeList")) {
        const RequestReader u(used);
        // Using up more than the player holds stops at 0 and is not refused.
        db->Run("UPDATE owned SET cnt = MAX(0, cnt - ?4) WHERE userId = ?1 AND kind = ?2 AND itemId = ?3",
                {call.userId, static_cast<int>(Owned::Cyalume), u.Int("cyalumeId"), u.Int("cnt")});
    }
    return EndSingle(*this, call, GAME_MAHJONG, rank);
}

json GameWorld::Impl::beginSingleOldMaid(Call& call) {
    json reply = BeginSingle(*this, call, GAME_OLDMAID, call.req.Int("cardDeckId"));
    const int64_t member = Column(call.userId, "memberId");
    // A player without a favourite member is guided by member 1.
    reply["guideMemberId"] = member != 0 ? member : 1;
    reply["startPlayerIndex"] = static_cast<int>(random() % 4);
    // Seats are changed in place by reference. Only old maid has these two keys, so they are added
    // here and not in BeginSingle.
    for (json& seat : reply["seatList"]) {
        seat["shuffleItemCnt"] = 0;
        seat["jokerGlassesItemCnt"] = 0;
    }
    return reply;
}

json GameWorld::Impl::endSingleOldMaid(Call& call) {
    // Last place stands when the ranking list is missing, null or empty.
    int rank = 4;
    if (call.req.Has("seatRankingList")) {
        const json& seats = call.req.Array("seatRankingList");
        // The first entry is the player's own, in line with the seat order of the begin reply.
        if (!seats.empty()) rank = RequestReader(seats.at(0)).Int("ranking");
    }
    // The list is optional here, while endSingleGame demands it.
    if (call.req.Json().contains("consumeCyalumeList")) {
        for (const json& used : call.req.Array("consumeCyalumeList")) {
            const RequestReader u(used);
            db->Run("UPDATE owned SET cnt = MAX(0, cnt - ?4) WHERE userId = ?1 AND kind = ?2 AND itemId = ?3",
                    {call.userId, static_cast<int>(Owned::Cyalume), u.Int("cyalumeId"), u.Int("cnt")});
        }
    }
    // A player who left the game early (ranking -1 or 0) counts as last.
    return EndSingle(*this, call, GAME_OLDMAID, rank < 1 ? 4 : rank);
}

json GameWorld::Impl::getMultiOpenInfo(Call&) {
    // Online mahjong is open when the world's match server hosts it.
    const bool open = matchPort != 0;
    return {{"openEventType", 0},
            {"heartBetCnt", 3},
            {"isCheckUseGbtItem", false},
            {"deckMsg", ""},
            {"isOpen", open},
            {"description", open ? "ローカルの世界のオンライン対戦です。空いた席にはCPUが座ります。"
                                 : "オンライン対戦はローカルの世界では開いていません。"},
            {"serverIp", ""},
            {"serverPortNo", 0},
            {"authKey", 0},
            {"isPlaying", false},
            {"gameType", 0}};
}

json GameWorld::Impl::getMultiServerInfo(Call& call) {
    const int gameType = call.req.Int("gameType");
    call.req.Int("matchingType");
    if (gameType != GAME_MAHJONG && gameType != GAME_OLDMAID) throw Refusal{BAD_REQUEST, "gameType"};
    // Old maid needs its own switch besides the running server.
    if (matchPort == 0 || (gameType == GAME_OLDMAID && !oldMaidOnline))
        throw Refusal{NOT_FOUND, "このオンライン対戦はローカルの世界では開いていません。"};
    // The listener is optional. It learns who is coming before the client has the address to
    // connect to.
    if (onOnlineEntry) {
        onOnlineEntry({call.userId, gameType, TextColumn(call.userId, "encryptUserId"),
                       TextColumn(call.userId, "playerName")});
    }
    // The remainder runs from 0 to 0x7ffffffd, so the key lies between 1 and 0x7ffffffe: it is
    // never 0 and stays positive in a 32-bit int.
    const int authKey = 1 + static_cast<int>(random() % 0x7ffffffe);
    return {{"serverIp", matchHost},
            {"serverPortNo", matchPort},
            {"authKey", authKey},
            {"isPlaying", false},
            {"gameType", gameType}};
}

// This world has no such item, so the command is refused whatever the request holds.
json GameWorld::Impl::useGbtItem(Call&) {
    throw Refusal{UNKNOWN_ITEM, "GBTアイテムがありません。"};
}

json GameWorld::Impl::useHeartItem(Call& call) {
    // Paid first; when the player has no heart item, this code ends the command before the hearts
    // are touched.
    Spend(call.userId, "heartItemCnt", 1, UNKNOWN_ITEM);
    // Fills up to the limit without taking surplus hearts away: with a limit of 5, 2 become 5 and
    // 7 stay 7.
    SetHearts(call.userId, std::max(Hearts(call.userId), fixture->Rule("maxHeart", 5)));
    return json::object();
}

json GameWorld::Impl::playVideo(Call& call) {
    call.req.Int("type");
    SetHearts(call.userId, Hearts(call.userId) + 1);
    return json::object();
}

// An event's record: the fixture's with the player's counters.
static json EventInfo(GameWorld::Impl& w, int64_t userId, int eventType) {
    // EventRecord leads here and JigsawLook starts from EventRecord, so calling JigsawLook for
    // type 12 in this function would recurse without end. Type 12 therefore gets no pieces here.
    const auto it = kEvents.find(eventType);
    if (it == kEvents.end()) throw Refusal{GameWorld::BAD_REQUEST, "eventType"};
    // A copy, so the player's numbers do not leak into the shared fixture. An event that the
    // fixture lacks starts as an empty object.
    json info = w.fixture->Raw("events").value(it->second, json::object());
    // The counter's name is the word joined with the type, for example chips9, which the
    // high-and-low code uses as well.
    const auto chips = w.db->QueryInt("SELECT value FROM counter WHERE userId = ?1 AND name = 'chips' || ?2",
                                      {userId, eventType});
    // Until the counter is first set, the fixture's number stands as the starting amount. A record
    // without chips gets none.
    if (info.contains("chipCnt") && chips) info["chipCnt"] = *chips;
    if (eventType == 8) {
        const auto charms =
            w.db->QueryInt("SELECT value FROM counter WHERE userId = ?1 AND name = 'gpCharms'", {userId});
        if (charms) info["gpDecItemCnt"] = *charms;
    }
    if (eventType == 9) w.HighLowInfo(userId, info);
    // Filling the bingo record also marks it as seen, so this read changes state.
    if (eventType == 10) w.BingoInfo(userId, info);
    return info;
}

// Sets the number of chips outright; it does not add to it. A caller that gives chips has to pass
// the new total.
static void SetChips(GameWorld::Impl& w, int64_t userId, int eventType, int chips) {
    w.db->Run(
        "INSERT INTO counter (userId, name, value) VALUES (?1, 'chips' || ?2, ?3) "
        "ON CONFLICT DO UPDATE SET value = ?3",
        {userId, eventType, chips});
}

// Gives the other files of the world access to the function above, which is private to this one.
json GameWorld::Impl::EventRecord(int64_t userId, int eventType) {
    return EventInfo(*this, userId, eventType);
}

void GameWorld::Impl::SetEventChips(int64_t userId, int eventType, int chips) {
    SetChips(*this, userId, eventType, chips);
}

// Runs once per match, because EndSingle returns before this point when the match has already
// ended.
void GameWorld::Impl::MatchEventRewards(int64_t userId, int rank) {
    GiveRouletteChips(userId, rank);
    GiveJigsawPieces(userId, rank);
}

json GameWorld::Impl::getMultiBasicEventInfo(Call& call) {
    const int type = call.req.Int("eventType");
    // A look at the jigsaw marks its new pieces as seen, so it has its own path.
    if (type == 12) return {{"jigsawPuzzleInfo", JigsawLook(call.userId)}};
    // An unknown type gets an empty key only so that the map lookup cannot throw; EventInfo then
    // refuses the command.
    return {{kEvents.count(type) ? kEvents.at(type) : "", EventInfo(*this, call.userId, type)}};
}

json GameWorld::Impl::useGpItem(Call& call) {
    // A charm keeps the points from falling for an hour, or until the event ends.
    const json info = EventInfo(*this, call.userId, 8);
    const int charms = info.value("gpDecItemCnt", 0);
    if (charms <= 0) throw Refusal{UNKNOWN_ITEM, "グランプリアイテムがありません。"};
    // With 600 seconds of the event left the charm lasts 600, not 3600. Without an end time in the
    // record it lasts 0.
    const int64_t seconds = std::min<int64_t>(3600, info.value("endGpEventRemainSec", 0));
    // The new count is written as a whole because the counter may not exist yet: before the first
    // use the number comes from the fixture.
    db->Run(
        "INSERT INTO counter (userId, name, value) VALUES (?1, 'gpCharms', ?2) ON CONFLICT DO UPDATE SET "
        "value = ?2",
        {call.userId, charms - 1});
    // Stored as a point in time, so nothing has to count down. Another charm replaces the time
    // with one reckoned from now.
    db->Run(
        "INSERT INTO counter (userId, name, value) VALUES (?1, 'gpCharmUntil', ?2) ON CONFLICT DO UPDATE SET "
        "value = ?2",
        {call.userId, now() + seconds});
    // Read again so that the reply shows the lowered count.
    return {{"gpInfo", EventInfo(*this, call.userId, 8)}};
}

json GameWorld::Impl::changeGpIdolCardDeckId(Call& call) {
    const int deck = call.req.Int("setCardDeckId");
    // The user id in the query keeps a player from choosing a deck that belongs to someone else.
    if (!db->QueryInt("SELECT 1 FROM cardDeck WHERE userId = ?1 AND cardDeckId = ?2", {call.userId, deck}))
        throw Refusal{DECK_PROBLEM, "デッキが見つかりません。"};
    db->Run("UPDATE player SET gpCardDeckId = ?2 WHERE userId = ?1", {call.userId, deck});
    return json::object();
}

json GameWorld::Impl::setJigsawPuzzleMember(Call& call) {
    const int memberId = call.req.Int("memberId");
    bool known = false;
    for (const json& m : fixture->Raw("members")) known = known || m.value("memberId", 0) == memberId;
    if (!known) throw Refusal{NOT_FOUND, "メンバーが見つかりません。"};
    db->Run(
        "INSERT INTO counter (userId, name, value) VALUES (?1, 'jigsawMember', ?2) ON CONFLICT DO UPDATE SET "
        "value = ?2",
        {call.userId, memberId});
    // EventInfo and not JigsawLook, so that choosing a member leaves newly won pieces marked as
    // new. The choice is put into the reply by hand because EventInfo does not read its counter.
    json info = EventInfo(*this, call.userId, 12);
    info["memberId"] = memberId;
    return {{"jigsawPuzzleInfo", info}};
}

}  // namespace standin
