#pragma once

#include <array>
#include <string>

#include "platform/runtime/Template.h"
#include "platform/ui/Toggle.h"
#include "ui/popup/AbstractPopup.h"

namespace morvane {

// The inquiry to the support desk: the player picks the kind of inquiry and whether a reply is wanted,
// and "send" closes the popup and opens the mail composer on the support address with the player's id,
// the choices, the app version and the device facts, followed by a form for the kind chosen. The app
// sends nothing itself. Each opening starts over from the first kind.
class Support : public AbstractPopup {
public:
    using AbstractPopup::AbstractPopup;
    static platform::Template Layout();

    static constexpr const char* SUPPORT_MAIL_TITLE_JP = "ZEP52パーティ【お問い合わせ】";
    static constexpr const char* CAUTION_STATEMENT_JP = "※以下は削除しないで下さい \n";
    static constexpr const char* NEW_LINE_STRING = "\n";
    static constexpr int kInquiryTypes = 4;

    // Scene data.
    std::array<platform::Toggle*, kInquiryTypes> inquiryToggles{};
    // On: no reply is needed.
    platform::Toggle* toggleReply = nullptr;

    int32_t InquiryType = 0;

    // The text of an inquiry kind ("不明" for a number that is none).
    static std::string InquiryText(int32_t type);
    // The mail's body for the kind and reply wish, with the facts given.
    static std::string MailBody(int32_t type, bool noReply, const std::string& encryptUserId,
                                const std::string& appVersion, const std::string& device,
                                const std::string& os, const std::string& language);

    void OnInquiryTypeSelect(int32_t id);
    void OnDontNeedReply();
    void OnSendMail();
    void OnClose();

protected:
    void OnCreate() override;
};

}  // namespace morvane
