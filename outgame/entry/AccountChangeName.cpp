/*
 * Lets the player type a new name and sends it to the server. OnFrame enables the button while the
 * text is acceptable, and OnOK runs the fuller Verify, whose result selects the error text. The
 * reply closes the popup only on success; after an error it stays open with the typed name.
 */
#include "outgame/entry/AccountChangeName.h"

#include "core/Client.h"
#include "core/GameData.h"
#include "outgame/entry/PlayerName.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "ui/audio/AudioManager.h"
#include "ui/popup/MenuPopup.h"
#include "ui/widgets/Indicator.h"

namespace morvane {

void AccountChangeName::OnCreate() {
    if (input) PlayerName::ApplyRules(*input);
}

void AccountChangeName::OnFirstFrame() {
    const userData* data = GameData::Instance()._userData.get();
    if (oldName) {
        // Rich text is off so that tags in a player's name appear as plain characters.
        oldName->richText = false;
        oldName->SetText(data ? data->playerName : std::string());
    }
    if (input) input->SetText("");
}

void AccountChangeName::OnFrame() {
    if (btn_OK && input) btn_OK->SetInteractable(PlayerName::Acceptable(input->GetText()));
}

void AccountChangeName::OnOK() {
    if (!input) return;
    AudioManager::PlayButtonSE();
    MenuPopup* popup = MenuPopup::Instance();
    const std::string name = input->GetText();
    const PlayerName::Check check = PlayerName::Verify(name);
    if (check != PlayerName::OK) {
        if (popup)
            popup->ShowDialogOK(PlayerName::DIALOG_TITLE_JP, PlayerName::ErrorText(check), nullptr, true);
        return;
    }
    Client* client = Client::Instance();
    auto done =
        platform::Guard(RefAs<AccountChangeName>(), [](AccountChangeName& self, ClientBase::RESULTTYPE result,
                                                       const std::shared_ptr<Protocol>& protocol) {
            if (Indicator* indicator = Indicator::Instance()) indicator->Hide();
            MenuPopup* manager = MenuPopup::Instance();
            if (result != ClientBase::SUCCESS) {
                if (manager) manager->ShowAPIErrorDialog(result, *protocol, nullptr);
                return;
            }
            // Nothing of the popup is used after this: the message is a static constant and the
            // menu popup shows it.
            self.Close();
            if (manager) manager->ShowDialogOK("", changeNameMessage, nullptr, false);
        });
    // The indicator appears only when the request was accepted, since it is the reply that hides
    // it again.
    if (client && client->ChangeName(name, done)) {
        if (Indicator* indicator = Indicator::Instance()) indicator->Show(1.0f);
    }
}

void AccountChangeName::OnCancel() {
    AudioManager::PlayCancelSE();
    Close();
}

}  // namespace morvane
