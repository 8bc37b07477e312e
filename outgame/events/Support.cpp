/*
 * Turns the player's choices in the popup into a mail draft. OnCreate resets the kind and connects
 * the switches, whose listeners keep InquiryType current; the reply switch is not mirrored in a
 * field but read when sending. OnSendMail gathers the choices, player id and device facts, lets
 * the static MailBody build the text, and hands it to the mail composer. One table indexed by kind
 * supplies both the label and the closing form.
 */
#include "outgame/events/Support.h"

#include "core/ConstDefine.h"
#include "core/GameData.h"
#include "core/Utility.h"
#include "data/MasterData.h"
#include "platform/services/DeviceFacts.h"
#include "platform/services/DeviceProfile.h"
#include "ui/audio/AudioManager.h"

namespace morvane {
namespace {

struct Inquiry {
    const char* text;
    // The form that closes the body.
    std::vector<const char*> extraLines;
};

// Indexed by the inquiry kind. The blanks of the date lines are where the player writes.
const std::array<Inquiry, Support::kInquiryTypes> kInquiries = {{
    {"ご意見・ご要望", {}},
    {"ゲーム進行に関する不具合・お問い合わせ", {"発生日時：    年 月  日 時  分\n", "発生内容：\n"}},
    {"課金に関する不具合・お問い合わせ",
     {"購入日時：    年 月  日 時  分\n", "購入商品：\n", "購入金額：\n", "領収書情報：\n",
      "調査に必要となりますのでご記入下さい\n"}},
    {"その他のお問い合わせ", {}},
}};

// The range check comes before the cast, as -1 would turn into a huge index. Callers get null for
// an unknown kind and must handle it.
const Inquiry* InquiryOf(int32_t type) {
    return type >= 0 && type < Support::kInquiryTypes ? &kInquiries[static_cast<size_t>(type)] : nullptr;
}

}  // namespace

void Support::OnCreate() {
    InquiryType = 0;
    for (int32_t i = 0; i < kInquiryTypes; ++i) {
        platform::Toggle* toggle = inquiryToggles[static_cast<size_t>(i)];
        if (!toggle) continue;
        // Set without notifying, so preselecting the first kind can't trigger a selection.
        toggle->SetIsOnWithoutNotify(i == 0);
        toggle->onValueChanged.AddListener(platform::Guard(RefAs<Support>(), [i](Support& self, bool on) {
            // Only the switch turning on counts; the one turning off is ignored.
            if (on) self.OnInquiryTypeSelect(i);
        }));
    }
    if (toggleReply) {
        toggleReply->onValueChanged.AddListener(
            platform::Guard(RefAs<Support>(), [](Support& self, bool) { self.OnDontNeedReply(); }));
    }
}

std::string Support::InquiryText(int32_t type) {
    const Inquiry* inquiry = InquiryOf(type);
    return inquiry ? inquiry->text : "不明";
}

// The caution text already ends in a line feed, so the one added after it leaves a blank line
// before the id. An unknown kind such as 4 gets the fallback label and no form.
std::string Support::MailBody(int32_t type, bool noReply, const std::string& encryptUserId,
                              const std::string& appVersion, const std::string& device, const std::string& os,
                              const std::string& language) {
    // The labels keep their blanks and colons: the support desk reads these mails by eye.
    std::string body = std::string(CAUTION_STATEMENT_JP) + NEW_LINE_STRING;
    body += "UserId：" + encryptUserId + NEW_LINE_STRING;
    body += "お問い合わせ種別：" + InquiryText(type) + NEW_LINE_STRING;
    // The explicit std::string is needed: a literal plus the const char* from the choice would not
    // compile.
    body += std::string("返信：") + (noReply ? "不要" : "必要") + NEW_LINE_STRING;
    body += "アプリバージョン   : " + appVersion + NEW_LINE_STRING;
    body += "Device   : " + device + NEW_LINE_STRING;
    body += "OS       : " + os + NEW_LINE_STRING;
    body += "Language : " + language + NEW_LINE_STRING;
    body += std::string(80, '-') + NEW_LINE_STRING;
    body += "＜お問い合わせ内容＞\n\n";
    if (const Inquiry* inquiry = InquiryOf(type)) {
        for (const char* line : inquiry->extraLines) body += line;
    }
    return body;
}

void Support::OnInquiryTypeSelect(int32_t id) {
    // Choosing the current kind again changes nothing and plays no sound.
    if (id == InquiryType) return;
    InquiryType = id;
    AudioManager::PlayButtonSE();
}

void Support::OnDontNeedReply() {
    AudioManager::PlayButtonSE();
}

void Support::OnSendMail() {
    AudioManager::PlayButtonSE();
    Close();
    // Without a toggle the mail says that a reply is wanted.
    const bool noReply = toggleReply && toggleReply->IsOn();
    const std::string body =
        MailBody(InquiryType, noReply, GameData::Instance().encryptUserId, GameData::appVer(),
                 platform::DeviceProfile::Model(), platform::DeviceFacts::OsDescription(),
                 platform::DeviceProfile::Language());
    // Without a master row the build's own support address (a setting) is used.
    const auto& urls = MasterData::Instance().mstUrlList;
    // The null check covers only an absent list; a list without the row goes through GetUrl, and
    // SupportTest expects the setting's address there too.
    const std::string address =
        urls ? urls->GetUrl(MstUrl::SUPPORT_MAILADDRESS) : ConstDefine::MAIL_Support();
    Utility::OpenMailer(address, SUPPORT_MAIL_TITLE_JP, body);
}

void Support::OnClose() {
    AudioManager::PlayButtonSE();
    Close();
}

}  // namespace morvane
