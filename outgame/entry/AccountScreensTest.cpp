// The account-link entrance against the stand-in game server and the stand-in social login: linking and
// unlinking LINE, and the transfer password, masked until revealed and copied only on its button.
#include "outgame/entry/AccountRegistrationEntrance.h"

#include <gtest/gtest.h>

#include "core/protocol/ClientTestWorld.h"
#include "outgame/entry/AccountRegistration.h"
#include "outgame/entry/MenuScene.h"
#include "outgame/entry/TitleScene.h"
#include "platform/services/Clipboard.h"
#include "platform/services/SocialLogin.h"
#include "platform/ui/Text.h"
#include "ui/popup/DialogOK.h"
#include "ui/popup/MenuPopup.h"

namespace morvane {
namespace {

class AccountScreensTest : public testing::ClientTestWorld {
protected:
    void SetUp() override {
        ClientTestWorld::SetUp();
        platform::SocialLogin::Install(&social);
        platform::Clipboard::Install(&clipboard);
        // Each reply flips the link flag in the user data, which lets the tests check that a reply
        // is merged into GameData.
        server->On("registerLineAccount", [](const nlohmann::json&) {
            return nlohmann::json{{"userData", {{"canRegisterLineAccount", false}}}};
        });
        server->On("cancelLineAccount", [](const nlohmann::json&) {
            return nlohmann::json{{"userData", {{"canRegisterLineAccount", true}}}};
        });
        // Logging in comes before the lines below because the tests dereference the user data it
        // provides.
        LogIn();
        GameData& game = GameData::Instance();
        game.encryptUserId = "PUB901";
        game.selectScene = TitleScene::HOME;
        harness->GetRuntime().RegisterScene("menu",
                                            [](platform::SceneObject& root) { MenuScene::Build(root); });
        harness->GetRuntime().LoadScene("menu");
        // The scene needs frames to come up before the popup manager is fetched; the pointer is
        // then kept for the whole test.
        harness->Step(2);
        popups = MenuPopup::Instance();
    }
    void TearDown() override {
        // The services hold pointers to members of this fixture, so they are detached before those
        // members are destroyed.
        platform::SocialLogin::Install(nullptr);
        platform::Clipboard::Install(nullptr);
        ClientTestWorld::TearDown();
    }

    AccountRegistrationEntrance* OpenEntrance() {
        popups->ShowAccountRegistrationEntrance();
        harness->Step();
        return Newest<AccountRegistrationEntrance>();
    }
    // Looks at the last popup on the base layer alone. It returns null both when the layer is
    // empty and when the newest popup has another type, so a non-null result also proves what is
    // on top.
    template <class T>
    T* Newest() {
        return popups->baseLayerItems.empty() ? nullptr
                                              : dynamic_cast<T*>(popups->baseLayerItems.back().Get());
    }
    std::string NewestDialog() {
        auto* dialog = Newest<DialogOK>();
        return dialog && dialog->text_body ? dialog->text_body->GetText() : "";
    }
    // What the screens sent, without the idle keep-alive.
    std::vector<std::string> Sent() {
        std::vector<std::string> sent = CommandsReceived(*server);
        // The keep-alive is sent on its own timing, so leaving it in would make exact comparisons
        // depend on the number of frames.
        std::erase(sent, "timeProc");
        return sent;
    }

    platform::StandInSocialLogin social;
    platform::MemoryClipboard clipboard;
    MenuPopup* popups = nullptr;
};

TEST_F(AccountScreensTest, LinkingLineSendsTheProvidersTokenAndACancelledLoginSendsNothing) {
    // Set before opening, because the handler checks the copy the entrance took of this flag and
    // returns at once when it is false.
    GameData::Instance()._userData->canRegisterLineAccount = true;
    AccountRegistrationEntrance* entrance = OpenEntrance();
    ASSERT_NE(entrance, nullptr);

    social.loginResult = {false, {}, "cancelled"};
    entrance->OnLineRegistration();
    harness->Step();
    EXPECT_EQ(NewestDialog(), AccountRegistrationEntrance::kLineCancelled);
    EXPECT_TRUE(Sent().empty());
    // The dialog is closed so that the next popup check does not find it on top.
    Newest<DialogOK>()->OnOK();
    harness->Step();

    social.loginResult = {true, "line-access-token", {}};
    entrance->OnLineRegistration();
    // The login result arrives first and the server reply some frames later, so the test steps
    // until the completion popup appears.
    ASSERT_TRUE(harness->StepUntil([&] { return Newest<AccountRegistrationComp>() != nullptr; }));
    EXPECT_EQ(social.loginScopes.back(), (std::vector<std::string>{"profile", "openid"}));
    ASSERT_EQ(Sent(), (std::vector<std::string>{"registerLineAccount"}));
    // The request list still contains the login and other commands, hence the filter before the
    // token is read.
    for (const auto& request : server->Requests()) {
        if (request.command != "registerLineAccount") continue;
        EXPECT_EQ(nlohmann::json::parse(request.text).value("accessToken", ""), "line-access-token");
    }
    EXPECT_FALSE(GameData::Instance()._userData->canRegisterLineAccount);
}

TEST_F(AccountScreensTest, UnlinkingLogsOutFirstAndAFailedLogoutKeepsTheLink) {
    GameData::Instance()._userData->canRegisterLineAccount = false;
    AccountRegistrationEntrance* entrance = OpenEntrance();
    ASSERT_NE(entrance, nullptr);

    // The message is expected at the end of the dialog text, after the fixed failure line.
    social.logoutResult = {false, {}, "no session"};
    entrance->OnUnLineRegistration();
    auto* ask = Newest<AccountRegistrationComp>();
    ASSERT_NE(ask, nullptr);
    ask->OnUnRegistLine();
    harness->Step();
    EXPECT_EQ(NewestDialog(), std::string(AccountRegistrationEntrance::kLogoutFailed) + "no session");
    // Nothing was sent, so the server still holds the link, and the second attempt starts from the
    // same state.
    EXPECT_TRUE(Sent().empty());
    Newest<DialogOK>()->OnOK();
    harness->Step();

    social.logoutResult = {true, {}, {}};
    entrance->OnUnLineRegistration();
    Newest<AccountRegistrationComp>()->OnUnRegistLine();
    ASSERT_TRUE(
        harness->StepUntil([&] { return NewestDialog() == AccountRegistrationEntrance::kLineUnlinked; }));
    // Two logouts but one cancel request: the failed logout counted without reaching the server.
    EXPECT_EQ(social.logouts, 2);
    EXPECT_EQ(Sent(), (std::vector<std::string>{"cancelLineAccount"}));
    EXPECT_TRUE(GameData::Instance()._userData->canRegisterLineAccount);
}

TEST_F(AccountScreensTest, TheTransferPasswordIsMaskedUntilRevealedAndCopiedOnlyOnItsButton) {
    userData& data = *GameData::Instance()._userData;
    data.mailAddress = "player@example.invalid";
    data.password = "Secret-4242";
    AccountRegistrationEntrance* entrance = OpenEntrance();
    ASSERT_NE(entrance, nullptr);
    platform::Text* shown = entrance->registration.txtPass.text;
    ASSERT_NE(shown, nullptr);
    // The check is for the absence of the secret, not for a particular mask, so the mask may
    // change freely.
    EXPECT_EQ(shown->GetText().find("Secret-4242"), std::string::npos);
    EXPECT_EQ(clipboard.writes, 0);

    entrance->OnRevealPassword();
    EXPECT_EQ(shown->GetText(), "Secret-4242");
    entrance->OnRevealPassword();
    EXPECT_EQ(shown->GetText().find("Secret-4242"), std::string::npos);

    entrance->OnCopyPassword();
    EXPECT_EQ(clipboard.text, "Secret-4242");
    entrance->OnCopyUserId();
    EXPECT_EQ(clipboard.text, "PUB901");
    // Two writes for two copy presses; opening the popup and revealing the password added none.
    EXPECT_EQ(clipboard.writes, 2);
}

}  // namespace
}  // namespace morvane
