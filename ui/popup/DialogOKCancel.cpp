/*
 * Sets the body text and stores the callback before the popup turns active, leaving the answering
 * to ConfirmDialog.
 */
#include "ui/popup/DialogOKCancel.h"

#include "platform/ui/Text.h"

namespace morvane {

void DialogOKCancel::Show(const std::string& /*title*/, const std::string& text,
                          MenuPopup::OnOkCancelDelegate callback) {
    if (text_body) text_body->SetText(text);
    onOkCancel = std::move(callback);
    SetActive(true);
}

}  // namespace morvane
