#pragma once

#include "platform/runtime/SceneObject.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace morvane {
class Common_Card;
class SyougouBase;
}  // namespace morvane

namespace morvane::mahjong {

class Player;

// One seat's plate beside the centre plate: the player's name, face icon, favourite card and title, with
// its rank, the first-dealer mark and a frame lit while the seat is in turn.
class CenterPlate_member : public platform::SceneObject {
public:
    using SceneObject::SceneObject;

    // Builds the plate's parts under this node, every part hidden until Init.
    void Build();
    // Shows the seat: its looks, its rank (0-3, anything else none) and whether it dealt first. Without a
    // player every part of the plate is hidden.
    void Init(const Player* seat, int rank, bool isChicha);
    // The rank mark ("1位".."4位") for a rank of 0-3, hidden otherwise.
    void SetRanking(int rank);
    void SetChicha(bool isChicha);
    void ShowTeban(bool shown);
    // Takes the face icon again from the in-match pictures, so that an icon that arrived late shows.
    void RefreshIcon();

    platform::Image* frame_teban = nullptr;
    platform::Image* plate = nullptr;
    platform::Text* text_name = nullptr;
    platform::SceneObject* node_icon = nullptr;
    platform::Image* icon_face = nullptr;
    platform::Text* icon_chichamark = nullptr;
    platform::Text* icon_ranking = nullptr;
    platform::SceneObject* node_card_s = nullptr;
    Common_Card* instance_card = nullptr;
    SyougouBase* instance_syogo = nullptr;
    const Player* player = nullptr;
};

}  // namespace morvane::mahjong
