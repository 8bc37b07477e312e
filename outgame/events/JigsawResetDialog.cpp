/*
 * Shows a notice and, on OK, closes it and then calls the caller's callback. Layout builds the
 * nodes and wires text_body and the button; Show stores the callback that OnOK later runs.
 */
#include "outgame/events/JigsawResetDialog.h"

#include "ui/audio/AudioManager.h"
#include "ui/kit/Kit.h"
#include "ui/popup/MenuPopup.h"

namespace morvane {

void JigsawResetDialog::Show(const std::string& body, std::function<void()> finish) {
    onFinish = std::move(finish);
    // An empty body keeps the label's present text, which is Layout's until another body has been
    // set.
    if (text_body && !body.empty()) text_body->SetText(body);
    SetActive(true);
}

void JigsawResetDialog::OnOK() {
    AudioManager::PlayButtonSE();
    // Without a popup manager the close is skipped, but the callback still runs.
    if (MenuPopup* popups = MenuPopup::Instance()) popups->Close(this);
    if (onFinish) onFinish();
}

platform::Template JigsawResetDialog::Layout() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        auto* dialog = Kit::Root<JigsawResetDialog>(parent, "JigsawResetDialog");
        Kit::Blocker(*dialog);
        auto* panel = Kit::Panel(*dialog, "Panel", Kit::Centered(0, 0, Theme::kDialogSize));
        dialog->text_body = Kit::Label(*panel, "Body", "パズルが完成しました！\nおめでとうございます。",
                                       Kit::Inset(40, 200, 40, 40));
        auto* ok = Kit::LabelledButton(*panel, "OK", "OK", Kit::Centered(0, -250, Theme::kButtonSize));
        Kit::OnClick(*ok, *dialog, &JigsawResetDialog::OnOK);
        return dialog;
    });
}

}  // namespace morvane
