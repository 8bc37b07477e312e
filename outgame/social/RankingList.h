#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/protocol/getGameRanking.h"
#include "data/RankingPlayerEntry.h"
#include "outgame/social/NameColors.h"
#include "platform/render/Sprite.h"
#include "platform/runtime/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace morvane {

// A row of a player ranking: rank, player (icon, title, name coloured by account kind, favourite
// member) and points; the player's own row is marked.
class RankingItem : public platform::SceneObject {
public:
    using SceneObject::SceneObject;

    platform::Image* imgRank = nullptr;
    platform::Text* txtRank = nullptr;
    platform::Text* txtUserName = nullptr;
    platform::Text* txtMemberName = nullptr;
    platform::Text* txtPtTitle = nullptr;
    platform::Text* txtPt = nullptr;
    platform::Image* imgPt = nullptr;
    platform::SceneObject* goSyougou = nullptr;
    platform::Template syougouTemplate;
    platform::Image* imgFace = nullptr;
    platform::SceneObject* goOwn = nullptr;
    NameColors nameColors;

    void SetData(const RankingPlayerEntry& entry, int pointType,
                 const std::vector<std::shared_ptr<platform::Sprite>>& rankPictures,
                 const std::shared_ptr<platform::Sprite>& pointIcon);
};

// A player ranking: page 0 the first hundred, page 1 the players around this player, scrolled so
// that the player's own row is in view. The normal ranking returns to the list of rankings, the
// special one (a member's players) to its member ranking.
class RankingList : public platform::SceneObject {
public:
    using OnReturnDelegate = std::function<void()>;

    using SceneObject::SceneObject;

    platform::Text* txtEventName = nullptr;
    std::vector<std::shared_ptr<platform::Sprite>> spr_rank_icon;
    std::array<platform::SceneObject*, 2> pageNode{};
    std::array<platform::ScrollRect*, 2> scroll{};
    std::array<platform::Toggle*, 2> toggles{};
    platform::Template itemTemplate;
    platform::Button* btnReturn = nullptr;
    // The point icons of point types 1 and 5.
    std::array<std::shared_ptr<platform::Sprite>, 2> spPts{};
    OnReturnDelegate onReturn;
    int page = -1;
    // The index of this player's row on page 1.
    int myNo = 0;

    void Show(const protocol::getGameRanking::gameRanking* ranking, const std::string& eventName,
              int memberId, OnReturnDelegate back);
    void Hide();
    void OnToggle(int newPage);
    void OnClickReturn();
    // The rows of a page.
    size_t RowCount(int p) const;

    static constexpr float kRowHeight = 200;

protected:
    void OnCreate() override;

private:
    template <class List>
    void AddRows(int p, const List& list, int pointType);
    void UpdatePage();
};

}  // namespace morvane
