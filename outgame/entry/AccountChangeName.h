#pragma once

#include "platform/runtime/Template.h"
#include "ui/popup/AbstractPopup.h"

namespace platform {
class Button;
class InputField;
class Text;
}  // namespace platform

namespace morvane {

// The player's new name, sent with changeName once the server has allowed a rename.
class AccountChangeName : public AbstractPopup {
public:
    static constexpr const char* changeNameMessage = "プレイヤー名が変更されました。";

    using AbstractPopup::AbstractPopup;
    static platform::Template Layout();

    // Scene data.
    platform::Text* oldName = nullptr;
    platform::InputField* input = nullptr;
    platform::Button* btn_OK = nullptr;

    void OnOK();
    void OnCancel();

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
};

}  // namespace morvane
