#pragma once

#include <string>

#include "ui/popup/AbstractPopup.h"
#include "ui/popup/MenuPopup.h"

namespace platform {
class Text;
}

namespace morvane {

// The plain dialog with one OK button. It closes before it runs the caller's callback.
class DialogOK : public AbstractPopup {
public:
    using AbstractPopup::AbstractPopup;

    platform::Text* text_body = nullptr;
    MenuPopup::OnOkDelegate onOK;

    // The title is not displayed.
    void Show(const std::string& title, const std::string& body, MenuPopup::OnOkDelegate onOK);
    void OnOK();

protected:
    void OnCreate() override { SetActive(false); }
};

}  // namespace morvane
