#pragma once

#include <functional>

#include "outgame/events/BannerItem.h"
#include "outgame/events/GachaSelect.h"

namespace platform {
class Button;
class Text;
}  // namespace platform

namespace morvane {

// One gacha line of the gacha tab: its banner, display period, the single draw (paid in coins or with a
// gacha ticket), the ten-draw with its SEC mark, and for the favourite member's line the draws left.
class GachaItem : public BannerItem {
public:
    // Draw pressed: group id, draw option id, member id.
    using OnGachaDelegate = std::function<void(int groupId, int gachaId, int memberId)>;
    struct SinglePart {
        platform::Button* btn = nullptr;
        platform::SceneObject* parent = nullptr;
        platform::Text* txtCost = nullptr;
        platform::Text* txtStock = nullptr;  // the ticket form only
    };
    struct MultiPart {
        platform::Button* btn = nullptr;
        platform::Text* txtCost = nullptr;
        platform::SceneObject* sec = nullptr;
    };
    struct IchioshiPart {
        platform::SceneObject* parent = nullptr;
        platform::Text* name = nullptr;
        platform::Text* count = nullptr;
    };
    static constexpr const char* kNoCost = "ー";

    using BannerItem::BannerItem;
    static platform::Template Layout();

    // Scene data.
    platform::Text* txtDistDt = nullptr;
    // The line's name under its banner, seen until the banner arrives.
    platform::Text* txtTitle = nullptr;
    SinglePart Single_Coin;
    SinglePart Single_Ticket;
    MultiPart Multi;
    IchioshiPart Ichioshi;
    platform::Template gachaInformation;

    std::optional<GachaSelect::GachaSummary> gachaSummary;
    OnGachaDelegate onGacha;

    void SetData(std::optional<GachaSelect::GachaSummary> summary, OnGachaDelegate onGacha);
    // 0 the single draw, any other value the ten-draw.
    void OnGcha(int type);
    // The line's information popup.
    void OnOpenWeb();

    std::string BannerUrl() const override { return gachaSummary ? gachaSummary->imageUrl : std::string(); }
};

}  // namespace morvane
