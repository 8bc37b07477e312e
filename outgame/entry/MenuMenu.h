#pragma once

#include "platform/runtime/Template.h"
#include "ui/popup/AbstractPopup.h"

namespace morvane {

// The main menu of the home screen: options, account linking, data transfer, help, support, back to
// the title, the game's social page and the two legal texts.
class MenuMenu : public AbstractPopup {
public:
    using AbstractPopup::AbstractPopup;
    static platform::Template Layout();

    // Scene data: shown only to accounts that are not ordinary player accounts.
    platform::SceneObject* registrationMember = nullptr;

    void OnClose();
    void OnOptin();
    void OnAccountRegistration();
    void OnAccountTransfer();
    void OnHelpedia();
    void OnSupport();
    void OnTitle();
    void OnTwitter();
    void OnRiyoukiyaku();
    void OnPrivacyPolicy();

protected:
    void OnFirstFrame() override;
};

}  // namespace morvane
