// The show operations of the popup manager for the popups of the title, home and account screens. They
// live beside those popups because the popup manager sits below the screens and cannot see them.
#include "data/MasterData.h"
#include "outgame/entry/AccountRegistration.h"
#include "outgame/entry/AccountRegistrationEntrance.h"
#include "outgame/entry/AccountTransfer.h"
#include "outgame/entry/DialogAccountClear.h"
#include "outgame/entry/OchimodoriView.h"
#include "outgame/entry/Terms.h"
#include "ui/popup/MenuPopup.h"

namespace morvane {

// If AddChild gives no popup, nothing is shown and this method drops the callback without calling
// it, so a caller must not count on an answer. The other show operations that take a callback and
// test the result in an if behave the same way.
void MenuPopup::ShowRiyoukiyaku(bool consent, OnYesNoDelegate onYesNo) {
    if (auto* terms = AddChild<Riyoukiyaku>(riyoukiyaku, false)) {
        // The address is looked up at the moment of opening, so the URL list of the master data
        // has to exist by then.
        terms->ShowTerms(MasterData::Instance().mstUrlList->GetUrl(MstUrl::TERMS_RIYOUKIYAKU), consent,
                         std::move(onYesNo));
    }
}

void MenuPopup::ShowPrivacyPolicy(bool consent, OnYesNoDelegate onYesNo) {
    if (auto* terms = AddChild<PrivacyPolicy>(privacyPolicy, false)) {
        terms->ShowTerms(MasterData::Instance().mstUrlList->GetUrl(MstUrl::TERMS_PRIVACYPOLICY), consent,
                         std::move(onYesNo));
    }
}

void MenuPopup::ShowDialogAccountClear(OnOkCancelDelegate onOkCancel) {
    if (auto* dialog = AddChild<DialogAccountClear>(dialogAccountClear, false))
        dialog->ShowDialogAccountClear(std::move(onOkCancel));
}

// The second step has its own template and type but stores its answer in the onOkCancel it
// inherits, so both steps answer through the same code.
void MenuPopup::ShowDialogAccountClearConfirm(OnOkCancelDelegate onOkCancel) {
    if (auto* dialog = AddChild<DialogAccountClearConfirm>(dialogAccountClearConfirm, false))
        dialog->ShowAccountClearConfirm(std::move(onOkCancel));
}

void MenuPopup::ShowDialogAccountClearComp(OnOkDelegate onOk) {
    if (auto* dialog = AddChild<DialogAccountClearComp>(dialogAccountClearComp, false))
        dialog->ShowAccountClearComp(std::move(onOk));
}

void MenuPopup::ShowAccountRegistrationEntrance() {
    if (auto* entrance = AddChild<AccountRegistrationEntrance>(accountRegistrationEntrance, false))
        entrance->ShowEntrance();
}

void MenuPopup::ShowAccountRegistrationAttention() {
    auto* notice = AddChild<AccountRegistrationAttention>(accountRegistrationAttention, false);
    // The notice is only a step on the way: when it cannot be created, registration opens directly
    // instead of leaving the player with nothing.
    if (!notice) {
        ShowAccountRegistration();
        return;
    }
    // The callback captures nothing and looks the manager up again, because it runs later, when
    // this manager may already be gone; in that case it does nothing.
    notice->ShowRegistrationAttention([] {
        if (MenuPopup* popup = MenuPopup::Instance()) popup->ShowAccountRegistration();
    });
}

void MenuPopup::ShowAccountRegistrationComp(int type, bool unResgist, OnOkCancelDelegate onOkCancel) {
    if (auto* comp = AddChild<AccountRegistrationComp>(accountRegistrationComp, false))
        comp->ShowComp(type, unResgist, std::move(onOkCancel));
}

void MenuPopup::ShowAccountTransferEntrance(std::function<void(bool transferred)> onFinish) {
    if (auto* entrance = AddChild<AccountTransferEntrance>(accountTransferEntrance, false))
        entrance->ShowTransferEntrance(std::move(onFinish));
}

void MenuPopup::ShowAccountTransfer(std::function<void(bool transferred)> onFinish) {
    if (auto* form = AddChild<AccountTransfer>(accountTransfer, false)) form->Show(std::move(onFinish));
}

// The type is a value of AccountTransferComp::transferType passed as a plain int, for example 1
// for LINE, since the manager's header cannot see that enum.
void MenuPopup::ShowAccountTransferComp(int type) {
    if (auto* comp = AddChild<AccountTransferComp>(accountTransferComp, false)) comp->ShowTransferComp(type);
}

// Unlike the others, this hands the view to the caller and does not start it. The caller has to
// check for null and then call Show with the time limit and the callback.
OchimodoriView* MenuPopup::ShowOchimodori() {
    return AddChild<OchimodoriView>(ochimodoriView, true);
}

}  // namespace morvane
