#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/OnlyIdolRankingList.h"
#include "platform/render/Sprite.h"
#include "platform/runtime/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/popup/AbstractPopup.h"

namespace morvane {

// A row of a member-only ranking: rank, the member's face and name, the point title, points and the
// panel of a member within the ranking's selection.
class RankingMemberItem : public platform::SceneObject {
public:
    using SceneObject::SceneObject;

    platform::Image* imgRank = nullptr;
    platform::Text* txtRank = nullptr;
    platform::Text* txtMemberName = nullptr;
    platform::Text* txtPt = nullptr;
    platform::Image* imgPtTitle = nullptr;
    platform::Image* imgEvent = nullptr;
    platform::Image* imgFace = nullptr;

    void SetData(const OnlyIdolRanking& entry,
                 const std::vector<std::shared_ptr<platform::Sprite>>& rankPictures,
                 const std::shared_ptr<platform::Sprite>& pointTitle, int withinType);
    // The panel of a member within the selection: 3 for withinType 0 or 1, 1 for 2, else none (0).
    static int PanelOf(int withinType);
};

// What the member-only ranking is about; its content comes with its template.
class RankingMemberDetails : public AbstractPopup {
public:
    using AbstractPopup::AbstractPopup;
    void OnClose();
};

// A member-only ranking: members by points, without players; the first kind has a details button.
class RankingMember : public platform::SceneObject {
public:
    using OnReturnDelegate = std::function<void()>;

    using SceneObject::SceneObject;

    platform::SceneObject* goParent = nullptr;
    platform::Text* txtEventName = nullptr;
    std::vector<std::shared_ptr<platform::Sprite>> spr_rank_icon;
    // The point titles with and without the details button.
    std::array<std::shared_ptr<platform::Sprite>, 2> spPtTitle{};
    platform::Button* btnMemberDetails = nullptr;
    platform::Template itemTemplate;
    platform::Template detailsTemplate;
    OnReturnDelegate onReturn;
    std::vector<platform::Ref<RankingMemberItem>> items;

    void Show(const OnlyIdolRankingList* list, const std::string& eventName, bool btnEnable, int withinType,
              OnReturnDelegate back);
    void Hide();
    void OnClickReturn();
    void OnRankingMemberDetails();
};

}  // namespace morvane
