/*
 * Edits the stamp and glow-stick decks in per-page buffers and sends them to the server on
 * closing. Show has both pages copy the player's data through SetData, which also settles the deck
 * shown. Later taps change only page members, and UpdateDeck and SetActiveItem redraw from them.
 * OnClose compares the buffers with the server's decks: a difference goes through SendDecks and,
 * on success, ResetNew, while unchanged decks go straight to ResetNew. The shared logic reaches
 * each kind's lists, master table and icons through virtual hooks. Pictures and replies come back
 * in callbacks tied to references, since their target may be gone by then.
 */
#include "outgame/cards/ChangeItemSelect.h"

#include <algorithm>

#include "core/Client.h"
#include "core/GameData.h"
#include "data/MasterData.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/audio/AudioManager.h"
#include "ui/popup/MenuPopup.h"
#include "ui/widgets/IconManager.h"
#include "ui/widgets/Indicator.h"

namespace morvane {
namespace {

constexpr float kBusyDelay = 1.0f;

// Accepts null, so optional scene nodes need no check at the call.
void Shown(platform::SceneObject* node, bool shown) {
    if (node) node->SetActive(shown);
}

// Dereferences without a check, so the user data must exist before a page asks for its deck in
// use.
userData& User() {
    return *GameData::Instance()._userData;
}

// May be null, unlike User(); the hooks below then report no items and no server decks.
const userInfo* Info() {
    return GameData::Instance()._userInfo.get();
}

// Copies a server record's ids into a page deck. The source must hold no more than five ids; with
// fewer, the remaining slots stay 0, which means empty.
template <class Array>
ChangeItemPageBase::Deck ToDeck(const Array& ids) {
    ChangeItemPageBase::Deck deck{};
    std::copy(ids.begin(), ids.end(), deck.begin());
    return deck;
}

}  // namespace

// --- ChangeItem ---

void ChangeItem::OnSelect() {
    if (onSelect) onSelect(itemId);
}

// --- ChangeItemDeckElement ---

void ChangeItemDeckElement::Set(
    int id, int count,
    const std::function<void(int, std::function<void(std::shared_ptr<platform::Sprite>)>)>& load) {
    // Stored before the load starts, because the picture callback compares its own id with this
    // one.
    itemId = id;
    cyalumeCnt = count;
    if (imgItem) {
        // The old picture goes first, so a slot being emptied or refilled never shows the previous
        // item.
        imgItem->SetSprite(nullptr);
        imgItem->SetActive(false);
    }
    Shown(imgBack, false);
    Shown(goCount, false);
    if (id == 0) return;
    Shown(imgBack, true);
    if (!imgItem) return;
    // Transparent until its picture arrives, then at full opacity.
    const platform::Color colour = imgItem->GetColor();
    imgItem->SetColor({colour.r, colour.g, colour.b, 0});
    const platform::Ref<ChangeItemDeckElement> self = RefAs<ChangeItemDeckElement>();
    load(id, [self, id, colour](std::shared_ptr<platform::Sprite> sprite) {
        ChangeItemDeckElement* slot = self.Get();
        // A slot can change while its picture loads. If it goes from 12 to 15, the late picture of
        // 12 fails this test and is dropped instead of covering 15.
        if (!slot || slot->itemId != id || !slot->imgItem) return;
        slot->imgItem->SetSprite(std::move(sprite));
        // Full opacity is written as 1 because the captured colour may already be transparent,
        // when an earlier picture of this slot had not arrived.
        slot->imgItem->SetColor({colour.r, colour.g, colour.b, 1});
        slot->imgItem->SetActive(true);
    });
}

// --- ChangeItemPageBase ---

void ChangeItemPageBase::SetData() {
    const std::vector<OwnedItem> owned = Owned();
    Shown(nothing, owned.empty());
    deckNo = -1;
    // Cells are rebuilt on every call, so the old ones are destroyed before their pointers are
    // dropped.
    for (ChangeItem* item : changeItems) platform::Destroy(item);
    changeItems.clear();
    // A reference into the user data: the correction from 0 or less to 1 is written there too, so
    // by itself it does not count as a change on closing.
    int& inUse = DeckInUse();
    if (inUse <= 0) inUse = 1;
    selectDeckIdBuf = inUse;
    for (int i = 0; i < deckMaxCnt; ++i) {
        // A deck the server lacks starts as five empty slots. Deck ids run from 1 to 3, buffer
        // indexes from 0 to 2.
        deckBuf[static_cast<size_t>(i)] = ServerDeck(i + 1).value_or(Deck{});
        if (inUse == i + 1) deckNo = i;
    }
    // A deck in use beyond the three is shown, and put in use, as the first.
    if (deckNo < 0) deckNo = 0;
    // No slot is selected at first, so tapping an item changes nothing until OnDeckItemChange
    // picks a slot.
    deckItemNo = -1;
    hasNew = false;
    const platform::Ref<ChangeItemPageBase> self = RefAs<ChangeItemPageBase>();
    for (const OwnedItem& entry : owned) {
        auto* item = goParent ? platform::Instantiate<ChangeItem>(itemTemplate, goParent) : nullptr;
        if (!item) continue;
        // Comes after the cell check, so only items that got a cell can cause a reset of new
        // marks.
        hasNew = hasNew || entry.isNew;
        item->itemType = Kind();
        item->itemId = entry.id;
        item->cyalumeCnt = entry.count;
        Shown(item->imgSet, IsSet(entry.id));
        Shown(item->imgNew, entry.isNew);
        const bool counted = Kind() == ChangeItem::Item_Cyalume;
        Shown(item->have.goParent, counted);
        if (counted && item->have.txtCount) item->have.txtCount->SetText("x" + std::to_string(entry.count));
        item->onSelect = [self](int id) {
            if (ChangeItemPageBase* page = self.Get()) page->OnSelectItem(id);
        };
        if (item->imgItem) {
            const platform::Ref<ChangeItem> cell = item->RefAs<ChangeItem>();
            LoadIcon(entry.id, [cell](std::shared_ptr<platform::Sprite> sprite) {
                // Another SetData may have destroyed this cell before its picture arrived.
                ChangeItem* shown = cell.Get();
                if (!shown || !sprite || !shown->imgItem) return;
                shown->imgItem->SetSprite(std::move(sprite));
                shown->imgItem->SetActive(true);
            });
        }
        changeItems.push_back(item);
    }
    UpdateDeck();
}

void ChangeItemPageBase::UpdateDeck() {
    const Deck& deck = deckBuf[static_cast<size_t>(deckNo)];
    const platform::Ref<ChangeItemPageBase> self = RefAs<ChangeItemPageBase>();
    const auto load = [self](int id, std::function<void(std::shared_ptr<platform::Sprite>)> onSprite) {
        if (ChangeItemPageBase* page = self.Get()) page->LoadIcon(id, std::move(onSprite));
    };
    for (size_t i = 0; i < changeItemDecks.size(); ++i) {
        ChangeItemDeckElement* slot = changeItemDecks[i];
        if (!slot) continue;
        slot->itemType = Kind();
        // An id the master table lacks shows as an empty slot.
        const int id = deck[i];
        // Only the display is emptied: deckBuf keeps the unknown id, so it neither counts as an
        // edit nor gets lost when the decks are sent.
        slot->Set(id != 0 && InMaster(id) ? id : 0, CountOf(id), load);
        Shown(slot->selectFrame, static_cast<int>(i) == deckItemNo);
    }
    if (txtDeckNow) txtDeckNow->SetText(std::to_string(deckNo + 1));
    if (txtDeckMax) txtDeckMax->SetText(std::to_string(deckMaxCnt));
}

void ChangeItemPageBase::SetActiveItem() {
    for (ChangeItem* item : changeItems) Shown(item->imgSet, IsSet(item->itemId));
}

bool ChangeItemPageBase::IsSet(int itemId) const {
    const Deck& deck = deckBuf[static_cast<size_t>(deckNo)];
    return std::find(deck.begin(), deck.end(), itemId) != deck.end();
}

// Builds the owned list anew on each call. An item that is not owned gives 0, and so does a stamp,
// whose count is not tracked.
int ChangeItemPageBase::CountOf(int itemId) const {
    for (const OwnedItem& item : Owned()) {
        if (item.id == itemId) return item.count;
    }
    return 0;
}

bool ChangeItemPageBase::IsChangedDeck() const {
    // Paging alone is a change, because the deck shown is the deck in use: opening on deck 1 and
    // closing on deck 2 sends the decks.
    if (DeckIdInUse() != selectDeckIdBuf) return true;
    for (int i = 0; i < deckMaxCnt; ++i) {
        const std::optional<Deck> server = ServerDeck(i + 1);
        // A deck missing on the server counts as changed even when its buffer is empty, so closing
        // then sends all three.
        if (!server || *server != deckBuf[static_cast<size_t>(i)]) return true;
    }
    return false;
}

void ChangeItemPageBase::OnLeft() {
    AudioManager::PlayButtonSE();
    // Adding 2 modulo 3 steps back without going negative: 0 becomes 2, and 2 becomes 1. This
    // relies on deckMaxCnt being 3.
    deckNo = (deckNo + 2) % deckMaxCnt;
    DeckChanged();
}

void ChangeItemPageBase::OnRight() {
    AudioManager::PlayButtonSE();
    deckNo = (deckNo + 1) % deckMaxCnt;
    DeckChanged();
}

void ChangeItemPageBase::OnDeckItemChange(int slot) {
    // Tapping the selected slot again neither deselects it nor plays a sound.
    if (slot == deckItemNo) return;
    AudioManager::PlayButtonSE();
    deckItemNo = slot;
    for (size_t i = 0; i < changeItemDecks.size(); ++i) {
        if (changeItemDecks[i]) Shown(changeItemDecks[i]->selectFrame, static_cast<int>(i) == deckItemNo);
    }
}

void ChangeItemPageBase::OnSelectItem(int itemId) {
    AudioManager::PlayButtonSE();
    // Guards the index below; -1 means that no slot is selected.
    if (deckItemNo < 0 || deckItemNo >= kSlots) return;
    Deck& deck = deckBuf[static_cast<size_t>(deckNo)];
    int& slot = deck[static_cast<size_t>(deckItemNo)];
    // Tapping the item already in the selected slot takes it out. Only that slot is compared, so
    // an item in slot 0 tapped with slot 2 selected fills slot 2 as well.
    slot = slot == itemId ? 0 : itemId;
    DeckChanged();
}

// --- the two pages ---

std::vector<ChangeItemPageBase::OwnedItem> ShutampPage::Owned() const {
    std::vector<OwnedItem> items;
    const userInfo* info = Info();
    const auto& master = MasterData::Instance().mstStampList;
    if (!info || !info->userStampList || !master) return items;
    for (const userStamp& stamp : *info->userStampList) {
        // A stamp without a master record is left out, and the count is a fixed 0.
        if (master->FindById(stamp.stampId)) items.push_back({stamp.stampId, 0, stamp.isNew});
    }
    return items;
}

bool ShutampPage::InMaster(int itemId) const {
    const auto& master = MasterData::Instance().mstStampList;
    return master && master->FindById(itemId);
}

// Returns a reference so that SetData can correct the stored id in place.
int& ShutampPage::DeckInUse() const {
    return User().stampDeckId;
}

std::optional<ChangeItemPageBase::Deck> ShutampPage::ServerDeck(int deckId) const {
    const userInfo* info = Info();
    const userStampDeck* deck =
        info && info->userStampDeckList ? info->userStampDeckList->FindById(deckId) : nullptr;
    if (!deck) return std::nullopt;
    return ToDeck(deck->stampIds);
}

void ShutampPage::LoadIcon(int itemId,
                           std::function<void(std::shared_ptr<platform::Sprite>)> onSprite) const {
    IconManager::GetShutampIcon(itemId, std::move(onSprite));
}

// Returns all three decks, empty ones included, with ids 1 to 3 taken from the buffer position.
std::vector<userStampDeck> ShutampPage::Decks() const {
    std::vector<userStampDeck> decks;
    for (int i = 0; i < deckMaxCnt; ++i) {
        userStampDeck deck;
        deck.deckId = i + 1;
        std::copy(deckBuf[static_cast<size_t>(i)].begin(), deckBuf[static_cast<size_t>(i)].end(),
                  deck.stampIds.begin());
        decks.push_back(deck);
    }
    return decks;
}

std::vector<ChangeItemPageBase::OwnedItem> CyalumePage::Owned() const {
    std::vector<OwnedItem> items;
    const userInfo* info = Info();
    const auto& master = MasterData::Instance().mstCyalumeList;
    if (!info || !info->userCyalumeList || !master) return items;
    for (const userCyalume& cyalume : *info->userCyalumeList) {
        // The same master filter as for stamps, but here the owned count is passed on for the
        // cells.
        if (master->FindById(cyalume.cyalumeId))
            items.push_back({cyalume.cyalumeId, cyalume.cyalumeCnt, cyalume.isNew});
    }
    return items;
}

bool CyalumePage::InMaster(int itemId) const {
    const auto& master = MasterData::Instance().mstCyalumeList;
    return master && master->FindById(itemId);
}

int& CyalumePage::DeckInUse() const {
    return User().cyalumeDeckId;
}

std::optional<ChangeItemPageBase::Deck> CyalumePage::ServerDeck(int deckId) const {
    const userInfo* info = Info();
    const userCyalumeDeck* deck =
        info && info->userCyalumeDeckList ? info->userCyalumeDeckList->FindById(deckId) : nullptr;
    if (!deck) return std::nullopt;
    return ToDeck(deck->cyalumeIds);
}

void CyalumePage::LoadIcon(int itemId,
                           std::function<void(std::shared_ptr<platform::Sprite>)> onSprite) const {
    IconManager::GetCyalumeIcon(itemId, std::move(onSprite));
}

std::vector<userCyalumeDeck> CyalumePage::Decks() const {
    std::vector<userCyalumeDeck> decks;
    for (int i = 0; i < deckMaxCnt; ++i) {
        userCyalumeDeck deck;
        deck.cyalumeDeckId = i + 1;
        std::copy(deckBuf[static_cast<size_t>(i)].begin(), deckBuf[static_cast<size_t>(i)].end(),
                  deck.cyalumeIds.begin());
        decks.push_back(deck);
    }
    return decks;
}

// --- ChangeItemSelect ---

void ChangeItemSelect::Show(int page) {
    // Any value other than page_cyalume opens the stamp page.
    pageType = page == page_cyalume ? page_cyalume : page_shutamp;
    // Both pages are filled, not just the visible one, because closing compares and sends both.
    for (ChangeItemPageBase* base : changeItemPageBases) {
        if (base) base->SetData();
    }
    OnChangePageType(pageType);
}

void ChangeItemSelect::OnChangePageType(int page) {
    pageType = page == page_cyalume ? page_cyalume : page_shutamp;
    for (size_t i = 0; i < changeItemPageBases.size(); ++i) {
        if (changeItemPageBases[i]) changeItemPageBases[i]->SetActive(static_cast<int>(i) == pageType);
    }
}

void ChangeItemSelect::OnClose() {
    AudioManager::PlayButtonSE();
    const bool changed =
        std::any_of(changeItemPageBases.begin(), changeItemPageBases.end(),
                    [](const ChangeItemPageBase* page) { return page && page->IsChangedDeck(); });
    if (changed) {
        SendDecks();
    } else {
        ResetNew();
    }
}

void ChangeItemSelect::HideBusy() {
    if (Indicator* indicator = Indicator::Instance()) indicator->Hide();
}

void ChangeItemSelect::SendDecks() {
    // The casts rely on the order of the array: stamps at 0, glow sticks at 1. If either page or
    // the client is missing, the popup closes without sending.
    auto* stamps = dynamic_cast<ShutampPage*>(changeItemPageBases[page_shutamp]);
    auto* cyalumes = dynamic_cast<CyalumePage*>(changeItemPageBases[page_cyalume]);
    Client* client = Client::Instance();
    if (!stamps || !cyalumes || !client) {
        Close();
        return;
    }
    const std::vector<userStampDeck> stampDecks = stamps->Decks();
    const std::vector<userCyalumeDeck> cyalumeDecks = cyalumes->Decks();
    // Both vectors end with this function, so their addresses are good only during the call; the
    // reply handler captures neither.
    const bool queued = client->SetIngameItemDeck(
        stamps->DeckIdInUse(), &stampDecks, cyalumes->DeckIdInUse(), &cyalumeDecks,
        platform::Guard(RefAs<ChangeItemSelect>(), [](ChangeItemSelect& self, ClientBase::RESULTTYPE result,
                                                      const std::shared_ptr<Protocol>& protocol) {
            if (result == ClientBase::SUCCESS) {
                // The busy indicator is left up here, because ResetNew hides it when it closes or
                // when its own reply arrives.
                self.ResetNew();
                return;
            }
            HideBusy();
            MenuPopup* popups = MenuPopup::Instance();
            if (!popups) return;
            // Runs before the error dialog is opened, so that the dialog is not closed along with
            // the rest.
            popups->CloseAll();
            if (protocol) popups->ShowAPIErrorDialog(result, *protocol, nullptr);
        }));
    if (queued) {
        if (Indicator* indicator = Indicator::Instance()) indicator->Show(kBusyDelay);
    }
}

void ChangeItemSelect::ResetNew() {
    std::string types, ids;
    for (const ChangeItemPageBase* page : changeItemPageBases) {
        if (!page || !page->hasNew) continue;
        // Both strings grow together, one entry per page with new marks: both pages give "4|7" and
        // "0|0", the glow-stick page alone gives "7" and "0".
        types += (types.empty() ? "" : "|") + std::string(page->NewType());
        ids += ids.empty() ? "0" : "|0";
    }
    Client* client = Client::Instance();
    if (types.empty() || !client) {
        // Reached directly from OnClose or after a deck request, in which case the indicator may
        // still be up.
        HideBusy();
        Close();
        return;
    }
    const bool queued = client->ResetNewFlg(
        types, ids,
        platform::Guard(RefAs<ChangeItemSelect>(), [](ChangeItemSelect& self, ClientBase::RESULTTYPE result,
                                                      const std::shared_ptr<Protocol>& protocol) {
            HideBusy();
            if (result == ClientBase::SUCCESS) {
                self.Close();
                return;
            }
            // On failure the editor stays open under the dialog, unlike after a failed deck
            // request.
            MenuPopup* popups = MenuPopup::Instance();
            if (popups && protocol) popups->ShowAPIErrorDialog(result, *protocol, nullptr);
        }));
    if (queued) {
        if (Indicator* indicator = Indicator::Instance()) indicator->Show(kBusyDelay);
    }
}

void ChangeItemSelect::Close() {
    // Saving comes first, so each path that ends in this Close stores the game state before the
    // popup goes.
    GameData::Instance().Save();
    AbstractPopup::Close();
}

}  // namespace morvane
