// The show operations of the popup manager for the present box and the login bonuses. They live beside
// those popups because the popup manager sits below the screens and cannot see them.
#include "core/GameData.h"
#include "outgame/events/LoginBonus.h"
#include "outgame/events/PresentBox.h"
#include "outgame/events/SpeclalLoginBonus.h"
#include "ui/popup/MenuPopup.h"

namespace morvane {
namespace {

// The last popup of a start-up notice lets the next notice follow.
void ReleaseLatch() {
    if (MenuPopup* popups = MenuPopup::Instance()) popups->isShowDispDialog = false;
}

template <class List>
size_t Count(const std::shared_ptr<List>& list) {
    return list ? list->size() : 0;
}

size_t SpecialCount() {
    const auto& info = GameData::Instance()._userInfo;
    return info ? Count(info->userSpecialLoginBonusList) : 0;
}

size_t BirthdayCount() {
    const auto& info = GameData::Instance()._userInfo;
    return info ? Count(info->userBirthdayLoginBonusList) : 0;
}

// After one entry's OK: the next entry of the list one frame later, or the latch released after the
// last one (also when the next cannot be shown).
void ShowNext(int next, size_t count, AbstractPopup* (MenuPopup::*show)(int)) {
    MenuPopup* popups = MenuPopup::Instance();
    if (!popups) return;
    if (next < 0 || static_cast<size_t>(next) >= count) {
        ReleaseLatch();
        return;
    }
    popups->Invoke(
        [next, show] {
            MenuPopup* manager = MenuPopup::Instance();
            if (manager && !(manager->*show)(next)) ReleaseLatch();
        },
        0);
}

}  // namespace

AbstractPopup* MenuPopup::ShowLoginBonus() {
    auto* popup = AddChild<LoginBonus>(loginBonus, false);
    if (popup) popup->Show(ReleaseLatch);
    return popup;
}

AbstractPopup* MenuPopup::ShowSubscriptionLoginBonus() {
    auto* popup = AddChild<SubscriptionLoginBonus>(subscriptionLoginBonus, false);
    if (popup) popup->Show(ReleaseLatch);
    return popup;
}

AbstractPopup* MenuPopup::ShowSpeclalLoginBonus(int cnt) {
    const auto& info = GameData::Instance()._userInfo;
    const size_t count = SpecialCount();
    if (cnt < 0 || static_cast<size_t>(cnt) >= count) return nullptr;
    auto* popup = AddChild<SpeclalLoginBonus>(speclalLoginBonus, false);
    if (!popup) return nullptr;
    popup->ShowSpeclalLoginBonus((*info->userSpecialLoginBonusList)[static_cast<size_t>(cnt)], [cnt] {
        ShowNext(cnt + 1, SpecialCount(), &MenuPopup::ShowSpeclalLoginBonus);
    });
    return popup;
}

AbstractPopup* MenuPopup::ShowBirthDayLoginBonus(int cnt) {
    const auto& info = GameData::Instance()._userInfo;
    const size_t count = BirthdayCount();
    if (cnt < 0 || static_cast<size_t>(cnt) >= count) return nullptr;
    auto* popup = AddChild<SpeclalLoginBonus>(speclalLoginBonus, false);
    if (!popup) return nullptr;
    popup->ShowBirthDayLoginBonus((*info->userBirthdayLoginBonusList)[static_cast<size_t>(cnt)], [cnt] {
        ShowNext(cnt + 1, BirthdayCount(), &MenuPopup::ShowBirthDayLoginBonus);
    });
    return popup;
}

AbstractPopup* MenuPopup::ShowPresentBox(const std::shared_ptr<userPresentBoxList>& own,
                                         const std::shared_ptr<userFriendPresentBoxList>& friends,
                                         bool isChecke) {
    auto* popup = AddChild<PresentBox>(presentBox, false);
    if (popup) popup->ShowPresentBox(own, friends, isChecke);
    return popup;
}

}  // namespace morvane
