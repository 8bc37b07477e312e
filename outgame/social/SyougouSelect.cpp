/*
 * Lets the player pick a title from lists made once, on the first frame, with one list per tab.
 * The grid asks for its cells through OnVisibleListItem, and a tap on a row comes back to Select,
 * which changes selectId and the frames but sends nothing. The server hears of the choice only in
 * OnClose; Finish then resets the new marks if need be and closes. The grid's callback, the taps
 * and the replies go through platform::Guard, since they can arrive after the popup is gone.
 */
#include "outgame/social/SyougouSelect.h"

#include <string>
#include <utility>

#include "core/Client.h"
#include "core/GameData.h"
#include "core/protocol/resetNewFlg.h"
#include "data/MasterData.h"
#include "ui/audio/AudioManager.h"
#include "ui/kit/Theme.h"
#include "ui/popup/MenuPopup.h"
#include "ui/widgets/Indicator.h"
#include "ui/widgets/SyougouBase.h"

namespace morvane {
namespace {

void HideIndicator() {
    if (Indicator* indicator = Indicator::Instance()) indicator->Hide();
}

void ShowIndicator() {
    if (Indicator* indicator = Indicator::Instance()) indicator->Show(1.0f);
}

void ShowError(ClientBase::RESULTTYPE result, Protocol* protocol) {
    MenuPopup* popups = MenuPopup::Instance();
    if (popups && protocol) popups->ShowAPIErrorDialog(result, *protocol, nullptr);
}

}  // namespace

// Can be called again on the same row with another title: the SyougouBase is made once and then
// only given new data, while the mark and the frame are set anew each time.
void SyougouSelectElement::SetData(const ::morvane::userSyogo& syogo, bool isSelected,
                                   std::function<void(int)> selectedFn) {
    if (badge) badge->SetActive(false);
    if (selectFrame) selectFrame->SetActive(false);
    if (!syougouUI && node) syougouUI = platform::Instantiate<SyougouBase>(syougouUITemplate, node);
    userSyogo = syogo;
    onSelected = std::move(selectedFn);
    if (syougouUI) syougouUI->SetData(syogo.syogoId, syogo.achieveCnt);
    if (badge) badge->SetActive(syogo.isNew);
    SetSelected(isSelected);
    SetActive(true);
}

void SyougouSelectElement::SetSelected(bool isSelected) {
    selected = isSelected;
    if (selectFrame) selectFrame->SetActive(isSelected);
}

// With title 2 chosen, a tap on its row reports 0 and a tap on title 1 reports 1. The row doesn't
// change its own frame; that waits for the owner to call SetSelected.
void SyougouSelectElement::OnSelect() {
    AudioManager::PlayButtonSE();
    if (onSelected) onSelected(selected ? 0 : userSyogo.syogoId);
}

void SyougouSelect::OnFirstFrame() {
    const GameData& game = GameData::Instance();
    selectId = selectIdBuf = game._userData ? game._userData->syogoId : 0;
    hasNew = false;
    searchedSyogoList.clear();
    // Indexing creates an empty list for each tab, 0 to 2. The find below then accepts just these
    // attributes, and a title of attribute 7 is left out.
    for (int tab = 0; tab < kTabs; ++tab) searchedSyogoList[tab];
    const auto& master = MasterData::Instance().mstSyogoList;
    if (game._userInfo && game._userInfo->userSyogoList) {
        for (const userSyogo& syogo : *game._userInfo->userSyogoList) {
            // Noted before the record is looked up, so a new title without a record or a tab still
            // gets its mark reset on closing.
            if (syogo.isNew) hasNew = true;
            const MstSyogo* record = master ? master->FindById(syogo.syogoId) : nullptr;
            if (!record) continue;
            const auto tab = searchedSyogoList.find(record->syogoAttributeType);
            if (tab != searchedSyogoList.end()) tab->second.push_back(syogo);
        }
    }
    searchType = 0;
    ShowTabs();
    if (grid) {
        grid->onVisibleListItem(platform::Guard(RefAs<SyougouSelect>(),
                                                [](SyougouSelect& self, ListItemContent& cell, auto done) {
                                                    self.OnVisibleListItem(cell, std::move(done));
                                                }));
        grid->ReSizeScrollArea(static_cast<int>(Shown().size()));
    }
}

// Returns a reference, so the case without a list needs an empty one that outlives the call.
const std::vector<userSyogo>& SyougouSelect::Shown() const {
    static const std::vector<userSyogo> none;
    const auto tab = searchedSyogoList.find(searchType);
    return tab == searchedSyogoList.end() ? none : tab->second;
}

// Runs done on every path, also when the cell holds no element or its index lies past the end of
// the current tab's list.
void SyougouSelect::OnVisibleListItem(ListItemContent& cell, UICustomGridLayoutGroup::DoneDelegate done) {
    const auto& list = Shown();
    const int index = cell.index();
    auto* element = cell.FindInChildren<SyougouSelectElement>();
    if (element && index >= 0 && index < static_cast<int>(list.size())) {
        const userSyogo& syogo = list[static_cast<size_t>(index)];
        element->SetData(syogo, syogo.syogoId == selectId,
                         platform::Guard(RefAs<SyougouSelect>(),
                                         [](SyougouSelect& self, int syogoId) { self.Select(syogoId); }));
    }
    if (done) done();
}

// Only the cells on show need their frame changed here; one filled later is compared with selectId
// in OnVisibleListItem.
void SyougouSelect::Select(int syogoId) {
    selectId = syogoId;
    if (!grid) return;
    for (const auto& [index, cell] : grid->ShownCells()) {
        if (auto* element = cell->FindInChildren<SyougouSelectElement>())
            element->SetSelected(element->userSyogo.syogoId == selectId);
    }
}

void SyougouSelect::ShowTabs() {
    for (int i = 0; i < kTabs; ++i) {
        platform::Button* tab = tabs[static_cast<size_t>(i)];
        if (!tab) continue;
        tab->SetSprite(Theme::Picture(i == searchType ? ThemePicture::TabActive : ThemePicture::Tab));
    }
}

void SyougouSelect::OnClickSyogoType(int type) {
    if (type == searchType || type < 0 || type >= kTabs) return;
    AudioManager::PlayButtonSE();
    searchType = type;
    ShowTabs();
    // Shown() goes by searchType, so the new tab has to be set before its list is counted.
    if (grid) grid->ReSizeScrollArea(static_cast<int>(Shown().size()));
    if (scroll) scroll->SetVerticalNormalizedPosition(1);
}

void SyougouSelect::OnClose() {
    AudioManager::PlayButtonSE();
    // Opened with title 2, taps on 1 and then 2 end at 2 again and nothing is sent. 0 is a real
    // choice, no title, so only negative ids are ruled out.
    if (selectId < 0 || selectId == selectIdBuf) {
        Finish();
        return;
    }
    Client* client = Client::Instance();
    const bool queued =
        client &&
        client->ChangeSyogo(
            selectId, platform::Guard(RefAs<SyougouSelect>(), [](SyougouSelect& self, auto result,
                                                                 const std::shared_ptr<Protocol>& protocol) {
                HideIndicator();
                if (result != ClientBase::SUCCESS) {
                    ShowError(result, protocol.get());
                    return;
                }
                self.Finish();
            }));
    if (queued) ShowIndicator();
}

// Reached directly when the choice is unchanged, otherwise from the successful reply to the
// change. hasNew is cleared only on success, so after a failed reset the next closing still asks
// for it.
void SyougouSelect::Finish() {
    if (!hasNew) {
        Close();
        return;
    }
    Client* client = Client::Instance();
    const std::string titles = std::to_string(protocol::resetNewFlg::flg_syougou);
    const bool queued =
        client && client->ResetNewFlg(
                      titles, "0",
                      platform::Guard(RefAs<SyougouSelect>(), [](SyougouSelect& self, auto result,
                                                                 const std::shared_ptr<Protocol>& protocol) {
                          HideIndicator();
                          if (result != ClientBase::SUCCESS) {
                              ShowError(result, protocol.get());
                              return;
                          }
                          self.hasNew = false;
                          self.Close();
                      }));
    if (queued) ShowIndicator();
}

}  // namespace morvane
