/*
 * Runs the icon choice: it lists the owned icons, filters them by category and previews the deck
 * bonus for the icon under selection. Opening works out the favourite card's costume and the deck
 * sum once, and each later tap recomputes only the icon's factor on top of them. A tap travels
 * from the cell through its callback to the popup, which marks the visible cells again and moves
 * the total. OK works in up to two requests, first the icon change and then the clearing of new
 * marks, and the popup closes after the last one succeeds.
 */
#include "outgame/cards/IconSelect.h"

#include <algorithm>
#include <optional>

#include "core/Client.h"
#include "core/GameData.h"
#include "data/MasterData.h"
#include "outgame/cards/DeckBonus.h"
#include "outgame/cards/TotalPctg.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "ui/audio/AudioManager.h"
#include "ui/popup/MenuPopup.h"
#include "ui/widgets/IconManager.h"
#include "ui/widgets/Indicator.h"
#include "ui/widgets/ListItemContent.h"
#include "ui/widgets/UICustomGridLayoutGroup.h"

namespace morvane {
namespace {

constexpr float kBusyDelay = 1.0f;
constexpr const char* kIconType = "2";

void Shown(platform::SceneObject* node, bool shown) {
    if (node) node->SetActive(shown);
}

// Returns a reference, so the empty fallback is static and outlives the call. Callers that keep
// the icons copy them.
const std::vector<userIcon>& OwnedIcons() {
    static const std::vector<userIcon> kNone;
    const userInfo* info = GameData::Instance()._userInfo.get();
    return info && info->userIconList ? *info->userIconList : kNone;
}

}  // namespace

// --- IconSelectItem ---

void IconSelectItem::SetIconData(const userIcon& data, bool isSelected, std::function<void(int)> select) {
    // Cells are reused while scrolling, so all that the previous icon left is cleared first. The
    // picture stays hidden until its sprite arrives, or the cell would show the old picture under
    // the new count and marks.
    if (icon) {
        icon->SetSprite(nullptr);
        icon->SetActive(false);
    }
    Shown(badge, false);
    Shown(selectFrame, false);
    Shown(haveData.node, false);
    if (haveData.num) haveData.num->SetText("");
    // Stored before the sprite is requested, because the callback compares its icon id with this
    // one.
    userIcon_ = data;
    onSelected = std::move(select);
    // The callback holds a reference it can test, since the cell may be destroyed before the
    // sprite arrives.
    const platform::Ref<IconSelectItem> self = RefAs<IconSelectItem>();
    const int iconId = data.iconId;
    IconManager::GetPlayerIcon(iconId, [self, iconId](std::shared_ptr<platform::Sprite> sprite) {
        IconSelectItem* cell = self.Get();
        // A recycled cell may show another icon by now.
        if (!cell || !sprite || !cell->icon || cell->userIcon_.iconId != iconId) return;
        cell->icon->SetSprite(std::move(sprite));
        cell->icon->SetActive(true);
    });
    if (data.iconCnt > 0) {
        Shown(haveData.node, true);
        if (haveData.num) haveData.num->SetText("x" + std::to_string(data.iconCnt));
    }
    Shown(badge, data.isNew);
    SetSelected(isSelected);
    SetActive(true);
}

void IconSelectItem::SetSelected(bool isSelected) {
    selected = isSelected;
    Shown(selectFrame, isSelected);
}

// A tap on the selected cell does nothing, so neither the sound nor the preview repeats. The cell
// doesn't mark itself: the popup's callback does that through SetSelected.
void IconSelectItem::OnSelect() {
    if (selected || !onSelected) return;
    AudioManager::PlayButtonSE();
    onSelected(userIcon_.iconId);
}

// --- IconSelect ---

void IconSelect::OnFirstFrame() {
    const userData* data = GameData::Instance()._userData.get();
    // Must come before SetOshiData, which ends in a first preview for selectId. selectIdBuf keeps
    // the icon in use, against which OK compares.
    selectId = selectIdBuf = data ? data->iconId : 0;
    SetOshiData();
    SetCategories();
    hasNew = false;
    // Looks through all owned icons, not just those a category shows, because clearing the marks
    // isn't tied to the category on display.
    for (const userIcon& icon : OwnedIcons()) hasNew = hasNew || icon.isNew;
    // Filled before the grid is sized, as the grid's cells are looked up in this list by index.
    selectIconList = OwnedIcons();
    if (grid) {
        grid->onVisibleListItem(platform::Guard(
            RefAs<IconSelect>(),
            [](IconSelect& self, ListItemContent& cell, UICustomGridLayoutGroup::DoneDelegate done) {
                self.OnVisibleListItem(cell, cell.index());
                if (done) done();
            }));
        grid->ReSizeScrollArea(static_cast<int>(selectIconList.size()));
    }
}

// Finds the deck in use and its favourite card, then keeps the two values that don't depend on the
// icon. Without a deck, a favourite or the card's master record they stay 0, and the preview shows
// 0.0 for every icon.
void IconSelect::SetOshiData() {
    oshiData = {};
    const GameData& game = GameData::Instance();
    const userData* data = game._userData.get();
    const userInfo* info = game._userInfo.get();
    const MasterData& master = MasterData::Instance();
    const userIdolCardDeck* deck = data && info && info->userIdolCardDeckList
                                       ? info->userIdolCardDeckList->FindById(data->cardDeckId)
                                       : nullptr;
    const userIdolCard* favourite = nullptr;
    if (deck && deck->userIdolCardList) {
        for (const userIdolCard& card : *deck->userIdolCardList) {
            // Serial 0 means no card. Without the second test, a deck with no favourite would
            // match its first empty slot.
            if (card.cardSerialNo == deck->oshiCardSerialNo && card.cardSerialNo != 0) {
                favourite = &card;
                break;
            }
        }
    }
    Shown(nameData.member, false);
    if (deck && favourite) {
        const MstIdolMember* member =
            master.mstIdolMemberList ? master.mstIdolMemberList->FindById(favourite->memberId) : nullptr;
        if (nameData.member) {
            nameData.member->SetText(member ? member->memberName : "");
            nameData.member->SetActive(true);
        }
        const int64_t sum =
            DeckBonus::DeckSum(deck->deckType, *deck->userIdolCardList, deck->memberId, data->favoriteBoost);
        const MstIdolCard* record =
            master.mstIdolCardList ? master.mstIdolCardList->FindByCardId(favourite->cardId) : nullptr;
        if (record) oshiData = {record->costumeId, sum};
    }
    // Without animation, as there is no earlier value to move from.
    CalculationTotalPctg(false);
}

// Groups the owned icons by category and leaves out categories that would show an empty list. The
// dropdown gets the same order after its entry for all icons, so entry n stands for
// searchedIconList[n - 1]; OnChangeIcon relies on this.
void IconSelect::SetCategories() {
    searchedIconList.clear();
    const MasterData& master = MasterData::Instance();
    if (master.mstIconCategoryList && master.mstIconList) {
        for (const MstIconCategory& category : *master.mstIconCategoryList) {
            std::vector<int> ids;
            for (const MstIcon& icon : *master.mstIconList) {
                if (icon.iconCategoryId == category.iconCategoryId) ids.push_back(icon.iconId);
            }
            if (ids.empty()) continue;
            std::vector<userIcon> owned;
            for (const userIcon& icon : OwnedIcons()) {
                if (std::find(ids.begin(), ids.end(), icon.iconId) != ids.end()) owned.push_back(icon);
            }
            if (!owned.empty()) searchedIconList.emplace_back(category.iconCategoryName, std::move(owned));
        }
    }
    if (!dropdownIcon) return;
    dropdownIcon->options.clear();
    dropdownIcon->options.push_back({kAll, nullptr});
    for (const auto& [name, icons] : searchedIconList) dropdownIcon->options.push_back({name, nullptr});
    dropdownIcon->SetValueWithoutNotify(0);
    dropdownIcon->RefreshShownValue();
}

int64_t IconSelect::IconBonus() {
    const MasterData& master = MasterData::Instance();
    const MstIcon* icon = master.mstIconList ? master.mstIconList->FindById(selectId) : nullptr;
    // An icon without a master record counts as x1.0, and the name, colours and match mark stay as
    // they were.
    if (!icon) return DeckBonus::kNoIconFactor;
    const std::optional<DeckBonus::IconData> data = DeckBonus::MakeIconData(selectId, master);
    // The rarity test is needed because costumeId is 0 both for an icon without a costume and for
    // a missing favourite card; comparing costumes alone would call that a match.
    const bool match =
        data && data->rarity == DeckBonus::kCostumeRarity && data->costumeId == oshiData.costumeId;
    const int64_t factor = DeckBonus::IconFactor(data, match, GameData::Instance());
    const platform::Color colour = match ? nameData.match : nameData.normal;
    if (nameData.icon) {
        nameData.icon->SetText(icon->iconName);
        nameData.icon->SetColor(colour);
        nameData.icon->SetActive(true);
    }
    if (nameData.member) nameData.member->SetColor(colour);
    Shown(nameData.effect, match);
    if (match) {
        if (AudioManager* audio = AudioManager::Instance()) audio->PlaySE(kMatchSe);
    }
    return factor;
}

// For a deck sum of 500 and a matching icon at x3.0, 500 x 30000 gives 150 tenths, shown as 15.0.
// IconBonus also updates the name, mark and sound, so each call here refreshes those too.
void IconSelect::CalculationTotalPctg(bool isChange) {
    const int64_t total = DeckBonus::Total(oshiData.deckTotalPctg, IconBonus());
    if (totalPctg) totalPctg->SetTarget(DeckBonus::Shown(total), isChange);
}

void IconSelect::OnVisibleListItem(platform::SceneObject& cell, int index) {
    auto* item = cell.FindInChildren<IconSelectItem>();
    // The index comes from the grid and is checked against the current list, which a change of
    // category may have shortened.
    if (!item || index < 0 || static_cast<size_t>(index) >= selectIconList.size()) return;
    const userIcon& icon = selectIconList[static_cast<size_t>(index)];
    item->SetIconData(
        icon, icon.iconId == selectId,
        platform::Guard(RefAs<IconSelect>(), [](IconSelect& self, int id) { self.OnSelectIcon(id); }));
}

void IconSelect::OnSelectIcon(int iconId) {
    selectId = iconId;
    if (grid) {
        // Only visible cells need the new mark; the others get theirs from OnVisibleListItem when
        // they scroll into view.
        for (const auto& [index, cell] : grid->ShownCells()) {
            if (auto* item = cell->FindInChildren<IconSelectItem>())
                item->SetSelected(item->userIcon_.iconId == selectId);
        }
    }
    CalculationTotalPctg(true);
}

// Swaps the list under the grid but keeps selectId, so the chosen icon and its preview survive
// even when the new category doesn't contain it. Choosing the same entry again does nothing.
void IconSelect::OnChangeIcon(int value) {
    if (value == searchType) return;
    searchType = value;
    AudioManager::PlayButtonSE();
    if (value == 0) {
        selectIconList = OwnedIcons();
    } else if (static_cast<size_t>(value) <= searchedIconList.size()) {
        selectIconList = searchedIconList[static_cast<size_t>(value) - 1].second;
    } else {
        selectIconList.clear();
    }
    if (grid) grid->ReSizeScrollArea(static_cast<int>(selectIconList.size()));
    // Back to the top, since the old scroll position may lie beyond the end of a shorter list.
    if (scroll) scroll->SetNormalizedPosition({0, 1});
}

// Ends the wait in either case and tells the caller whether to stop. On failure the popup stays
// open, so the player can press OK again.
bool IconSelect::Failed(ClientBase::RESULTTYPE result, const std::shared_ptr<Protocol>& protocol) {
    if (Indicator* indicator = Indicator::Instance()) indicator->Hide();
    if (result == ClientBase::SUCCESS) return false;
    MenuPopup* popups = MenuPopup::Instance();
    if (popups && protocol) popups->ShowAPIErrorDialog(result, *protocol, nullptr);
    return true;
}

void IconSelect::OnOK() {
    AudioManager::PlayButtonSE();
    // Nothing to change on the server, but new marks may still need clearing.
    if (selectId == selectIdBuf) {
        ResetNew();
        return;
    }
    Client* client = Client::Instance();
    const bool queued =
        client &&
        client->ChangeIcon(
            selectId, platform::Guard(RefAs<IconSelect>(), [](IconSelect& self, ClientBase::RESULTTYPE result,
                                                              const std::shared_ptr<Protocol>& protocol) {
                if (self.Failed(result, protocol)) return;
                // Recorded before the second request: if clearing the marks then fails, another OK
                // skips the icon change and repeats only the clearing.
                self.selectIdBuf = self.selectId;
                self.ResetNew();
            }));
    if (queued) {
        if (Indicator* indicator = Indicator::Instance()) indicator->Show(kBusyDelay);
    }
}

// The last step of OK. With no new mark it closes at once; otherwise it closes only when the
// server has accepted the clearing.
void IconSelect::ResetNew() {
    if (!hasNew) {
        Close();
        return;
    }
    Client* client = Client::Instance();
    const bool queued =
        client && client->ResetNewFlg(
                      kIconType, "0",
                      platform::Guard(RefAs<IconSelect>(), [](IconSelect& self, ClientBase::RESULTTYPE result,
                                                              const std::shared_ptr<Protocol>& protocol) {
                          if (self.Failed(result, protocol)) return;
                          self.hasNew = false;
                          self.Close();
                      }));
    if (queued) {
        if (Indicator* indicator = Indicator::Instance()) indicator->Show(kBusyDelay);
    }
}

}  // namespace morvane
