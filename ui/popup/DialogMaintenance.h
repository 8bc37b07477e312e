#pragma once

#include "ui/popup/AbstractPopup.h"
#include "ui/popup/MenuPopup.h"

namespace morvane {

// The server maintenance dialog. Closing it runs its finish callback first; both of its buttons end
// on the title screen, the announcement button also opening the operator's announcement page.
class DialogMaintenance : public AbstractPopup {
public:
    using AbstractPopup::AbstractPopup;

    MenuPopup::OnOkDelegate onFinish;

    void Show(MenuPopup::OnOkDelegate finish) { onFinish = std::move(finish); }
    // Runs the finish callback (once), then closes through the manager.
    void Close() override;
    void OnClose();
    void OnTwitter();
};

}  // namespace morvane
