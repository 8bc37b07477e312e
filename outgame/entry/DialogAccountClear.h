#pragma once

#include "platform/runtime/Template.h"
#include "ui/popup/MenuPopup.h"

namespace platform {
class Button;
class Toggle;
}  // namespace platform

namespace morvane {

// The first confirmation of the account deletion: OK works only while the check box is on.
class DialogAccountClear : public AbstractPopup {
public:
    using AbstractPopup::AbstractPopup;
    static platform::Template Layout();

    // Scene data.
    platform::Toggle* toggleCheck = nullptr;
    platform::Button* btnOK = nullptr;
    MenuPopup::OnOkCancelDelegate onOkCancel;

    void ShowDialogAccountClear(MenuPopup::OnOkCancelDelegate answer) { onOkCancel = std::move(answer); }
    void OnChangeCheck();
    void OnOK();
    void OnCancel();
    void OnClose(bool yes);

protected:
    void OnFrame() override;
};

// The second confirmation, with the same rules.
class DialogAccountClearConfirm : public DialogAccountClear {
public:
    using DialogAccountClear::DialogAccountClear;
    static platform::Template Layout();
    void ShowAccountClearConfirm(MenuPopup::OnOkCancelDelegate answer) { onOkCancel = std::move(answer); }
};

// The notice that the account was deleted; its OK wipes the local state.
class DialogAccountClearComp : public AbstractPopup {
public:
    using AbstractPopup::AbstractPopup;
    static platform::Template Layout();
    MenuPopup::OnOkDelegate onOk;
    void ShowAccountClearComp(MenuPopup::OnOkDelegate ok) { onOk = std::move(ok); }
    void OnClose();
};

}  // namespace morvane
