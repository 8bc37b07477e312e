#pragma once

#include <functional>
#include <vector>

#include "platform/runtime/Template.h"
#include "ui/popup/AbstractPopup.h"

namespace morvane {

class LoginBonusItem;

// The daily login bonus calendar: one slot per day of the calendar, filled in order from the days the
// login reply listed (slots beyond them are hidden), each stamped once received. It only shows what the
// login stored; closing it answers the caller.
class LoginBonus : public AbstractPopup {
public:
    using AbstractPopup::AbstractPopup;
    // The member's greeting line for a login bonus.
    static constexpr int kVoiceId = 151;
    static platform::Template Layout();

    // Scene data: the calendar's slots, as many as it has days.
    std::vector<LoginBonusItem*> items;
    std::function<void()> onOK;

    void Show(std::function<void()> onOk);
    void OnClose();

protected:
    void OnCreate() override { Init(); }
    // Fills the calendar from its list; a missing list leaves the template as it is.
    virtual void Init();
};

// The subscriber login bonus calendar: the same calendar, filled from the subscriber's days.
class SubscriptionLoginBonus : public LoginBonus {
public:
    using LoginBonus::LoginBonus;
    static platform::Template Layout();

protected:
    void Init() override;
};

}  // namespace morvane
