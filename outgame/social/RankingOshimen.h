#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/IdolRnkingList.h"
#include "platform/render/Sprite.h"
#include "platform/runtime/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace morvane {

// A row of the member ranking: rank, the member's face and name, points, the ranking panel and the
// qualified mark; a tap leads to the ranking of that member's players.
class RankingOshimenItem : public platform::SceneObject {
public:
    using OnSelectMember = std::function<void(int memberId)>;

    using SceneObject::SceneObject;

    platform::Image* imgRank = nullptr;
    platform::Text* txtRank = nullptr;
    platform::Text* txtMemberName = nullptr;
    platform::Text* txtPt = nullptr;
    platform::Image* imgFace = nullptr;
    platform::Image* imgEvent = nullptr;
    platform::SceneObject* imgQualify = nullptr;
    OnSelectMember onSelectMember;
    int memberId = 0;

    void SetData(const IdolRnking& entry, const std::vector<std::shared_ptr<platform::Sprite>>& rankPictures,
                 OnSelectMember select);
    void OnSelect();
    // The panel of a member's row: for a member of the social network panel 3 without a selection
    // and 2 with one, for others the selection itself when it is 1 or more, else none (0).
    static int PanelOf(const IdolRnking& entry);
};

// The member ranking: the members by points.
class RankingOshimen : public platform::SceneObject {
public:
    using OnReturnDelegate = std::function<void()>;

    using SceneObject::SceneObject;

    platform::SceneObject* goParent = nullptr;
    platform::Text* txtEventName = nullptr;
    std::vector<std::shared_ptr<platform::Sprite>> spr_rank_icon;
    platform::Template itemTemplate;
    RankingOshimenItem::OnSelectMember onSelectMember;
    OnReturnDelegate onReturn;
    std::vector<platform::Ref<RankingOshimenItem>> items;

    void Show(const IdolRnkingList* list, const std::string& eventName,
              RankingOshimenItem::OnSelectMember select, OnReturnDelegate back);
    void Hide();
    void OnClickReturn();
};

}  // namespace morvane
