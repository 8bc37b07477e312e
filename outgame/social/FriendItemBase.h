#pragma once

#include "outgame/social/NameColors.h"
#include "platform/runtime/Template.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace morvane {

class PlayerSummary;

// A row that shows another player: name coloured by account kind, rank, last play, favourite member,
// icon, favourite card and title. The rows of the friend pages and the invitation dialog derive from
// it and add their buttons.
class FriendItemBase : public platform::SceneObject {
public:
    using SceneObject::SceneObject;

    platform::Text* txtName = nullptr;
    platform::Text* txtRank = nullptr;
    platform::Text* txtLastPlaye = nullptr;
    platform::Text* txtOshimen = nullptr;
    platform::Image* imgIcon = nullptr;
    // The favourite card's parent and the card widget made under it.
    platform::SceneObject* goCard = nullptr;
    platform::Template cardTemplate;
    // The title area and the badge template.
    platform::SceneObject* goSyougou = nullptr;
    platform::Template syougouTemplate;
    NameColors nameColors;

    // The four steps below, in order.
    void SetData(const PlayerSummary& player);
    void SetFriendData(const PlayerSummary& player);
    void SetCard(int cardId);
    void SetIcon(int iconId);
    void SetSyogo(int syogoId, int syogoCnt);
};

}  // namespace morvane
