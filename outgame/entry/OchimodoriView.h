#pragma once

#include <functional>

#include "platform/runtime/Template.h"
#include "ui/popup/AbstractPopup.h"

namespace platform {
class Button;
class Text;
}  // namespace platform

namespace morvane {

// The notice that an interrupted online match is being rejoined; when the rejoin does not finish in
// time it says so and offers OK, whose callback runs once.
class OchimodoriView : public AbstractPopup {
public:
    using OnFinish = std::function<void()>;
    static constexpr const char* kRejoining = "対戦中のデータがあります。\nゲームに復帰します。";
    static constexpr const char* kFailed = "復帰できませんでした";

    using AbstractPopup::AbstractPopup;
    static platform::Template Layout();

    // Scene data.
    platform::Text* text_desc = nullptr;
    platform::Button* btn_ok = nullptr;

    float timeOutTimer = 0;
    OnFinish onFinish;

    void Show(float timeout, OnFinish finish);
    void OnOK();

protected:
    void OnFrame() override;
};

}  // namespace morvane
