#pragma once

#include <functional>
#include <string>

#include "platform/runtime/Template.h"
#include "platform/ui/Text.h"
#include "ui/popup/AbstractPopup.h"

namespace morvane {

// The notice after a completed jigsaw sheet that the sheet starts over (or that the event's sheets are
// done); its text is the template's unless a body is given. OK closes it and reports.
class JigsawResetDialog : public AbstractPopup {
public:
    using AbstractPopup::AbstractPopup;
    static platform::Template Layout();

    platform::Text* text_body = nullptr;
    std::function<void()> onFinish;

    void Show(const std::string& body, std::function<void()> finish);
    void OnOK();
    void Hide() { SetActive(false); }
};

}  // namespace morvane
