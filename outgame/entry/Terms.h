#pragma once

#include <memory>
#include <string>

#include "platform/runtime/Routine.h"
#include "platform/runtime/Template.h"
#include "ui/popup/MenuPopup.h"

namespace platform {
class Button;
class HttpClient;
class Text;
}  // namespace platform

namespace morvane {

// A legal text fetched from the text host whenever it is shown, in the consent mode of the login road
// (agree, disagree) or the reading mode of the menu (close). Agreeing records the accepted version.
class Terms : public AbstractPopup {
public:
    struct TermsView {
        platform::SceneObject* node = nullptr;
        platform::Text* body = nullptr;
    };

    using AbstractPopup::AbstractPopup;
    ~Terms() override;

    // Scene data.
    TermsView termsViewConsent;
    TermsView termsViewConfirmation;
    platform::Button* btnConsent = nullptr;
    platform::Button* btnDissent = nullptr;
    platform::Button* btnClose = nullptr;

    MenuPopup::OnYesNoDelegate onYesNoDelegate;

    void ShowTerms(const std::string& url, bool consent, MenuPopup::OnYesNoDelegate onYesNo);
    void OnConsent();
    void OnDissent();
    void OnClose();
    void PostAnser(bool answer);
    // Records the accepted version of the document.
    virtual void TermsVersion() = 0;

protected:
    void OnFrame() override;

private:
    platform::Routine Download(std::string url, bool consent);
    std::unique_ptr<platform::HttpClient> http_;
};

// The terms of use.
class Riyoukiyaku : public Terms {
public:
    using Terms::Terms;
    static platform::Template Layout();
    void TermsVersion() override;
};

// The privacy policy.
class PrivacyPolicy : public Terms {
public:
    using Terms::Terms;
    static platform::Template Layout();
    void TermsVersion() override;
};

}  // namespace morvane
