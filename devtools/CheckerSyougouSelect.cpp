/*
 * Shows the titles of the master table one group at a time in a popup. The first frame groups them
 * by background and fills the dropdown with the groups; a chosen option then replaces the items
 * under content with one per title of that group.
 */
#include "devtools/CheckerSyougouSelect.h"

#include "data/MasterData.h"
#include "platform//ui/Dropdown.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Text.h"
#include "ui/audio/AudioManager.h"
#include "ui/widgets/SyougouUI.h"

namespace morvane {

void CheckerSyougouSelectItem::Set(const MstSyogo& syogo) {
    if (node) {
        if (auto* badge = platform::Instantiate<SyougouUI>(templateSyougou, node))
            badge->SetData(syogo.syogoId, 0);
    }
    if (txtId) txtId->SetText(std::to_string(syogo.syogoId));
}

void CheckerSyougouSelect::Initialize() {
    const auto& titles = MasterData::Instance().mstSyogoList;
    // Titles with the same bgId fall into one group. Without a table the groups stay empty.
    if (titles) syougouGroup = checker::GroupBy(*titles, [](const MstSyogo& syogo) { return syogo.bgId; });
    if (ddSyougou) checker::SetOptions(*ddSyougou, checker::GroupOptions(syougouGroup));
}

void CheckerSyougouSelect::OnChangeIcon(int value) {
    const std::vector<MstSyogo> titles = checker::GroupPick(syougouGroup, value);
    // Checked before anything is destroyed, so a value that picks no titles leaves the items shown
    // so far in place.
    if (titles.empty() || !content) return;
    checker::DestroyChildren(*content);
    for (const MstSyogo& syogo : titles) {
        if (auto* item = platform::Instantiate<CheckerSyougouSelectItem>(templateItem, content))
            item->Set(syogo);
    }
}

void CheckerSyougouSelect::OnSyougouGroupChange(bool isNext) {
    AudioManager::PlayButtonSE();
    if (ddSyougou) checker::MoveOption(*ddSyougou, isNext);
}

void CheckerSyougouSelect::OnClose() {
    AudioManager::PlayCancelSE();
    Close();
}

}  // namespace morvane
