#pragma once

#include <string>

#include "ui/popup/ConfirmDialog.h"

namespace platform {
class Text;
}

namespace morvane {

// The two-button dialog of both the OK/Cancel and the Yes/No template.
class DialogOKCancel : public ConfirmDialog {
public:
    using ConfirmDialog::ConfirmDialog;

    platform::Text* text_body = nullptr;

    // The title is not displayed.
    void Show(const std::string& title, const std::string& text, MenuPopup::OnOkCancelDelegate callback);
};

// The store-review prompt; its question is scene data.
class DialogReview : public ConfirmDialog {
public:
    using ConfirmDialog::ConfirmDialog;

    void Show(MenuPopup::OnOkCancelDelegate callback) {
        onOkCancel = std::move(callback);
        SetActive(true);
    }
};

}  // namespace morvane
