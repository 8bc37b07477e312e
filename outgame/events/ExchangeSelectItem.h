#pragma once

#include <functional>
#include <memory>

#include "outgame/events/ExchangeSelect.h"
#include "platform/runtime/SceneObject.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace morvane {

// A goods tile of an exchange event: the reward's picture and amount, the new mark, and its price or,
// once owned, the exchanged mark.
class ExchangeSelectItem : public platform::SceneObject {
public:
    struct ExchangeablePart {
        platform::SceneObject* node = nullptr;
        platform::Text* price = nullptr;
        platform::Image* unit = nullptr;
    };
    struct ReplacedPart {
        platform::SceneObject* node = nullptr;
        platform::Image* unit = nullptr;
    };
    struct AmountPart {
        platform::SceneObject* node = nullptr;
        platform::Text* amount = nullptr;
    };

    using SceneObject::SceneObject;

    platform::Image* iconItem = nullptr;
    platform::SceneObject* badge = nullptr;
    ExchangeablePart Exchangeable;
    ReplacedPart Replaced;
    AmountPart AmountData;

    ExchangeSelect::ExchangeData exchangeData;
    std::function<void(int goodsId)> onExchange;

    void SetData(const ExchangeSelect::ExchangeData& data, std::shared_ptr<platform::Sprite> unit,
                 std::function<void(int goodsId)> onExchange);
    void OnClickChange();
};

}  // namespace morvane
