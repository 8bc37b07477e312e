/*
 * Fills a popup with the player's new titles, one badge slot per title, and closes it through a
 * one-shot callback. MenuPopup::ShowGetSyougou creates the popup, hands it the title choice's
 * template and then calls Show. Both buttons end in OnClose; the change button then opens the
 * title choice.
 */
#include "outgame/social/GetSyougou.h"

#include <utility>

#include "core/GameData.h"
#include "outgame/entry/EntryLayout.h"
#include "ui/audio/AudioManager.h"
#include "ui/widgets/SyougouUI.h"

namespace morvane {

void GetSyougou::Show(MenuPopup::OnOkDelegate ok) {
    onOK = std::move(ok);
    size_t shown = 0;
    const GameData& game = GameData::Instance();
    if (game._userInfo && game._userInfo->userSyogoList) {
        for (const userSyogo& syogo : *game._userInfo->userSyogoList) {
            // Titles beyond the slots are passed over: with five new ones and three slots, the
            // first three in list order show.
            if (!syogo.isNew || shown == syougous.size()) continue;
            // The slot is used up even when its badge is null, so that title is not shown
            // elsewhere.
            if (SyougouBase* badge = syougous[shown++]) {
                badge->SetData(syogo.syogoId, syogo.achieveCnt);
                badge->SetActive(true);
            }
        }
    }
    // Slots left over are hidden; without a title list that is each of them.
    for (size_t i = shown; i < syougous.size(); ++i)
        if (syougous[i]) syougous[i]->SetActive(false);
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySE(seName);
}

void GetSyougou::OnClose() {
    AudioManager::PlayButtonSE();
    Close();
    // The callback leaves the field before it runs, so a second call of OnClose finds none and
    // cannot run it twice.
    auto ok = std::move(onOK);
    onOK = nullptr;
    if (ok) ok();
}

void GetSyougou::OnChangeSyougou() {
    // Kept before closing: the close may run the last code that reads this popup's fields.
    const platform::Template choice = syougouSelect;
    OnClose();
    if (MenuPopup* popups = MenuPopup::Instance()) popups->AddChild<AbstractPopup>(choice, false);
}

platform::Template GetSyougou::Layout() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        platform::SceneObject* body = nullptr;
        auto* popup = entry::Dialog<GetSyougou>(parent, "GetSyougou", "称号獲得", {900, 900}, body);
        Kit::Label(*body, "txtMessage", "新しい称号を獲得しました！", Kit::Top(100, 10), Theme::Body());
        for (size_t i = 0; i < popup->syougous.size(); ++i) {
            // Badges step down by 125 at a height of 104, leaving 21 between them: y is -190, -315
            // and -440.
            auto* node =
                Kit::Node(*body, "node" + std::to_string(i),
                          Kit::Anchored({0.5f, 1}, {0, -190 - 125.0f * static_cast<float>(i)}, {520, 104}));
            popup->syougous[i] = platform::Instantiate<SyougouUI>(SyougouUI::Standard({520, 104}), node);
        }
        entry::Action(*body, "btnChange", "称号を変更", entry::BottomButton(-190), *popup,
                      &GetSyougou::OnChangeSyougou);
        entry::Action(*body, "btnClose", "閉じる", entry::BottomButton(190), *popup, &GetSyougou::OnClose,
                      Kit::ButtonStyle::Secondary);
        return popup;
    });
}

AbstractPopup* MenuPopup::ShowGetSyougou() {
    GetSyougou* popup = AddChild<GetSyougou>(getSyougou, false);
    if (!popup) return nullptr;
    // Must be set before the change button can be pressed, since OnChangeSyougou copies it.
    popup->syougouSelect = syougouSelect;
    // The start-up notice latch of the home screen goes once the notice is closed.
    popup->Show([] {
        if (MenuPopup* popups = MenuPopup::Instance()) popups->isShowDispDialog = false;
    });
    return popup;
}

}  // namespace morvane
