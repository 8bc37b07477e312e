#pragma once

#include <functional>
#include <string>

#include "platform/runtime/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/popup/AbstractPopup.h"

namespace morvane {

// The whole text of the favourite member's message.
class MessageAll : public AbstractPopup {
public:
    using OnOk = std::function<void()>;

    using AbstractPopup::AbstractPopup;

    platform::SceneObject* rect = nullptr;
    platform::Text* txtMessage = nullptr;
    OnOk onOk;

    void ShowAllMessage(const std::string& message, OnOk ok);
    void OnCloce();
};

// The favourite member's newest message in the home screen's header: the text fitted to its box (the
// read-all button when it was cut), when it was posted and its likes. A member's own account gets the
// post button; other accounts the like button while the server allows liking the message.
class MessageInfo : public platform::SceneObject {
public:
    using SceneObject::SceneObject;
    static platform::Template Layout();

    platform::Text* txtMessage = nullptr;
    platform::Text* txtTime = nullptr;
    platform::Text* txtGoogCount = nullptr;
    platform::SceneObject* goMessageAll = nullptr;
    platform::Button* btnTweet = nullptr;
    platform::Button* btnGood = nullptr;
    platform::Template messageAllTemplate;
    // What the panel covers in its place (the header's lower line): hidden while the panel shows.
    platform::Ref<platform::SceneObject> covered;

    void ShowMessageInfo();
    void SetMessageInfo();
    // Puts the text into the box, cut to what shows with "..." when it does not fit; true when cut.
    static bool ShowText(platform::Text& box, const std::string& text);
    void OnMessageAll();
    void OnGood();
    void OnTweet();

protected:
    void OnFrame() override;
    void OnShown() override;
    void OnHidden() override;

private:
    // The box had no size yet when the text came: it is fitted again once laid out.
    bool fitPending_ = false;
};

}  // namespace morvane
