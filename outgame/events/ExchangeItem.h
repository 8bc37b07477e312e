#pragma once

#include <functional>

#include "outgame/events/BannerItem.h"
#include "outgame/events/Exchange.h"
#include "platform/runtime/Template.h"

namespace platform {
class Text;
}

namespace morvane {

// One exchange event's banner on the exchange tab.
class ExchangeItem : public BannerItem {
public:
    using BannerItem::BannerItem;
    static platform::Template Layout();

    // Scene data: the event's name and period under its banner, seen until the banner arrives.
    platform::Text* txtTitle = nullptr;
    platform::Text* txtDispDt = nullptr;

    Exchange::ExchangeData data;
    std::function<void(int eventId)> onSelectExchange;

    void SetData(const Exchange::ExchangeData& data, std::function<void(int eventId)> onSelectExchange);
    void OnClickSelectChange();

    std::string BannerUrl() const override { return data.imageUrl; }
};

}  // namespace morvane
