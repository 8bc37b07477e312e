/*
 * Shows a legal text popup, downloads its text and hands one yes or no answer back to the caller.
 * ShowTerms stores the delegate and starts Download, whose request advances only because OnFrame
 * steps http_. The buttons and the failed download all end in PostAnser, which closes the popup
 * and then answers. The subclasses differ in which version fields of GameData an agreement
 * updates.
 */
#include "outgame/entry/Terms.h"

#include "core/ConstDefine.h"
#include "core/GameData.h"
#include "core/Utility.h"
#include "data/MasterData.h"
#include "platform/net/HttpClient.h"
#include "platform/services/UrlOpener.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/audio/AudioManager.h"
#include "ui/widgets/Indicator.h"

namespace morvane {
namespace {

constexpr float kBusyDelay = 1.0f;

void SetView(Terms::TermsView& view, bool active, const std::string& text) {
    if (view.body) {
        // Turned off before the text is set, so tags in a downloaded text stay plain characters.
        view.body->richText = false;
        view.body->SetText(text);
    }
    if (view.node) view.node->SetActive(active);
}

}  // namespace

// Defined here because the header only forward declares HttpClient, and destroying http_ needs the
// complete type.
Terms::~Terms() = default;

void Terms::ShowTerms(const std::string& url, bool consent, MenuPopup::OnYesNoDelegate onYesNo) {
    SetView(termsViewConsent, false, "");
    SetView(termsViewConfirmation, false, "");
    onYesNoDelegate = std::move(onYesNo);
    if (btnConsent) btnConsent->SetActive(consent);
    if (btnDissent) btnDissent->SetActive(consent);
    if (btnClose) btnClose->SetActive(!consent);
    // Only a web address is fetched; anything else (no text host is set) shows the buttons without text.
    if (platform::UrlOpener::IsWebAddress(url)) StartRoutine(Download(url, consent));
}

void Terms::OnFrame() {
    if (http_) http_->Step();
}

// The url is taken by value because the routine goes on after ShowTerms has returned.
platform::Routine Terms::Download(std::string url, bool consent) {
    if (Indicator* indicator = Indicator::Instance()) indicator->Show(kBusyDelay);
    http_ = std::make_unique<platform::HttpClient>(ClientBase::Configured().caFile);
    std::unique_ptr<platform::HttpRequest> request = http_->GetText(url);
    co_await platform::Until([&request] { return request->IsDone(); });
    if (Indicator* indicator = Indicator::Instance()) indicator->Hide();
    const platform::HttpResult& result = request->Result();
    if (result.state != platform::HttpState::Done) {
        if (MenuPopup* popup = MenuPopup::Instance()) {
            // The answer waits until the error dialog is dismissed; without a popup manager it is
            // given at once.
            popup->ShowDialogOK("", std::string(ConstDefine::TXT_NetworkError),
                                platform::Guard(RefAs<Terms>(), [](Terms& self) { self.PostAnser(false); }),
                                true);
        } else {
            PostAnser(false);
        }
        co_return;
    }
    // Outside text: shown as written, never as markup.
    TermsView& view = consent ? termsViewConsent : termsViewConfirmation;
    SetView(view, !result.body.empty(), Utility::WithNoBreakSpaces(result.body));
}

void Terms::OnConsent() {
    AudioManager::PlayButtonSE();
    // Must come before the answer: Title calls Login again on a yes, and a flag still set there
    // would open the same popup again.
    TermsVersion();
    PostAnser(true);
}

void Terms::OnDissent() {
    AudioManager::PlayCancelSE();
    PostAnser(false);
}

void Terms::OnClose() {
    AudioManager::PlayButtonSE();
    PostAnser(true);
}

void Terms::PostAnser(bool answer) {
    // Taken out of the member first, so the answer does not depend on this popup once Close has
    // run.
    MenuPopup::OnYesNoDelegate answerTo = std::move(onYesNoDelegate);
    Close();
    if (answerTo) answerTo(answer);
}

void Riyoukiyaku::TermsVersion() {
    GameData& game = GameData::Instance();
    // Zero means no new version is known, so the version accepted earlier stays.
    if (game.newContractVerId != 0) game.contractVerId = game.newContractVerId;
    game.Save();
    game.needDispKiyaku = false;
}

void PrivacyPolicy::TermsVersion() {
    GameData& game = GameData::Instance();
    if (game.newPrivacyPolicyVerId != 0) game.privacyPolicyVerId = game.newPrivacyPolicyVerId;
    game.Save();
    game.needDispPrivacyPolicy = false;
}

}  // namespace morvane
