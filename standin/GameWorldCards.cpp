// Cards, decks, items, presents, missions and the exchange of the local world.
#include <algorithm>

#include "standin/GameWorldImpl.h"

namespace standin {
namespace {

// The player's cards whose master record passes the test, as card records.
json CardsWhere(GameWorld::Impl& w, int64_t userId, const std::function<bool(const Fixture::Card&)>& test) {
    // Serials are gathered first, so CardJson runs only after the query has been read to its end.
    // ORDER BY fixes the order of the result, and callers that keep the first of equal cards
    // depend on it.
    auto st = w.db->Prepare("SELECT cardSerialNo, cardId FROM card WHERE userId = ?1 ORDER BY cardSerialNo");
    st.Bind(1, userId);
    std::vector<int64_t> serials;
    while (st.Step()) {
        const Fixture::Card* card = w.fixture->FindCard(static_cast<int>(st.Int(1)));
        // A card whose id has no master record is dropped even when the test accepts everything,
        // so callers may look up the master record of each returned card without a null check.
        if (card && test(*card)) serials.push_back(st.Int(0));
    }
    json out = json::array();
    for (int64_t s : serials) out.push_back(w.CardJson(s));
    return out;
}

// A card serial number that names one of the player's cards, or 0.
int64_t OwnCard(GameWorld::Impl& w, int64_t userId, int64_t serial, bool zeroAllowed) {
    // Zero stands for "no card", which is valid for an empty slot or an unset favourite. With
    // zeroAllowed false it goes through the ownership query like another serial.
    if (serial == 0 && zeroAllowed) return 0;
    if (!w.db->QueryInt("SELECT 1 FROM card WHERE cardSerialNo = ?1 AND userId = ?2", {serial, userId}))
        throw Refusal{GameWorld::NOT_FOUND, "カードが見つかりません。"};
    return serial;
}

// A row whose cnt has fallen to 0 counts as not owned.
bool Owns(GameWorld::Impl& w, int64_t userId, Owned kind, int64_t itemId) {
    return w.db
        ->QueryInt("SELECT 1 FROM owned WHERE userId = ?1 AND kind = ?2 AND itemId = ?3 AND cnt > 0",
                   {userId, static_cast<int>(kind), itemId})
        .has_value();
}

}  // namespace

// Only proposes decks and stores nothing; setIdolCardDeck does the saving. One deck comes from the
// member with the highest sum of tier bests, the other from the favourite member, and the owned
// cards go along with them.
json GameWorld::Impl::getAutoSelectDeckList(Call& call) {
    const int deckId = call.req.Int("setCardDeckId");
    const int64_t oshi = OwnCard(*this, call.userId, call.req.Long("setCardSerialNo"), true);
    // An extra deck takes only cards in their bonus period, and no card of this world has one.
    if (deckId > EXTRA_DECK_BASE)
        return {{"userIdolCardDeckList", json::array()}, {"userIdolCardList", json::array()}};
    // Must stay unchanged and alive until the decks are built: the arrays filled by bestOf hold
    // pointers to its elements.
    const json owned = CardsWhere(*this, call.userId, [](const Fixture::Card&) { return true; });
    // The strongest card of each tier among one member's cards, and their sum.
    const auto bestOf = [&](int memberId, std::array<const json*, 5>& best) {
        int sum = 0;
        best.fill(nullptr);
        for (const json& card : owned) {
            if (card.value("memberId", 0) != memberId) continue;
            // Two neighbouring rarities share a tier: 1 and 2 give 0, 3 and 4 give 1, 9 and 10
            // give 4. Rarity 11 would give 5 and is skipped, as there are five slots.
            const int tier = (fixture->FindCard(card.value("cardId", 0))->rarityType - 1) / 2;
            if (tier < 0 || tier >= 5) continue;
            // The strict comparison keeps the first card on a tie, which is the one with the
            // lowest serial.
            if (!best[tier] || card.value("suicidePctg", 0) > best[tier]->value("suicidePctg", 0))
                best[tier] = &card;
        }
        // A tier without a card adds nothing, so bests of 30, none, 50, none, none sum to 80.
        for (const json* card : best) sum += card ? card->value("suicidePctg", 0) : 0;
        return sum;
    };
    // Turns one card per tier into a deck record. The order of slotKeys must match the tier
    // numbers from bestOf.
    const auto proposal = [&](const char* name, const std::array<const json*, 5>& best, int64_t favourite) {
        const char* slotKeys[] = {"cardSerialNoN", "cardSerialNoR", "cardSerialNoSR", "cardSerialNoUR",
                                  "cardSerialNoSEC"};
        json deck = {{"autoSelectDeckName", name}, {"cardDeckId", deckId}, {"cardSerialNo", 0}};
        int64_t strongest = 0;
        // Starts below zero so that a card with a value of 0 can still become the strongest.
        int strongestPctg = -1;
        for (int tier = 0; tier < 5; ++tier) {
            const int64_t serial = best[tier] ? best[tier]->value("cardSerialNo", int64_t{0}) : 0;
            deck[slotKeys[tier]] = serial;
            if (best[tier] && best[tier]->value("suicidePctg", 0) > strongestPctg) {
                strongest = serial;
                strongestPctg = best[tier]->value("suicidePctg", 0);
            }
            // The favourite leads the deck only if it was picked for one of the slots; a favourite
            // beaten within its own tier is not used.
            if (serial != 0 && serial == favourite) deck["cardSerialNo"] = favourite;
        }
        // Still 0 here means the favourite is not in this deck, so the strongest card leads
        // instead. On equal values the lower tier wins.
        if (deck["cardSerialNo"] == 0) deck["cardSerialNo"] = strongest;
        return deck;
    };
    std::set<int> members;
    // The stored member is the fallback; the loop replaces it when the request names a favourite
    // card the player owns.
    int favouriteMember = static_cast<int>(Column(call.userId, "memberId"));
    for (const json& card : owned) {
        members.insert(card.value("memberId", 0));
        if (card.value("cardSerialNo", int64_t{0}) == oshi) favouriteMember = card.value("memberId", 0);
    }
    // "Bonus first": the member whose strongest cards sum highest; "favourite first": the favourite card's
    // member.
    std::array<const json*, 5> best{}, strongest{};
    // With -1 even a member whose sum is 0 is taken. It stays -1 only when the player has no
    // cards, and then the first proposal is left out.
    int bestSum = -1;
    // The set runs in ascending order, so on equal sums the member with the lowest id is kept. The
    // array best is refilled on each call, hence the copy into strongest.
    for (int member : members) {
        const int sum = bestOf(member, best);
        if (sum > bestSum) {
            bestSum = sum;
            strongest = best;
        }
    }
    json decks = json::array();
    if (bestSum >= 0) decks.push_back(proposal("ボーナス重視", strongest, oshi));
    // Only the refilled array matters here, not the sum. A favourite member without cards leaves
    // it all null, and no second deck is proposed.
    bestOf(favouriteMember, best);
    if (std::any_of(best.begin(), best.end(), [](const json* card) { return card != nullptr; }))
        decks.push_back(proposal("推しメン重視", best, oshi));
    return {{"userIdolCardDeckList", decks}, {"userIdolCardList", owned}};
}

json GameWorld::Impl::setIdolCardDeck(Call& call) {
    const int use = call.req.Int("setCardDeckId");
    // The deck list is optional; without it the request only switches the deck in use.
    if (call.req.Json().contains("userIdolCardDeckList")) {
        const char* slotKeys[] = {"cardSerialNoN", "cardSerialNoR", "cardSerialNoSR", "cardSerialNoUR",
                                  "cardSerialNoSEC"};
        for (const json& deckJson : call.req.Array("userIdolCardDeckList")) {
            const RequestReader deck(deckJson);
            const int deckId = deck.Int("cardDeckId");
            // The slots are written with UPDATE, which would silently change nothing for a deck
            // that has no rows, so its existence is checked first.
            if (!db->QueryInt("SELECT 1 FROM cardDeck WHERE userId = ?1 AND cardDeckId = ?2",
                              {call.userId, deckId}))
                throw Refusal{1230, "デッキが見つかりません。"};
            const int64_t oshi = OwnCard(*this, call.userId, deck.Long("cardSerialNo"), true);
            // Made anew for each deck: a card may sit in several decks but only once in each.
            // Empty slots are 0 and may repeat.
            std::set<int64_t> seen;
            for (int slot = 0; slot < 5; ++slot) {
                const int64_t serial = OwnCard(*this, call.userId, deck.Long(slotKeys[slot]), true);
                if (serial != 0 && !seen.insert(serial).second)
                    throw Refusal{1231, "同じカードは1枚までです。"};
                // The favourite is repeated on all five slot rows of the deck, which is why the
                // later lookup can read it from whichever row comes first.
                db->Run(
                    "UPDATE cardDeck SET cardSerialNo = ?4, oshiCardSerialNo = ?5 "
                    "WHERE userId = ?1 AND cardDeckId = ?2 AND slot = ?3",
                    {call.userId, deckId, slot, serial, oshi});
            }
        }
    }
    // Checked even when the list was saved just above, since the deck to use need not be one of
    // those in the list.
    if (!db->QueryInt("SELECT 1 FROM cardDeck WHERE userId = ?1 AND cardDeckId = ?2", {call.userId, use}))
        throw Refusal{1230, "デッキが見つかりません。"};
    db->Run("UPDATE player SET cardDeckId = ?2 WHERE userId = ?1", {call.userId, use});
    // The favourite card of the deck in use is the player's favourite card, and its member the favourite
    // member.
    const int64_t oshi =
        db->QueryInt("SELECT oshiCardSerialNo FROM cardDeck WHERE userId = ?1 AND cardDeckId = ?2 LIMIT 1",
                     {call.userId, use})
            .value_or(0);
    // A deck without a favourite leaves the player's favourite card and member as they were.
    if (oshi != 0) {
        db->Run("UPDATE player SET oshiCardSerialNo = ?2, memberId = ?3 WHERE userId = ?1",
                {call.userId, oshi, CardJson(oshi).value("memberId", 0)});
    }
    return json::object();
}

json GameWorld::Impl::setIngameItemDeck(Call& call) {
    // Stamps and glow sticks go through the same steps; each row holds the request keys, the kinds
    // and the player column that differ between them.
    const struct {
        const char* useKey;
        const char* listKey;
        const char* idKey;
        const char* slotKey;
        DeckKind kind;
        Owned owned;
        const char* column;
    } kinds[] = {{"stampDeckId", "userStampDeckList", "deckId", "stampId", DeckKind::Stamp, Owned::Stamp,
                  "stampDeckId"},
                 {"cyalumeDeckId", "userCyalumeDeckList", "cyalumeDeckId", "cyalumeId", DeckKind::Cyalume,
                  Owned::Cyalume, "cyalumeDeckId"}};
    for (const auto& k : kinds) {
        const int use = call.req.Int(k.useKey);
        for (const json& deckJson : call.req.Array(k.listKey)) {
            const RequestReader deck(deckJson);
            const int deckId = deck.Int(k.idKey);
            if (deckId < 1 || deckId > 3) throw Refusal{BAD_REQUEST, k.idKey};
            for (int slot = 1; slot <= 5; ++slot) {
                // The slots are separate fields numbered from 1, so the keys run from stampId1 to
                // stampId5. Card deck slots, by contrast, count from 0.
                const int item = deck.Int((std::string(k.slotKey) + std::to_string(slot)).c_str());
                // Item 0 empties the slot and needs no ownership.
                if (item != 0 && !Owns(*this, call.userId, k.owned, item))
                    throw Refusal{UNKNOWN_ITEM, "アイテムがありません。"};
                // Inserts a slot on its first save and overwrites it later, so these decks need no
                // rows beforehand, unlike card decks.
                db->Run(
                    "INSERT INTO itemDeck (userId, kind, deckId, slot, itemId) VALUES (?1, ?2, ?3, ?4, ?5) "
                    "ON CONFLICT DO UPDATE SET itemId = ?5",
                    {call.userId, static_cast<int>(k.kind), deckId, slot, item});
            }
        }
        if (use < 1 || use > 3) throw Refusal{BAD_REQUEST, k.useKey};
        // A column name cannot be bound as a parameter, so it is joined into the text. It must
        // come from the table above and never from the request.
        db->Run(std::string("UPDATE player SET ") + k.column + " = ?2 WHERE userId = ?1", {call.userId, use});
    }
    return json::object();
}

json GameWorld::Impl::changeOshiIdolCard(Call& call) {
    const int64_t serial = OwnCard(*this, call.userId, call.req.Long("cardSerialNo"), false);
    db->Run("UPDATE player SET oshiCardSerialNo = ?2 WHERE userId = ?1", {call.userId, serial});
    return json::object();
}

// Serial 0 is accepted and removes the lock, whereas changeOshiIdolCard insists on a card.
json GameWorld::Impl::changeHomeLockCard(Call& call) {
    const int64_t serial = OwnCard(*this, call.userId, call.req.Long("cardSerialNo"), true);
    db->Run("UPDATE player SET homeLockSerialNo = ?2 WHERE userId = ?1", {call.userId, serial});
    return json::object();
}

json GameWorld::Impl::changeIcon(Call& call) {
    const int icon = call.req.Int("iconId");
    if (!Owns(*this, call.userId, Owned::Icon, icon)) throw Refusal{UNKNOWN_ITEM, "アイコンがありません。"};
    db->Run("UPDATE player SET iconId = ?2 WHERE userId = ?1", {call.userId, icon});
    return json::object();
}

// Title 0 means wearing none and skips the ownership check; changeIcon has no such exception.
json GameWorld::Impl::changeSyogo(Call& call) {
    const int title = call.req.Int("syogoId");
    if (title != 0 && !Owns(*this, call.userId, Owned::Syogo, title))
        throw Refusal{UNKNOWN_ITEM, "称号がありません。"};
    db->Run("UPDATE player SET syogoId = ?2 WHERE userId = ?1", {call.userId, title});
    return json::object();
}

json GameWorld::Impl::resetNewFlg(Call& call) {
    // The two lists run in parallel: types 1 and 2 with ids 0 and 7 clear the marks of all cards
    // and of icon 7.
    const auto types = call.req.Numbers("targetTypes"), ids = call.req.Numbers("targetIds");
    if (types.size() != ids.size()) throw Refusal{BAD_REQUEST, "targetIds"};
    // Mark kinds: 1 cards (by member), 2 icons, 3 titles, 4 stamps, 5 friends, 6 friend requests, 7 glow
    // sticks.
    const std::map<int64_t, Owned> owned = {
        {2, Owned::Icon}, {3, Owned::Syogo}, {4, Owned::Stamp}, {7, Owned::Cyalume}};
    for (size_t i = 0; i < types.size(); ++i) {
        const int64_t type = types[i], id = ids[i];
        if (type == 1) {
            auto st = db->Prepare("SELECT cardSerialNo, cardId FROM card WHERE userId = ?1 AND isNew = 1");
            st.Bind(1, call.userId);
            std::vector<int64_t> clear;
            while (st.Step()) {
                const Fixture::Card* card = fixture->FindCard(static_cast<int>(st.Int(1)));
                // Id 0 takes every marked card. With a member id, a card without a master record
                // is passed over, as its member is unknown.
                if (id == 0 || (card && card->memberId == id)) clear.push_back(st.Int(0));
            }
            // Updated after the query has ended, because the update changes isNew, the very column
            // the query filters on.
            for (int64_t serial : clear)
                db->Run("UPDATE card SET isNew = 0 WHERE cardSerialNo = ?1", {serial});
        } else if (owned.contains(type)) {
            // Id 0 makes the condition true for every item of the kind.
            db->Run("UPDATE owned SET isNew = 0 WHERE userId = ?1 AND kind = ?2 AND (?3 = 0 OR itemId = ?3)",
                    {call.userId, static_cast<int>(owned.at(type)), id});
        } else if (type != 5 && type != 6) {
            // Friends and friend requests are accepted above without a change here; other unknown
            // types end the request.
            throw Refusal{BAD_REQUEST, "targetTypes"};
        }
    }
    return json::object();
}

json GameWorld::Impl::getMissionInfo(Call& call) {
    const int type = call.req.Int("type");
    if (type != 1 && type != 2) throw Refusal{BAD_REQUEST, "type"};
    // The local world runs no event missions.
    return {{"mstMissionEventList", json::array()}};
}

json GameWorld::Impl::receiveMissionReward(Call& call) {
    call.req.Numbers("eventMissionIds");
    // Mission states are read once, before rewards are granted, and both kinds are looked up in
    // this copy.
    const json info = UserInfo(call.userId);
    // A regular mission is named by its id, a weekly one by its sequence; each must be done and waiting.
    const std::pair<const char*, const char*> kinds[] = {{"missionIds", "userMissionNormalList"},
                                                         {"missionSeqs", "userMissionWeeklyList"}};
    for (const auto& [key, list] : kinds) {
        // Compared as a string, because == on two char pointers would compare addresses.
        const bool weekly = std::string(key) == "missionSeqs";
        for (int64_t named : call.req.Numbers(key)) {
            const json* row = nullptr;
            for (const json& m : info.at(list)) {
                if (m.value(weekly ? "missionSeq" : "missionId", int64_t{0}) == named) row = &m;
            }
            if (!row) throw Refusal{NOT_FOUND, "ミッションが見つかりません。"};
            if (row->value("status", 0) != 1)
                throw Refusal{NOT_FOUND, "このミッションの報酬はまだ受け取れません。"};
            // The reward is looked up by the mission id of the row, also for a weekly mission,
            // which the request names by its sequence.
            const auto reward = fixture->MissionReward(row->value("missionId", 0));
            if (!reward) throw Refusal{NOT_FOUND, "ミッションが見つかりません。"};
            Grant(call.userId, reward->rewardType, reward->rewardId, reward->rewardCnt);
            db->Run(
                "INSERT INTO mission (userId, missionId, received) VALUES (?1, ?2, 1) ON CONFLICT DO UPDATE "
                "SET "
                "received = 1",
                {call.userId, named});
        }
    }
    return json::object();
}

json GameWorld::Impl::getExchangeInfo(Call& call) {
    return {{"holdCardList", UserInfo(call.userId).at("holdCardList")},
            {"masterDataInfo", {{"mstExchangeList", fixture->Raw("exchanges")}}}};
}

// The order matters: the goods must exist and not be owned already before the price is taken, and
// the reward is granted last.
json GameWorld::Impl::exchange(Call& call) {
    const Fixture::Goods* goods = fixture->FindGoods(call.req.Int("goodsId"));
    if (!goods) throw Refusal{NOT_FOUND, "交換品が見つかりません。"};
    // Icons, titles, stamps and cards are exchanged once; other goods as often as paid for.
    const std::map<int, Owned> once = {{6, Owned::Icon}, {8, Owned::Syogo}, {9, Owned::Stamp}};
    // Type 5 is a card and is looked up in the card table, by card id rather than serial. For
    // types missing from the map, contains stops the expression before at, which would throw.
    const bool owned = goods->rewardType == 5
                           ? db->QueryInt("SELECT 1 FROM card WHERE userId = ?1 AND cardId = ?2",
                                          {call.userId, goods->rewardId})
                                 .has_value()
                           : once.contains(goods->rewardType) &&
                                 Owns(*this, call.userId, once.at(goods->rewardType), goods->rewardId);
    if (owned) throw Refusal{NOT_FOUND, "交換済みです。"};
    // Exchange type 3 is paid in kiramekiPt and every other type in coin; the refusal code passed
    // to Spend follows the same choice.
    const bool topaz = goods->exchangeType == 3;
    Spend(call.userId, topaz ? "kiramekiPt" : "coin", goods->price,
          topaz ? NOT_ENOUGH_TOPAZ : NOT_ENOUGH_COIN);
    Grant(call.userId, goods->rewardType, goods->rewardId, goods->rewardCnt);
    return json::object();
}

}  // namespace standin
