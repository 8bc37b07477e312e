#pragma once

#include <string>

#include "ui/popup/AbstractPopup.h"

namespace platform {
class Text;
}

namespace morvane {

// The account-suspended dialog with the server's message; its OK returns to the title screen.
class DialogBan : public AbstractPopup {
public:
    using AbstractPopup::AbstractPopup;

    platform::Text* txtMessage = nullptr;

    void Show(const std::string& message);
    void OnOk();
};

}  // namespace morvane
