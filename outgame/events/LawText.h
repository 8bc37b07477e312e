#pragma once

#include <memory>
#include <string>

#include "platform/runtime/Routine.h"
#include "platform/runtime/Template.h"
#include "ui/popup/AbstractPopup.h"

namespace platform {
class HttpClient;
class Text;
}  // namespace platform

namespace morvane {

// A statutory notice of the shop: a plain text file of the text host, fetched whenever the popup opens
// and shown as written in a scrolling body. A failed fetch tells the network error and closes the popup
// on its OK; nothing is kept on the device.
class LawText : public AbstractPopup {
public:
    using AbstractPopup::AbstractPopup;
    ~LawText() override;

    // Scene data.
    platform::Text* body = nullptr;

    // Fetches the text at the address; an empty address leaves the popup open and empty.
    void ShowLawText(const std::string& url);
    void OnClose();

protected:
    void OnFrame() override;
    void OnDestroyed() override;

private:
    platform::Routine DownLoadLawText(std::string url);
    void FitBody();
    std::unique_ptr<platform::HttpClient> http_;
    bool busy_ = false;
};

// The notice under the act on specified commercial transactions.
class Tokuteishoutori : public LawText {
public:
    using LawText::LawText;
    static platform::Template Layout();
};

// The notice under the payment services act (prepaid means of payment).
class Shikin : public LawText {
public:
    using LawText::LawText;
    static platform::Template Layout();
};

}  // namespace morvane
