#pragma once

#include <string>

#include "platform/runtime/Template.h"
#include "platform/ui/Text.h"
#include "ui/popup/AbstractPopup.h"
#include "ui/popup/MenuPopup.h"

namespace morvane {

// Asks whether to remove a friend; the answer (yes or no) goes to the callback after the dialog closed.
class FriendRelease : public AbstractPopup {
public:
    using AbstractPopup::AbstractPopup;
    static platform::Template Layout();

    platform::Text* txtMsg = nullptr;
    MenuPopup::OnOkCancelDelegate onOkCancel;

    void Show(const std::string& playerName, MenuPopup::OnOkCancelDelegate answer);
    void OnOK() { OnClose(true); }
    void OnCancel() { OnClose(false); }
    void OnClose(bool yes);
};

}  // namespace morvane
