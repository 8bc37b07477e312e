#pragma once

#include "ui/popup/AbstractPopup.h"
#include "ui/popup/MenuPopup.h"

namespace morvane {

// The base of the dialogs with an OK (or Yes) and a Cancel (or No) button: each button plays its
// sound, closes the dialog and then reports true or false. Hidden until its Show.
class ConfirmDialog : public AbstractPopup {
public:
    using AbstractPopup::AbstractPopup;

    MenuPopup::OnOkCancelDelegate onOkCancel;

    void OnOK();
    void OnCancel();

protected:
    void OnCreate() override { SetActive(false); }
    void Answer(bool ok);
};

}  // namespace morvane
