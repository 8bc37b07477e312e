/*
 * Runs the collection screen from the moment it is shown until it is left. Showing it requests a
 * summary; the reply makes a working copy of the card decks, sets up the deck editor and builds
 * the rows. Taps on rows and slots request card lists, and the popups opened from the replies
 * report back so that the editor is redrawn. A frame hook meanwhile keeps the player's leading
 * card and the lock icons in step with the data. Leaving compares the copy with the server's
 * decks, sends the differences and drops the copy, so edits must go to the copy while the screen
 * is open.
 */
#include "outgame/cards/Collection.h"

#include "core/Client.h"
#include "core/GameData.h"
#include "core/protocol/getCollectionInfoList.h"
#include "core/protocol/getIdolCardList.h"
#include "core/protocol/getRarityCardList.h"
#include "data/MasterData.h"
#include "outgame/cards/CardDeckUI.h"
#include "outgame/cards/CardDecks.h"
#include "outgame/cards/CardInformation.h"
#include "outgame/cards/CardList.h"
#include "outgame/cards/CardListAll.h"
#include "outgame/cards/CardListArchive.h"
#include "outgame/cards/CardsRequest.h"
#include "outgame/cards/CollectionItem.h"
#include "outgame/cards/CollectionItemGroup.h"
#include "outgame/entry/TitleScene.h"
#include "ui/audio/AudioManager.h"
#include "ui/popup/MenuPopup.h"

namespace morvane {
namespace {

void LockFooter(bool locked) {
    if (TitleScene* scene = TitleScene::Instance()) scene->UpdateFooterClick(locked);
}

// Gives 0 when there is no player data or no home lock card; CheckChangeDeck reads 0 or less as no
// lock.
int HomeLockMember() {
    const userData* data = GameData::Instance()._userData.get();
    return data && data->oshiIdolCardHome ? data->oshiIdolCardHome->memberId : 0;
}

}  // namespace

void Collection::Show(bool active) {
    if (active) {
        if (AudioManager* audio = AudioManager::Instance()) audio->PlayBGM(kBgm);
        // The old rows go before the request is sent, so nothing outdated can be tapped while the
        // reply is on its way.
        ClearRows();
        if (Client* client = Client::Instance()) {
            CardsRequest::Request(
                RefAs<SceneObject>(), [client](auto done) { return client->GetCollectionInfoList(done); },
                platform::Guard(
                    RefAs<Collection>(), [](Collection& self, const std::shared_ptr<Protocol>& reply) {
                        self.OnCollectionInfo(static_cast<const protocol::getCollectionInfoList&>(*reply));
                    }));
        }
        isShowed = true;
        SetActive(true);
        return;
    }
    if (isShowed) {
        CheckChangeDeck();
        // Groups exist once a reply has built rows. Without them there are no open or closed
        // states to store, and the save is skipped.
        if (!collectionItemGroups.empty()) {
            GameData& game = GameData::Instance();
            for (const CollectionItemGroup* group : collectionItemGroups)
                game.SetShowMembersFlg(group->team, group->isShowMembers);
            game.Save();
        }
    } else {
        // A summary reply that came after the tab was left made a working copy: it is sent and dropped.
        CheckChangeDeck();
    }
    isShowed = false;
    SetActive(false);
}

// The rows and the two vectors are cleared together because the vectors hold plain pointers to the
// row objects. The loop counts upward, which relies on Destroy leaving a child in its parent's
// list for the moment.
void Collection::ClearRows() {
    if (goParent) {
        for (size_t i = 0; i < goParent->ChildCount(); ++i) platform::Destroy(goParent->Child(i));
    }
    collectionItemGroups.clear();
    collectionItems.clear();
}

// The order matters: the working copy is made and rid of duplicates before the deck editor is
// initialized, and the lock icons are set last because LockChanges walks the finished rows.
void Collection::OnCollectionInfo(const protocol::getCollectionInfoList& reply) {
    MenuPopup* popup = MenuPopup::Instance();
    if (!reply.deckMsg.empty() && popup) popup->ShowDialogOK("", reply.deckMsg, nullptr, false);
    BackUpCardDeck();
    // Cards are taken out of the copy alone, so a deck corrected here differs from the server's
    // and is sent when the tab is left.
    DeleteDuplicate();
    if (cardDeckUI) {
        cardDeckUI->Initialize(
            platform::Guard(RefAs<Collection>(), [](Collection& self, int id) { self.ChangeDeckId(id); }),
            platform::Guard(RefAs<Collection>(),
                            [](Collection& self, const userIdolCard* card, int rarityType) {
                                self.OnSelectDeckCard(card, rarityType);
                            }));
    }

    const MstIdolMemberList* members = MasterData::Instance().mstIdolMemberList.get();
    if (members && goParent) {
        // Rows are cleared again because an earlier reply may have built some since Show cleared
        // them.
        ClearRows();
        std::vector<userCollection> entries;
        if (reply.userCollectionList) {
            for (const userCollection& entry : *reply.userCollectionList) {
                userCollection copy;
                copy.Copy(entry);
                entries.push_back(std::move(copy));
            }
        }
        // All members go into a single group, which adds its rows to collectionItems; an empty
        // summary makes no group.
        if (!entries.empty()) {
            if (auto* group = platform::Instantiate<CollectionItemGroup>(memberGroup, goParent)) {
                group->SetCollectionItem(
                    entries, collectionItems,
                    platform::Guard(RefAs<Collection>(), [](Collection& self, const MstIdolMember& member) {
                        self.OnSelectCollectionItem(member);
                    }));
                collectionItemGroups.push_back(group);
            }
        }
        // The archive row depends on the master data listing a graduated member, not on the number
        // of archived cards, so it can appear with a count of 0.
        const bool anyGraduate = std::any_of(members->begin(), members->end(),
                                             [](const MstIdolMember& m) { return m.isGraduate; });
        if (anyGraduate) {
            if (auto* archive = platform::Instantiate<CollectionArchiveItem>(archiveItem, goParent)) {
                archive->SetData(reply.archiveCardCnt,
                                 platform::Guard(RefAs<Collection>(), [](Collection& self) {
                                     self.OnSelectArchiveCollectionItem();
                                 }));
                // Added after the member rows, which keeps the archive row last in the vector.
                collectionItems.push_back(archive);
            }
        }
    }
    LockChanges();
}

// Replaces any earlier copy with a new one. Without player data the chosen id is 0, and without
// user info the deck list passed on is null.
void Collection::BackUpCardDeck() {
    GameData& game = GameData::Instance();
    const userIdolCardDeckList* decks = game._userInfo ? game._userInfo->userIdolCardDeckList.get() : nullptr;
    const int32_t deckId = game._userData ? game._userData->cardDeckId : 0;
    game.changedCardDeck = CardDecks::BackUp(deckId, decks);
}

void Collection::DeleteDuplicate() {
    auto& copy = GameData::Instance().changedCardDeck;
    if (!copy || !copy->decks || !CardDecks::DeleteDuplicate(*copy->decks)) return;
    if (MenuPopup* popup = MenuPopup::Instance()) popup->ShowDialogOK("", kDuplicateMsg, nullptr, false);
}

// Changes the choice in the copy alone; the player's own cardDeckId stays as it is, and
// CheckChangeDeck compares the two later.
void Collection::ChangeDeckId(int32_t id) {
    if (CardDecks::HasCopy()) GameData::Instance().changedCardDeck->deckId = id;
}

void Collection::OnSelectDeckCard(const userIdolCard* card, int rarityType) {
    if (card) {
        OnShowCardInfo(*card);
    } else {
        // An empty slot holds no card to replace, hence index -1 and no replacement callback.
        GetRarityCardList(rarityType, -1, nullptr);
    }
}

void Collection::ChangeDeck() {
    if (cardDeckUI) cardDeckUI->UpdateDeck();
}

void Collection::OnDeckTab(bool decks) {
    AudioManager::PlayButtonSE();
    if (rowsPage) rowsPage->SetActive(!decks);
    if (cardDeckUI) cardDeckUI->SetActive(decks);
}

void Collection::OnShowCardInfo(const userIdolCard& card) {
    MenuPopup* popup = MenuPopup::Instance();
    auto* info = popup ? popup->AddChild<CardInformation>(cardInformation, false) : nullptr;
    if (!info) return;
    // The serial number is copied because the callbacks run later, when the card passed in may be
    // gone.
    const int64_t serial = card.cardSerialNo;
    const platform::Ref<CardInformation> infoRef = info->RefAs<CardInformation>();
    auto onFinish = platform::Guard(RefAs<Collection>(), [serial](Collection& self, int64_t result) {
        // A result of 0 is the one that takes the card out of the chosen deck; with any other the
        // deck stays untouched.
        if (result != 0) return;
        if (userIdolCardDeck* deck = CardDecks::Chosen()) CardDecks::Remove(*deck, serial);
        self.ChangeDeck();
    });
    auto onReplacement =
        platform::Guard(RefAs<Collection>(), [serial, infoRef](Collection& self, int rarityType) {
            // Stays -1 for a normal deck or when the card is not in the deck. Otherwise it is the
            // first slot with the card's serial number: with serials 11, 25 and 40 in the slots,
            // card 25 gives index 1. The deck is looked up when the player asks for a replacement,
            // so edits made since the popup opened count.
            int changeIndex = -1;
            const userIdolCardDeck* deck = CardDecks::Chosen();
            if (deck && deck->deckType != CardDecks::kNormalDeck && deck->userIdolCardList) {
                const auto& slots = *deck->userIdolCardList;
                for (size_t i = 0; i < slots.size() && changeIndex < 0; ++i) {
                    if (slots[i].cardSerialNo == serial) changeIndex = static_cast<int>(i);
                }
            }
            self.GetRarityCardList(rarityType, changeIndex, [infoRef](bool replaced) {
                // The card information stays open if the player leaves the list without replacing
                // the card. The reference is tested first because the popup may have closed in the
                // meantime.
                if (replaced && infoRef) infoRef->Close();
            });
        });
    info->Show(card, true, onFinish, false, onReplacement);
}

void Collection::GetRarityCardList(int rarityType, int changeIndex, OnReplacement onReplacement) {
    Client* client = Client::Instance();
    if (!client) return;
    CardsRequest::Request(
        RefAs<SceneObject>(),
        [client, rarityType](auto done) { return client->GetRarityCardList(rarityType, done); },
        platform::Guard(RefAs<Collection>(), [rarityType, changeIndex, onReplacement](
                                                 Collection& self, const std::shared_ptr<Protocol>& reply) {
            const auto& cards = static_cast<const protocol::getRarityCardList&>(*reply).userIdolCardList;
            // A reply without a list counts as 0 cards, and the popup still opens.
            const int count = cards ? static_cast<int>(cards->size()) : 0;
            self.ShowIdolCardListAll(cards, count, rarityType != 0, changeIndex, onReplacement);
        }));
}

void Collection::ShowIdolCardListAll(const std::shared_ptr<userIdolCardList>& cards, int count, bool isNormal,
                                     int changeIndex, OnReplacement onReplacement) {
    MenuPopup* popup = MenuPopup::Instance();
    auto* list = popup ? popup->AddChild<CardListAll>(cardListAll, false) : nullptr;
    if (!list) return;
    // The presence of a callback tells the two callers apart: a replacement started from the card
    // information passes one, a tap on an empty slot passes null.
    const bool forcedUnremove = static_cast<bool>(onReplacement);
    list->ShowCardListAll(
        count, isNormal, cards, forcedUnremove, changeIndex,
        platform::Guard(RefAs<Collection>(), [onReplacement](Collection& self, bool isChanged) {
            // The editor is redrawn whatever isChanged says, and before the callback, which may
            // close the card information.
            self.ChangeDeck();
            if (onReplacement) onReplacement(isChanged);
        }));
}

// Locks the footer while the member's cards are fetched. The lock is taken before the request, and
// it is released here when the request is not queued, when the request's last callback runs, or
// when the reply cannot be turned into an open list.
void Collection::OnSelectCollectionItem(const MstIdolMember& member) {
    LockFooter(true);
    Client* client = Client::Instance();
    const int memberId = member.memberId;
    const bool queued =
        client &&
        CardsRequest::Request(
            RefAs<SceneObject>(),
            [client, memberId](auto done) { return client->GetIdolCardList(memberId, done); },
            platform::Guard(
                RefAs<Collection>(),
                [memberId](Collection& self, const std::shared_ptr<Protocol>& reply) {
                    const auto& cards = static_cast<const protocol::getIdolCardList&>(*reply);
                    const CollectionItem* row = nullptr;
                    // The row is searched for by id when the reply arrives, not captured at the
                    // tap, because the rows may have been rebuilt or cleared in between. Without a
                    // row there is no list to open and the footer is unlocked.
                    for (const CollectionItemBase* item : self.collectionItems) {
                        if (!item->isArchive && item->mstIdol && item->mstIdol->memberId == memberId) {
                            row = static_cast<const CollectionItem*>(item);
                            break;
                        }
                    }
                    MenuPopup* popup = MenuPopup::Instance();
                    auto* list = popup && row ? popup->AddChild<CardList>(self.cardList, false) : nullptr;
                    if (!list) {
                        LockFooter(false);
                        return;
                    }
                    list->ShowCardList(*row->mstIdol, row->userCnt, row->mstCnt(), cards.userIdolCardList,
                                       platform::Guard(self.RefAs<Collection>(),
                                                       [](Collection& owner) { owner.ChangeDeck(); }));
                }),
            [] { LockFooter(false); });
    if (!queued) LockFooter(false);
}

void Collection::OnSelectArchiveCollectionItem() {
    Client* client = Client::Instance();
    if (!client) return;
    // The same call that fetches one member's cards is made with id 0 for the archive row.
    CardsRequest::Request(
        RefAs<SceneObject>(), [client](auto done) { return client->GetIdolCardList(0, done); },
        platform::Guard(RefAs<Collection>(), [](Collection& self, const std::shared_ptr<Protocol>& reply) {
            const CollectionItemBase* archive = nullptr;
            for (const CollectionItemBase* item : self.collectionItems) {
                if (item->isArchive) archive = item;
            }
            MenuPopup* popup = MenuPopup::Instance();
            auto* list = popup ? popup->AddChild<CardListArchive>(self.cardListArchive, false) : nullptr;
            if (!list) return;
            // The total comes from the archive row; if the rows have been cleared since the tap, 0
            // is shown.
            list->Show(archive ? archive->userCnt : 0,
                       static_cast<const protocol::getIdolCardList&>(*reply).userIdolCardList);
        }));
}

// Settles the chosen deck first, then gathers the changed decks, sends both and drops the copy.
// Without a copy it returns at once, so leaving a tab that never got its reply sends nothing.
void Collection::CheckChangeDeck() {
    GameData& game = GameData::Instance();
    if (!CardDecks::HasCopy()) return;
    GameData::LocalChangedCardDeck& copy = *game.changedCardDeck;
    userData* data = game._userData.get();
    const int32_t inUse = data ? data->cardDeckId : 0;
    bool changed = false, warn = false;
    if (copy.deckId != inUse) {
        const userIdolCardDeck* chosen = CardDecks::Find(&copy, copy.deckId);
        // An id with no deck in the copy falls back to the deck in use, which does not count as a
        // change.
        if (!chosen) {
            copy.deckId = inUse;
        } else if (CardDecks::FilledSlots(*chosen) > 0) {
            changed = true;
        } else if (chosen->deckType == CardDecks::kExtraDeck) {
            // An empty extra deck cannot be played with: the first normal deck is chosen instead.
            copy.deckId = 1;
            warn = true;
            changed = true;
        }
    }
    const userIdolCardDeckList* server =
        game._userInfo ? game._userInfo->userIdolCardDeckList.get() : nullptr;
    userIdolCardDeckList changedDecks;
    if (server) {
        // Runs after the chosen id is settled, because the test below has to see the final id,
        // such as 1 after an empty extra deck was turned down.
        for (const userIdolCardDeck* deck : CardDecks::Changed(*server, *copy.decks)) {
            changedDecks.push_back(*deck);
            // When the chosen deck is among the changed ones, its member becomes the player's
            // member at once, before the server answers; the reply handler below reads that id to
            // load the voice.
            if (deck->cardDeckId == copy.deckId && data) data->memberId = deck->memberId;
        }
    }
    changed = changed || !changedDecks.empty();
    if (changed) {
        if (Client* client = Client::Instance()) {
            // The callback captures nothing and fetches GameData again, so it still works if this
            // screen is gone when the answer comes.
            client->SetIdolCardDeck(copy.deckId, &changedDecks,
                                    [](ClientBase::RESULTTYPE result, const std::shared_ptr<Protocol>&) {
                                        if (result != ClientBase::SUCCESS) return;
                                        GameData& state = GameData::Instance();
                                        const userData* player = state._userData.get();
                                        AudioManager* audio = AudioManager::Instance();
                                        // The voice follows the deck's member only while no home
                                        // lock card fixes the member.
                                        if (player && audio && HomeLockMember() <= 0)
                                            audio->LoadMemberVoice(player->memberId);
                                        state.Save();
                                    });
        }
    }
    copy.decks->clear();
    // The name copy refers to the object released here, so nothing below may use it.
    game.changedCardDeck.reset();
    // The message waits until the copy is gone, so the popup opens on settled data.
    if (warn) {
        if (MenuPopup* popup = MenuPopup::Instance()) popup->ShowNoSetCard();
    }
}

// Polls for two changes that no caller reports: another leading card in the chosen deck, and
// another home lock card. Both compare ids first, so a frame without a change copies and redraws
// nothing.
void Collection::OnFrame() {
    GameData& game = GameData::Instance();
    userData* data = game._userData.get();
    if (data && CardDecks::HasCopy()) {
        if (const userIdolCardDeck* chosen = CardDecks::Chosen(); chosen && chosen->userIdolCardList) {
            const int64_t oshi = chosen->oshiCardSerialNo;
            const int64_t shown = data->oshiCard ? data->oshiCard->cardSerialNo : 0;
            if (oshi != shown) {
                for (const userIdolCard& slot : *chosen->userIdolCardList) {
                    // Empty slots have serial 0 and never match. If the deck names a leading card
                    // that none of its slots holds, the player's present one is kept.
                    if (slot.cardSerialNo != 0 && slot.cardSerialNo == oshi) {
                        // The card is copied because the slot belongs to the working copy, whose
                        // decks are cleared on leaving the tab.
                        data->oshiCard = std::make_shared<userIdolCard>(slot);
                        break;
                    }
                }
            }
        }
    }
    if (!collectionItems.empty() && homeLockMemberId != HomeLockMember()) LockChanges();
}

void Collection::LockChanges() {
    // Stored before the icons are set, so the comparison in OnFrame finds the ids equal and does
    // not redraw in every frame.
    homeLockMemberId = HomeLockMember();
    for (CollectionItemBase* item : collectionItems) {
        // The archive row has no member and is passed over.
        if (item->mstIdol) item->ActiveLockIcon(item->mstIdol->memberId == homeLockMemberId);
    }
}

}  // namespace morvane
