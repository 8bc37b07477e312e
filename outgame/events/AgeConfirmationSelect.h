#pragma once

#include "platform/runtime/Template.h"
#include "ui/popup/MenuPopup.h"

namespace morvane {

// The age bracket question asked before the shop's first catalogue: three brackets, each confirmed in
// its own popup and then registered with the server. The opener's callback hears true once the bracket
// is registered, false when the player closes the question or the registration fails; it may be called
// after this popup is gone, since the reply comes later.
class AgeConfirmationSelect : public AbstractPopup {
public:
    using AbstractPopup::AbstractPopup;
    static platform::Template Layout();

    // Scene data: the confirmation popup.
    platform::Template ageConfirmation;
    MenuPopup::OnOkCancelDelegate onOkCancelDelegate;

    void ShowAgeConfirmationSelect(MenuPopup::OnOkCancelDelegate onOkCancel);
    // The bracket buttons, with 1, 2 and 3.
    void OnAgeClick(int ageType);
    void ShowAgeConfirmation(int ageType);
    void OnClose();

private:
    void OnAnswer(int ageType, bool yes);
};

}  // namespace morvane
