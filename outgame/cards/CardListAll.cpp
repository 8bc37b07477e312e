/*
 * Shows the player's cards across members so that one can be chosen for a deck. ShowCardListAll
 * stores the deck context, which is passed on to the card information when a card is tapped. A
 * deck change made there sets isChanged, and OnClose hands that flag to onFinish. Before that,
 * OnClose clears the new marks of the members noted at opening, if there were any.
 */
#include "outgame/cards/CardListAll.h"

#include <algorithm>

#include "core/Client.h"
#include "data/MasterData.h"
#include "outgame/cards/CardDecks.h"
#include "outgame/cards/CardsRequest.h"
#include "outgame/cards/CollectionNarrowDown.h"
#include "outgame/entry/TitleScene.h"
#include "ui/audio/AudioManager.h"

namespace morvane {

// The same count goes to Open twice, as owned count and as total, since this list has no separate
// total to show.
void CardListAll::ShowCardListAll(int count, bool normal,
                                  const std::shared_ptr<morvane::userIdolCardList>& cards, bool unremovable,
                                  int slotIndex, OnFinish finish) {
    isNormal = normal;
    isChanged = false;
    forcedUnremove = unremovable;
    changeIndex = slotIndex;
    onFinish = std::move(finish);
    narrowDownMembers.clear();
    hasNewMembers.clear();
    if (cards) {
        for (const userIdolCard& card : *cards) {
            // A member with several new cards is added once per card; NewFlagTargets removes the
            // repeats when the list closes.
            if (card.isNew) hasNewMembers.push_back(card.memberId);
        }
    }
    mstIdolCards.clear();
    const MasterData& master = MasterData::Instance();
    if (master.mstIdolMemberList && master.mstIdolCardList) {
        for (const MstIdolMember& member : *master.mstIdolMemberList) {
            // Cards of graduated members are left out, so MasterOf returns null for them. The rest
            // follow the order of the member list, and within a member that of the card list.
            if (member.isGraduate) continue;
            for (const MstIdolCard& card : *master.mstIdolCardList) {
                if (card.memberId == member.memberId) mstIdolCards.push_back(card);
            }
        }
    }
    Open(count, count, cards, false);
}

const MstIdolCard* CardListAll::MasterOf(const userIdolCard& card) const {
    for (const MstIdolCard& master : mstIdolCards) {
        if (master.cardId == card.cardId) return &master;
    }
    return nullptr;
}

// A chosen normal deck gets the panel that filters by member. Any other deck, or no chosen deck,
// gets the one that filters by tier and member. False means that no panel could be created.
bool CardListAll::OpenNarrowDown() {
    const userIdolCardDeck* deck = CardDecks::Chosen();
    if (deck && deck->deckType == CardDecks::kNormalDeck) {
        auto* panel = platform::Instantiate<CollectionNarrowDownMember>(narrowDownMemberPanel, this);
        if (!panel) return false;
        panel->ShowCollectionNarrowDownMember(
            SortLabel(), userIdolCardList.get(), narrowDownMembers,
            platform::Guard(RefAs<CardListAll>(),
                            [](CardListAll& self, const std::vector<userIdolCard>* cards,
                               const std::vector<int>* members) {
                                // Null cards leave the stored member filter as it was, while a
                                // null member list that comes with cards clears it.
                                if (cards) self.narrowDownMembers = members ? *members : std::vector<int>();
                                self.TakeNarrowed(cards);
                            }));
        return true;
    }
    return OpenTierAndMemberNarrowDown(false);
}

void CardListAll::OnSelectCardItem(const userIdolCard& card) {
    // The callback is how the card information reports a deck change. The flag stays set until the
    // next ShowCardListAll, so one change is enough however many cards are opened afterwards.
    OpenDeckInformation(
        card, forcedUnremove, changeIndex,
        platform::Guard(RefAs<CardListAll>(), [](CardListAll& self) { self.isChanged = true; }));
}

// Builds two parallel lists joined by "|", with one type "1" per distinct member in order of first
// appearance. Members {12, 7, 12} give types "1|1" and ids "12|7"; an empty input gives two empty
// strings. Both lists must keep the same number of entries.
void CardListAll::NewFlagTargets(const std::vector<int>& members, std::string& types, std::string& ids) {
    std::vector<int> distinct;
    for (int member : members) {
        if (std::find(distinct.begin(), distinct.end(), member) == distinct.end()) distinct.push_back(member);
    }
    types.clear();
    ids.clear();
    for (size_t i = 0; i < distinct.size(); ++i) {
        types += i ? "|1" : "1";
        ids += (i ? "|" : "") + std::to_string(distinct[i]);
    }
}

void CardListAll::OnClose() {
    if (closing_) return;
    closing_ = true;
    AudioManager::PlayButtonSE();
    Client* client = Client::Instance();
    std::string types, ids;
    NewFlagTargets(hasNewMembers, types, ids);
    // Copied to a local so that the result can still be reported after Close without reading the
    // list again.
    const bool changed = isChanged;
    // With no new marks or no client nothing is sent, and the code below closes and reports
    // directly. After a successful request the callback does both; after a failed one the list
    // closes without a report.
    const bool sent = !hasNewMembers.empty() && client &&
                      CardsRequest::Request(
                          RefAs<SceneObject>(),
                          [client, types, ids](auto done) { return client->ResetNewFlg(types, ids, done); },
                          platform::Guard(RefAs<CardListAll>(),
                                          [changed](CardListAll& self, const std::shared_ptr<Protocol>&) {
                                              OnFinish finish = std::move(self.onFinish);
                                              self.Close();
                                              if (finish) finish(changed);
                                          }),
                          platform::Guard(RefAs<CardListAll>(), [](CardListAll& self) { self.Close(); }));
    if (sent) return;
    // Taken out of the field first, because OnDestroyed empties onFinish and the report has to
    // outlast the closing.
    OnFinish finish = std::move(onFinish);
    Close();
    if (finish) finish(changed);
}

void CardListAll::OnDestroyed() {
    if (TitleScene* scene = TitleScene::Instance()) scene->UpdateFooterClick(false);
    onFinish = nullptr;
}

}  // namespace morvane
