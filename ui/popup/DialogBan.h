#pragma once

#include <string>

#include "ui/popup/AbstractPopup.h"

namespace platform {
class Text;
}

namespace morvane {

// The account-suspended dialog with the server's message; its OK returns to the title screen, its
// support button writes an inquiry mail to the support address and stays.
class DialogBan : public AbstractPopup {
public:
    using AbstractPopup::AbstractPopup;

    platform::Text* txtMessage = nullptr;

    void Show(const std::string& message);
    void OnOk();
    void OnSupport();

    static constexpr const char* kSupportSubject = "ZEP52パーティ【アカウント状況に関して】";
    // The inquiry mail's body: the facts support needs, then the lines the player fills in.
    static std::string SupportMailBody(const std::string& encryptUserId, const std::string& appVersion,
                                       const std::string& device, const std::string& os,
                                       const std::string& language);
};

}  // namespace morvane
