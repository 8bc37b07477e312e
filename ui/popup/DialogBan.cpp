/*
 * Shows the suspension message and handles the dialog's two ways out. Both buttons play the sound
 * and close the popup first; OnOk then loads the title, while OnSupport gathers account and device
 * facts and hands a prepared mail to the mailer.
 */
#include "ui/popup/DialogBan.h"

#include "core/GameData.h"
#include "core/Utility.h"
#include "data/MasterData.h"
#include "platform/services/DeviceFacts.h"
#include "platform/services/DeviceProfile.h"
#include "platform/ui/Text.h"
#include "ui/audio/AudioManager.h"

namespace morvane {

void DialogBan::Show(const std::string& message) {
    if (txtMessage) txtMessage->SetText(message);
}

// Builds the text from its arguments alone, reading no global state. A line of 80 dashes parts the
// facts from the fields left blank for the player.
std::string DialogBan::SupportMailBody(const std::string& encryptUserId, const std::string& appVersion,
                                       const std::string& device, const std::string& os,
                                       const std::string& language) {
    // The labels keep their spacing: support reads these mails by eye.
    return "※以下は削除しないで下さい \n"
           "\n"
           "UserId：" +
           encryptUserId +
           "\n"
           "お問い合わせ種別：アカウント状況に関して\n"
           "アプリバージョン   : " +
           appVersion + "\nDevice   : " + device + "\nOS       : " + os + "\nLanguage : " + language + "\n" +
           std::string(80, '-') +
           "\n"
           "＜お問い合わせ内容＞\n"
           "設定されているプレイヤー名：\n"
           "登録メールアドレス：\n"
           "最終プレイ日時：\n"
           "質問内容：\n";
}

void DialogBan::OnSupport() {
    AudioManager::PlayButtonSE();
    Close();
    // After Close the handler uses only singletons, constants and static functions, so it does not
    // rely on the popup's fields still being there.
    const auto& urls = MasterData::Instance().mstUrlList;
    // Without a URL list the mailer is still opened, with an empty address.
    const std::string address = urls ? urls->GetUrl(MstUrl::SUPPORT_MAILADDRESS) : std::string();
    Utility::OpenMailer(
        address, kSupportSubject,
        SupportMailBody(GameData::Instance().encryptUserId, GameData::appVer(),
                        platform::DeviceProfile::Model(), platform::DeviceFacts::OsDescription(),
                        platform::DeviceProfile::Language()));
}

void DialogBan::OnOk() {
    AudioManager::PlayButtonSE();
    Close();
    LoadTitle();
}

}  // namespace morvane
