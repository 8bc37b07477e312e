#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "outgame/events/ExchangeSelect.h"
#include "platform/render/Sprite.h"
#include "ui/popup/AbstractPopup.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace morvane {

// What the two exchange confirmations share: the confirmation and shortage forms, the data shown and the
// buttons that answer once. The confirmation stays open after its OK until the exchange's reply.
class ExchangeConfirmBase : public AbstractPopup {
public:
    struct ErrorPart {
        platform::Text* txtMsg = nullptr;
    };

    using AbstractPopup::AbstractPopup;

    platform::SceneObject* goConfirm = nullptr;
    platform::SceneObject* goError = nullptr;
    ErrorPart errorConfirm;
    ExchangeSelect::ExtchangeCofirmData data;
    bool isFinish = false;
    std::function<void(bool ok)> onFinish;

    void ShowError(int exchangeType);
    void OnClickChange();
    virtual void OnClose() = 0;

protected:
    // Keeps what is shown and shows the confirmation form.
    void BeginConfirm(const ExchangeSelect::ExtchangeCofirmData& shown, std::function<void(bool ok)> finish);
    static void SetUnits(const std::vector<platform::Image*>& images,
                         const std::shared_ptr<platform::Sprite>& unit);
    // Takes the answer once; false when one was given already.
    bool Answer();
};

}  // namespace morvane
