#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "data/MstExchangeList.h"
#include "platform/render/Sprite.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Template.h"
#include "ui/popup/AbstractPopup.h"

namespace platform {
class GridLayoutGroup;
class ScrollRect;
class Text;
}  // namespace platform

namespace morvane {

class ExchangeCardSelectItem;
class ExchangeSelectItem;
class userHoldCardList;

// The goods of one exchange event: a grid of goods tiles (card tiles for a card exchange), the balance in
// the event's currency, a confirmation per exchange and the exchange itself; each exchange rebuilds the
// grid so that what was taken shows as exchanged.
class ExchangeSelect : public AbstractPopup {
public:
    // The exchange paid in topaz, and the card exchange.
    static constexpr int kTopazType = 3;
    static constexpr int kCardType = 5;
    // One goods as a tile shows it.
    struct ExchangeData {
        int goodsId = 0;
        int rewardType = 0;
        int rewardId = 0;
        int rewardCnt = 0;
        int costType = 0;
        int price = 0;
        bool isNew = false;
        // Owned already (an icon, title or stamp) or exchanged already (a card).
        bool isGet = false;
    };
    // What a confirmation shows.
    struct ExtchangeCofirmData {
        int exchangeType = 0;
        // The player's balance in the event's currency.
        int cost = 0;
        int rewardType = 0;
        int rewardId = 0;
        int rewardCnt = 0;
        int price = 0;
    };
    struct GridLayout {
        float paddingLeft, paddingRight, paddingTop, paddingBottom;
        platform::Vec2 cellSize;
        platform::Vec2 spacing;
    };
    static constexpr GridLayout cardGridLayout{-5, 0, 60, 30, {150, 198}, {0, 50}};

    using AbstractPopup::AbstractPopup;
    static platform::Template Layout();

    // 4 for topaz, 0 for coins.
    static int GetUnitIconId(int exchangeType) { return exchangeType == kTopazType ? 4 : 0; }
    // The currency's name and the player's balance in it.
    static const char* UnitName(int exchangeType) {
        return exchangeType == kTopazType ? "トパーズ" : "コイン";
    }
    static int Balance(int exchangeType);
    // The completion text of an exchange by its reward kind.
    static std::string CompleteMessage(int rewardType);

    // Scene data.
    const char* folderExchange = "iconExchange";
    platform::SceneObject* content = nullptr;
    platform::GridLayoutGroup* gridLayoutGroup = nullptr;
    platform::Text* txtChangeUnitNum = nullptr;
    platform::Template exchangeSelectItem;
    platform::Template exchangeCardSelectItem;
    platform::Template exchangeConfirm;
    platform::Template exchangeCardConfirm;

    std::vector<platform::Ref<ExchangeSelectItem>> exchangeItems;
    std::vector<platform::Ref<ExchangeCardSelectItem>> exchangeCardItems;
    std::shared_ptr<platform::Sprite> spUnit;
    std::optional<MstExchange> mst;
    std::shared_ptr<userHoldCardList> UserHoldCards;

    void SetData(const MstExchange& exchange);
    void SetGridLayout(const GridLayout& layout);
    void LoadUnitIcon(int id);
    void UpdateList();
    // Rebuilds the tiles and the balance line from the event and the cards held.
    void ShowGoods();
    void SetExchangeList();
    ExchangeData CreateExchangeData(const ExchangeGoods& goods, bool isGet) const;
    bool CheckOwnership(const ExchangeGoods& goods) const;
    bool IsHaveCard(int cardId) const;
    static bool IsHaveIcon(int iconId);
    static bool IsHaveSyogo(int syogoId);
    static bool IsHaveStamp(int stampId);
    void OnExchange(int goodsId);
    void HandleCardExchange(int goodsId);
    void ShowExchangeCompleteMessage(int rewardType);
    void OnClose();

private:
    // The tiles sit in the grid on the scroll content.
    platform::SceneObject* TileParent() const;
    void CreateExchangeItem(const ExchangeGoods& goods);
    void CreateExchangeCardItem(const ExchangeGoods& goods);
    template <class Confirm>
    void OfferExchange(const platform::Template& layout, const ExchangeData& goods);
    // The exchange request of a confirmed goods; its reply closes the confirmation.
    void SendExchange(const ExchangeData& goods, platform::Ref<AbstractPopup> confirm);
};

}  // namespace morvane
