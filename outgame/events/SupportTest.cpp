// The support popup: the mail body by inquiry kind and reply wish, and the composer link it opens after
// closing, from the master address or the build's setting.
#include "outgame/events/Support.h"

#include <gtest/gtest.h>

#include "core/ConstDefine.h"
#include "core/GameData.h"
#include "core/Utility.h"
#include "data/MasterData.h"
#include "outgame/entry/MenuScene.h"
#include "platform/services/DeviceFacts.h"
#include "platform/services/DeviceProfile.h"
#include "platform/services/UrlOpener.h"
#include "platform/testing/Harness.h"
#include "ui/popup/MenuPopup.h"

namespace morvane {
namespace {

// The text is spelled out rather than built from the Support constants, so a changed label or
// blank fails the test. The double line feed after the caution is its own plus the one MailBody
// adds.
const std::string kHead =
    "※以下は削除しないで下さい \n\nUserId：AB12\nお問い合わせ種別：{type}\n返信：{reply}\n"
    "アプリバージョン   : 1.2.0\nDevice   : PC\nOS       : Debian\nLanguage : Japanese\n" +
    std::string(80, '-') + "\n＜お問い合わせ内容＞\n\n";

// The lengths 6 and 7 are those of the placeholders {type} and {reply}, braces included. Working
// on a copy leaves kHead intact for the next case.
std::string Expected(const std::string& type, const std::string& reply, const std::string& form) {
    std::string head = kHead;
    head.replace(head.find("{type}"), 6, type);
    head.replace(head.find("{reply}"), 7, reply);
    return head + form;
}

TEST(SupportMail, TheBodyFollowsTheKindAndTheReplyWish) {
    struct Case {
        int32_t type;
        bool noReply;
        std::string expected;
    };
    // The four valid kinds alternate the reply wish, and 4 and -1 probe just past both ends of the
    // table: they must give the unknown label and no form.
    const Case cases[] = {
        {0, false, Expected("ご意見・ご要望", "必要", "")},
        {1, true,
         Expected("ゲーム進行に関する不具合・お問い合わせ", "不要",
                  "発生日時：    年 月  日 時  分\n発生内容：\n")},
        {2, false,
         Expected("課金に関する不具合・お問い合わせ", "必要",
                  "購入日時：    年 月  日 時  分\n購入商品：\n購入金額：\n領収書情報：\n"
                  "調査に必要となりますのでご記入下さい\n")},
        {3, true, Expected("その他のお問い合わせ", "不要", "")},
        {4, false, Expected("不明", "必要", "")},
        {-1, false, Expected("不明", "必要", "")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Support::MailBody(c.type, c.noReply, "AB12", "1.2.0", "PC", "Debian", "Japanese"),
                  c.expected)
            << c.type;
}

// Runs the real popup inside a test harness with a recording opener in place of the system's, so a
// sent mail can be read back as a link. The game data, master data and settings are shared
// singletons, which is why both SetUp and TearDown reset them.
class SupportTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameData::Instance().Clear();
        // Set after Clear, so the id belongs to the fresh state.
        GameData::Instance().encryptUserId = "AB12";
        MenuScene::RegisterTemplates(harness.GetRuntime().Templates());
        popups = harness.Scene().AddChild<MenuPopup>("MenuPopup");
        // Empties the list but keeps it in place, so the address lookup still goes through GetUrl.
        MasterData::Instance().mstUrlList->clear();
    }
    void TearDown() override {
        MasterData::Instance().mstUrlList->clear();
        ConstDefine::Configure({});
    }
    Support* Open() {
        popups->ShowSupport();
        // The newest popup is the last entry. The result is null when nothing opened or when the
        // entry is of another type, so tests assert it before use.
        return popups->baseLayerItems.empty() ? nullptr
                                              : dynamic_cast<Support*>(popups->baseLayerItems.back().Get());
    }
    // The query field of the link, decoded.
    static std::string Field(const std::string& link, const std::string& name) {
        // Returns a question mark when the field is absent, which tells it apart from an empty
        // one.
        const size_t at = link.find(name + "=");
        if (at == std::string::npos) return "?";
        const size_t start = at + name.size() + 1, end = link.find('&', start);
        const std::string encoded =
            link.substr(start, end == std::string::npos ? std::string::npos : end - start);
        std::string decoded;
        for (size_t i = 0; i < encoded.size(); ++i) {
            // The bound makes sure two digits follow the percent sign. For %20 the digits parse as
            // hexadecimal 32, a blank; the index then skips both digits. Multi-byte characters
            // come back one byte at a time.
            if (encoded[i] == '%' && i + 2 < encoded.size()) {
                decoded += static_cast<char>(std::stoi(encoded.substr(i + 1, 2), nullptr, 16));
                i += 2;
            } else {
                decoded += encoded[i];
            }
        }
        return decoded;
    }

    platform::testing::Harness harness;
    MenuPopup* popups = nullptr;
    platform::RecordingUrlOpener opener;
    // Declared after opener because it is built from it; members are destroyed in reverse order,
    // so the opener outlives this scope.
    platform::ScopedUrlOpener scoped{opener};
};

TEST_F(SupportTest, SendingClosesThePopupAndOpensTheComposerWithTheChoices) {
    MstUrl row;
    row.urlType = MstUrl::SUPPORT_MAILADDRESS;
    row.url = "help@support.invalid";
    MasterData::Instance().mstUrlList->push_back(row);
    Support* support = Open();
    ASSERT_NE(support, nullptr);
    EXPECT_EQ(support->InquiryType, 0);
    EXPECT_FALSE(support->toggleReply->IsOn());
    // SetIsOn notifies, unlike the call in OnCreate, so this goes through the listener as a
    // player's tap would.
    support->inquiryToggles[2]->SetIsOn(true);
    EXPECT_EQ(support->InquiryType, 2);
    support->toggleReply->SetIsOn(true);
    support->OnSendMail();
    EXPECT_TRUE(popups->baseLayerItems.empty());
    // An assert, because the next line indexes the first entry and must not run on an empty list.
    ASSERT_EQ(opener.opened.size(), 1u);
    const std::string& link = opener.opened[0];
    // Searching backwards from position 0 can match only at the start, so this is a prefix check.
    EXPECT_EQ(link.rfind("mailto:help@support.invalid?subject=", 0), 0u) << link;
    EXPECT_EQ(Field(link, "subject"), Support::SUPPORT_MAIL_TITLE_JP);
    // Blanks, line feeds and Japanese text travel percent-encoded and arrive intact.
    EXPECT_EQ(link.find(' '), std::string::npos);
    EXPECT_EQ(link.find('\n'), std::string::npos);
    EXPECT_EQ(Field(link, "body"),
              Support::MailBody(2, true, "AB12", GameData::appVer(), platform::DeviceProfile::Model(),
                                platform::DeviceFacts::OsDescription(), platform::DeviceProfile::Language()));

    // Each opening starts over from the first kind.
    harness.Step();
    // The first popup was left on kind 2 with no reply wanted; the second must not inherit that.
    support = Open();
    ASSERT_NE(support, nullptr);
    EXPECT_EQ(support->InquiryType, 0);
    EXPECT_TRUE(support->inquiryToggles[0]->IsOn());
}

TEST_F(SupportTest, WithoutAMasterAddressTheSettingIsUsed) {
    // SetUp left the address list empty, so the setting is the only source of an address.
    ConstDefine::Configure({.mailSupport = "desk@setting.invalid"});
    Support* support = Open();
    ASSERT_NE(support, nullptr);
    support->OnSendMail();
    ASSERT_EQ(opener.opened.size(), 1u);
    EXPECT_EQ(opener.opened[0].rfind("mailto:desk@setting.invalid?", 0), 0u) << opener.opened[0];
    // No switch was touched, so the body must carry the defaults: the first kind, with a reply
    // wanted.
    EXPECT_NE(Field(opener.opened[0], "body").find("お問い合わせ種別：ご意見・ご要望\n返信：必要\n"),
              std::string::npos);
}

}  // namespace
}  // namespace morvane
