#pragma once

#include "outgame/events/ExchangeConfirmBase.h"
#include "platform/runtime/Template.h"

namespace morvane {

class Common_Card;

// The confirmation of a card exchange: the card, its price, and the balance before and after with
// thousands separators.
class ExchangeCardConfirm : public ExchangeConfirmBase {
public:
    struct ConfirmPart {
        Common_Card* commonCardS = nullptr;
        platform::Text* txtCost = nullptr;
        platform::Text* txtCoinBefore = nullptr;
        platform::Text* txtCoinAfter = nullptr;
        std::vector<platform::Image*> imgUnit;
    };

    using ExchangeConfirmBase::ExchangeConfirmBase;
    static platform::Template Layout();

    ConfirmPart cardConfirm;

    void ShowConfirm(const ExchangeSelect::ExtchangeCofirmData& data, std::shared_ptr<platform::Sprite> unit,
                     std::function<void(bool ok)> onFinish);
    // Closes, then answers no.
    void OnClose() override;
};

}  // namespace morvane
