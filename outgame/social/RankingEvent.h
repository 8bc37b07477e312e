#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Texture.h"
#include "platform/runtime/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace morvane {

// One requestable ranking as the rankings popup keeps it: its type, title, period, banner address and
// banner picture once downloaded.
struct RequestRankingData {
    int type = 0;
    std::string imgUrl;
    std::string eventName;
    std::string openDt;
    std::shared_ptr<platform::Texture> texture;
    bool isTallying = false;
    int withinType = 0;
};

// An entry of the list of rankings: its banner and period; a ranking being tallied shows its mark
// and cannot be chosen.
class RankingEventItem : public platform::SceneObject {
public:
    using OnSelectEvent = std::function<void(int rankingType)>;

    using SceneObject::SceneObject;

    platform::SceneObject* goTallying = nullptr;
    platform::Text* txtOpenDt = nullptr;
    platform::Text* txtEventName = nullptr;
    platform::RawImage* imgBanner = nullptr;
    platform::Button* btnSelect = nullptr;
    int rankingType = 0;
    OnSelectEvent onSelectEvent;

    void SetData(const RequestRankingData& data, OnSelectEvent select);
    void SetTexture(const std::shared_ptr<platform::Texture>& texture);
    void OnSelect();
};

// The list of the rankings the server offers: the current ones on page 0, the past ones on page 1.
class RankingEvent : public platform::SceneObject {
public:
    using SceneObject::SceneObject;

    std::array<platform::SceneObject*, 2> pageNode{};
    std::array<platform::ScrollRect*, 2> scroll{};
    std::array<platform::Toggle*, 2> toggles{};
    platform::Template itemTemplate;
    // Shown while no ranking is offered.
    platform::SceneObject* goComment = nullptr;
    std::vector<platform::Ref<RankingEventItem>> eventItems;
    int page = -1;

    void Show(const std::vector<RequestRankingData>& list, RankingEventItem::OnSelectEvent onSelect);
    void Hide();
    void OnToggle(int newPage);
    // Gives the banner to every entry of that type.
    void SetTexture(int type, const std::shared_ptr<platform::Texture>& texture);

protected:
    void OnCreate() override;

private:
    void ShowPage();
};

}  // namespace morvane
