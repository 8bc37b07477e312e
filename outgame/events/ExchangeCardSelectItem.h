#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "outgame/events/ExchangeSelect.h"
#include "platform/runtime/SceneObject.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace morvane {

class Common_Card;

// A card tile of a card exchange: the card, its price, the new mark and, once held, the exchanged mark.
class ExchangeCardSelectItem : public platform::SceneObject {
public:
    using SceneObject::SceneObject;

    Common_Card* commonCardS = nullptr;
    platform::Text* txtCoin = nullptr;
    platform::SceneObject* goNew = nullptr;
    platform::SceneObject* goExchanged = nullptr;
    std::vector<platform::Image*> imgUnit;

    ExchangeSelect::ExchangeData exchangeData;
    std::function<void(int goodsId)> onExchange;

    void SetData(const ExchangeSelect::ExchangeData& data, std::shared_ptr<platform::Sprite> unit,
                 std::function<void(int goodsId)> onExchange);
    void OnClickChange();
};

}  // namespace morvane
