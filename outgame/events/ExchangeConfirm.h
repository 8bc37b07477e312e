#pragma once

#include "outgame/events/ExchangeConfirmBase.h"
#include "platform/runtime/Template.h"

namespace morvane {

// The confirmation of a goods exchange: the reward, its amount, the price and the balance before and
// after, as plain digits.
class ExchangeConfirm : public ExchangeConfirmBase {
public:
    struct ConfirmPart {
        platform::Image* imgIcon = nullptr;
        platform::Text* txtCost = nullptr;
        platform::Text* txtCoinBefore = nullptr;
        platform::Text* txtCoinAfter = nullptr;
        platform::Text* txtComment = nullptr;
        platform::Text* txtName = nullptr;
        platform::SceneObject* goAmount = nullptr;
        platform::Text* txtAmount = nullptr;
        std::vector<platform::Image*> imgUnit;
    };
    static constexpr const char* kComment = "このアイテムと交換しますか？";

    using ExchangeConfirmBase::ExchangeConfirmBase;
    static platform::Template Layout();

    ConfirmPart confirm;

    void ShowConfirm(const ExchangeSelect::ExtchangeCofirmData& data, std::shared_ptr<platform::Sprite> unit,
                     std::function<void(bool ok)> onFinish);
    // Answers no, then closes.
    void OnClose() override;
};

}  // namespace morvane
