#pragma once
// For tests of the card screens: a small master table (members of three teams, the trainees and a
// graduate; their cards over several rarities and seasons) and owned cards made from it.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "core/GameData.h"
#include "data/MasterData.h"
#include "data/userIdolCardDeckList.h"

namespace morvane::testing {

// Card ids are member * 100 + rarity * 10 + n.
inline int CardIdOf(int memberId, int rarity, int n = 0) {
    return memberId * 100 + rarity * 10 + n;
}

// Members 1 and 2 of team 1, 3 of team 2, 4 of team 99, 5 graduated (team 3 has none left).
inline void FillCardsMaster() {
    MasterData& master = MasterData::Instance();
    master.mstIdolMemberList->clear();
    master.mstIdolCardList->clear();
    const struct {
        int id;
        const char* name;
        int team;
        bool graduated;
    } members[] = {{1, "一之瀬 あい", 1, false},
                   {2, "二宮 いろは", 1, false},
                   {3, "三浦 うみ", 2, false},
                   {4, "四谷 えま", 99, false},
                   {5, "五十嵐 おと", 3, true}};
    for (const auto& m : members) {
        MstIdolMember member;
        member.memberId = m.id;
        member.memberName = m.name;
        member.romajiName = "Member " + std::to_string(m.id);
        member.teamType = m.team;
        member.isGraduate = m.graduated;
        master.mstIdolMemberList->push_back(member);
        for (int rarity = 1; rarity <= 10; ++rarity) {
            MstIdolCard card;
            card.cardId = CardIdOf(m.id, rarity);
            card.cardName = std::string(m.name) + " カード" + std::to_string(rarity);
            card.memberId = m.id;
            card.rarityType = rarity;
            card.seasonId = (rarity + 1) / 2;
            card.maxLevel = 30;
            card.levelUpType = 1;
            card.beforeEvolveCardId = rarity % 2 == 0 && rarity != 6 ? CardIdOf(m.id, rarity - 1) : 0;
            master.mstIdolCardList->push_back(card);
        }
    }
}

inline void ClearCardsMaster() {
    MasterData::Instance().mstIdolMemberList->clear();
    MasterData::Instance().mstIdolCardList->clear();
}

// An owned card of the master table (serial 0: the face of a card not owned).
inline userIdolCard Card(int64_t serial, int cardId, int level = 1, float pctg = 1.5f, int boostStatus = 0) {
    userIdolCard card;
    card.cardSerialNo = serial;
    card.cardId = cardId;
    const MstIdolCard* master = MasterData::Instance().mstIdolCardList->FindByCardId(cardId);
    card.memberId = master ? master->memberId : 0;
    card.mstIdolCard = master ? std::make_shared<const MstIdolCard>(*master) : nullptr;
    card.level = level;
    card.suicidePctg = pctg;
    card.suicidePctgNum = static_cast<int>(pctg * 100);
    card.boostStatus = boostStatus;
    return card;
}

// A deck of five slots holding the cards (serial 0 for an empty slot) with the favourite card.
inline userIdolCardDeck Deck(int deckId, int deckType, std::initializer_list<userIdolCard> slots,
                             int64_t oshi) {
    userIdolCardDeck deck;
    deck.cardDeckId = deckId;
    deck.deckType = deckType;
    deck.oshiCardSerialNo = oshi;
    deck.userIdolCardList.emplace();
    for (const userIdolCard& card : slots) deck.userIdolCardList->push_back(card);
    while (deck.userIdolCardList->size() < 5) deck.userIdolCardList->push_back(userIdolCard());
    return deck;
}

inline std::vector<int64_t> Serials(const userIdolCardDeck& deck) {
    std::vector<int64_t> serials;
    for (const userIdolCard& card : *deck.userIdolCardList) serials.push_back(card.cardSerialNo);
    return serials;
}

inline std::vector<int64_t> Serials(const std::vector<userIdolCard>& cards) {
    std::vector<int64_t> serials;
    for (const userIdolCard& card : cards) serials.push_back(card.cardSerialNo);
    return serials;
}

}  // namespace morvane::testing
