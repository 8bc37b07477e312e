#pragma once

#include <string>

#include "ui/popup/AbstractPopup.h"
#include "ui/popup/MenuPopup.h"

namespace platform {
class Text;
}

namespace morvane {

// The deck warning dialog: one of three fixed messages (scene data) or a message from the server.
class DialogWarningFavoriteDeck : public AbstractPopup {
public:
    struct ErrorMsg {
        platform::SceneObject* node = nullptr;
        platform::Text* txtMsg = nullptr;
        void SetMsg(const std::string& message);
    };

    using AbstractPopup::AbstractPopup;

    platform::SceneObject* noSetCardMsg = nullptr;
    platform::SceneObject* noGbtMsg = nullptr;
    platform::SceneObject* outOfTermMsg = nullptr;
    ErrorMsg errorMsg;
    MenuPopup::OnOkDelegate onOkDelegate;

    void ShowNoSetCard();
    void ShowNoGbt(MenuPopup::OnOkDelegate onOk);
    void ShowOutOfTerm(MenuPopup::OnOkDelegate onOk);
    void ShowExtraDeckErrorMsg(const std::string& message, MenuPopup::OnOkDelegate onOk);
    // The collection button: callers open the collection screen in the callback.
    void OnCollection();
    void OnClose();

private:
    // Every message hidden and the server message emptied.
    void Initialize();
    void ShowOnly(platform::SceneObject* message, MenuPopup::OnOkDelegate onOk);
};

}  // namespace morvane
