#include "outgame/events/LawText.h"

#include "core/ClientBase.h"
#include "core/ConstDefine.h"
#include "core/Utility.h"
#include "outgame/events/NodeHelpers.h"
#include "platform/net/HttpClient.h"
#include "platform/ui/Text.h"
#include "ui/audio/AudioManager.h"
#include "ui/popup/MenuPopup.h"
#include "ui/widgets/Indicator.h"

namespace morvane {
namespace {

constexpr float kBusyDelay = 1.0f;

void Busy(bool show) {
    Indicator* indicator = Indicator::Instance();
    if (!indicator) return;
    if (show) {
        indicator->Show(kBusyDelay);
    } else {
        indicator->Hide();
    }
}

}  // namespace

LawText::~LawText() = default;

void LawText::ShowLawText(const std::string& url) {
    if (!url.empty()) StartRoutine(DownLoadLawText(url));
}

void LawText::OnClose() {
    AudioManager::PlayButtonSE();
    Close();
}

void LawText::FitBody() {
    platform::SceneObject* content = body ? body->Parent() : nullptr;
    if (!content) return;
    // The body fills its scrolling content less the margins; the content grows to the text.
    content->Rect().sizeDelta.y = body->PreferredHeight() - body->Rect().sizeDelta.y;
    content->MarkRectChanged();
}

void LawText::OnFrame() {
    if (http_) http_->Step();
}

void LawText::OnDestroyed() {
    // A popup closed while its text is on the way takes the busy overlay with it.
    if (busy_) Busy(false);
}

platform::Routine LawText::DownLoadLawText(std::string url) {
    busy_ = true;
    Busy(true);
    http_ = std::make_unique<platform::HttpClient>(ClientBase::Configured().caFile);
    std::unique_ptr<platform::HttpRequest> request = http_->GetText(url);
    while (!request->IsDone()) co_await platform::NextFrame();
    busy_ = false;
    Busy(false);
    if (request->Result().state != platform::HttpState::Done) {
        MenuPopup* popups = MenuPopup::Instance();
        if (popups) {
            popups->ShowDialogOK("", std::string(ConstDefine::TXT_NetworkError),
                                 platform::Guard(RefAs<LawText>(), [](LawText& self) { self.Close(); }),
                                 false);
        }
    } else {
        // Outside text: shown as written, never as markup.
        SetLabel(body, Utility::WithNoBreakSpaces(request->Result().body));
        FitBody();
    }
    request.reset();
    http_.reset();
}

}  // namespace morvane
