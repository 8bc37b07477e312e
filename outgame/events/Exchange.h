#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ClientBase.h"
#include "outgame/events/BannerList.h"
#include "platform/runtime/Template.h"

namespace morvane {

class ExchangeItem;
class MstExchangeList;

// The exchange tab of the "menu" scene: one banner per exchange event; a banner opens the event's goods.
// It may open on one exchange type, whose first event then opens at once.
class Exchange : public BannerList {
public:
    // One banner.
    struct ExchangeData {
        int eventId = 0;
        int exchangeType = 0;
        std::string dispDt;
        std::string imageUrl;
    };

    using BannerList::BannerList;
    // The screen as the "menu" scene holds it, hidden.
    static Exchange* Build(platform::SceneObject& parent);

    // Scene data.
    platform::SceneObject* goParent = nullptr;
    platform::Template exchangeItem;
    platform::SceneObject* goNoItem = nullptr;
    platform::Template exchangeSelect;

    std::vector<platform::Ref<ExchangeItem>> exchangeItems;
    std::shared_ptr<MstExchangeList> mstExchangeList;
    // The type to open directly after the next list; 0 none.
    int exchangeType = 0;

    void Show(bool active, int type);
    void ShowExchange();
    void OnSelectExchange(int eventId);
    // The banners of a successful reply, then the event of the waiting type.
    void ShowList(std::shared_ptr<MstExchangeList> list);

private:
    void OnExchangeInfo(ClientBase::RESULTTYPE result, const std::shared_ptr<Protocol>& protocol);
};

}  // namespace morvane
