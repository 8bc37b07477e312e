/*
 * Lists the stamps of the master table in a popup, one item made from the template for each, with
 * its id and a picture loaded by that id. The list is built once, on the first frame.
 */
#include "devtools/CheckerSyutampSelect.h"

#include "data/MasterData.h"
#include "devtools/CheckerControls.h"
#include "platform//ui/Text.h"
#include "platform/runtime/Runtime.h"
#include "ui/audio/AudioManager.h"

namespace morvane {

void CheckerSyutampSelectItem::Set(const MstStamp& stamp) {
    if (txtId) txtId->SetText(std::to_string(stamp.stampId));
    checker::LoadPicture(imgSyutamp, &IconManager::GetShutampIcon, stamp.stampId);
}

void CheckerSyutampSelect::OnFirstFrame() {
    if (!content) return;
    // Cleared before the table is looked at, so a missing table leaves an empty list.
    checker::DestroyChildren(*content);
    const auto& stamps = MasterData::Instance().mstStampList;
    if (!stamps) return;
    for (const MstStamp& stamp : *stamps) {
        if (auto* item = platform::Instantiate<CheckerSyutampSelectItem>(templateItem, content))
            item->Set(stamp);
    }
}

void CheckerSyutampSelect::OnClose() {
    AudioManager::PlayCancelSE();
    Close();
}

}  // namespace morvane
