// The collection of the local world: the summary per member, the card lists of a member, of a rarity
// tier and of the graduated members.
#include "standin/GameWorldImpl.h"

namespace standin {
namespace {

// The player's card serial numbers by card id, in serial order.
std::map<int, std::vector<int64_t>> OwnedCards(GameWorld::Impl& w, int64_t userId) {
    auto st = w.db->Prepare("SELECT cardSerialNo, cardId FROM card WHERE userId = ?1 ORDER BY cardSerialNo");
    st.Bind(1, userId);
    std::map<int, std::vector<int64_t>> owned;
    while (st.Step()) owned[static_cast<int>(st.Int(1))].push_back(st.Int(0));
    return owned;
}

std::set<int> GraduatedMembers(const Fixture& fixture) {
    std::set<int> graduated;
    for (const json& m : fixture.Raw("members")) {
        if (m.value("isGraduate", false)) graduated.insert(m.value("memberId", 0));
    }
    return graduated;
}

// The owned cards whose master card passes the test, in master order and serial order.
json OwnedWhere(GameWorld::Impl& w, int64_t userId, const std::function<bool(const Fixture::Card&)>& test) {
    const auto owned = OwnedCards(w, userId);
    json out = json::array();
    for (const Fixture::Card& card : w.fixture->Cards()) {
        const auto it = owned.find(card.cardId);
        if (it == owned.end() || !test(card)) continue;
        for (int64_t serial : it->second) out.push_back(w.CardJson(serial));
    }
    return out;
}

}  // namespace

json GameWorld::Impl::getIdolCardList(Call& call) {
    const int memberId = call.req.Int("memberId");
    if (memberId == 0) {
        // The archive: the owned cards of the graduated members.
        const std::set<int> graduated = GraduatedMembers(*fixture);
        return {{"userIdolCardList", OwnedWhere(*this, call.userId, [&](const Fixture::Card& c) {
                     return graduated.contains(c.memberId);
                 })}};
    }
    // Every card of the member; one not owned comes as serial number 0.
    const auto owned = OwnedCards(*this, call.userId);
    json out = json::array();
    for (const Fixture::Card& card : fixture->Cards()) {
        if (card.memberId != memberId) continue;
        const auto it = owned.find(card.cardId);
        if (it == owned.end()) {
            out.push_back({{"cardSerialNo", 0}, {"cardId", card.cardId}, {"memberId", card.memberId}});
            continue;
        }
        for (int64_t serial : it->second) out.push_back(CardJson(serial));
    }
    return {{"userIdolCardList", out}};
}

json GameWorld::Impl::getRarityCardList(Call& call) {
    // The odd rarity of a tier names the tier; 0 every rarity. Graduated members' cards stay in the archive.
    const int rarity = call.req.Int("rarityType");
    const std::set<int> graduated = GraduatedMembers(*fixture);
    return {{"userIdolCardList", OwnedWhere(*this, call.userId, [&](const Fixture::Card& c) {
                 const bool inTier = rarity == 0 || c.rarityType == rarity || c.rarityType == rarity + 1;
                 return inTier && !graduated.contains(c.memberId);
             })}};
}

json GameWorld::Impl::getCollectionInfoList(Call& call) {
    const std::set<int> graduated = GraduatedMembers(*fixture);
    const auto owned = OwnedCards(*this, call.userId);
    std::set<int64_t> fresh;
    {
        auto st = db->Prepare("SELECT cardSerialNo FROM card WHERE userId = ?1 AND isNew = 1");
        st.Bind(1, call.userId);
        while (st.Step()) fresh.insert(st.Int(0));
    }
    int archived = 0;
    json list = json::array();
    for (const json& m : fixture->Raw("members")) {
        const int memberId = m.value("memberId", 0);
        // Owned cards per rarity, and the member's cards in the master.
        std::map<int, int> held;
        int master = 0;
        bool isNew = false;
        for (const Fixture::Card& card : fixture->Cards()) {
            if (card.memberId != memberId) continue;
            ++master;
            const auto it = owned.find(card.cardId);
            if (it == owned.end()) continue;
            held[card.rarityType] += static_cast<int>(it->second.size());
            for (int64_t serial : it->second) isNew = isNew || fresh.contains(serial);
        }
        if (graduated.contains(memberId)) {
            for (const auto& [rarity, count] : held) archived += count;
            continue;
        }
        json counts = json::array();
        for (const auto& [rarity, count] : held)
            counts.push_back({{"rarityType", rarity}, {"userCardCnt", count}});
        list.push_back(
            {{"memberId", memberId}, {"mstCardCnt", master}, {"isNew", isNew}, {"userCardCntList", counts}});
    }
    return {{"deckMsg", ""}, {"archiveCardCnt", archived}, {"userCollectionList", list}};
}

}  // namespace standin
