#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/runtime/SceneObject.h"
#include "platform/ui/PointerEvents.h"

namespace platform {
class Image;
class Text;
struct Sprite;
}  // namespace platform

namespace morvane {
class Common_Card;
class SyougouBase;
}  // namespace morvane

namespace morvane::mahjong {

class FxCyalume;
class FxShutamp;
class Player;

// One seat's plate beside the centre plate: the player's name, face icon, favourite card and title, with
// its rank, the first-dealer mark, a frame lit while the seat is in turn, the seat's stamp bubble and the
// glow sticks it holds up. A tap on the plate shows its card large in the middle of the table over a
// cover that takes every touch; a tap on the card or anywhere else puts it back.
class CenterPlate_member : public platform::SceneObject, public platform::PointerClickHandler {
public:
    using SceneObject::SceneObject;

    static constexpr int kCyalumes = 5;
    // How long a stamp stays up, in seconds.
    static constexpr float kShutampSeconds = 2.0f;
    // The turn of each held-up stick about its holder (degrees), by how many are held up.
    static constexpr int fx_cyalume_angle_table[kCyalumes][kCyalumes] = {{-36, 0, 0, 0, 0},
                                                                         {-27, -45, 0, 0, 0},
                                                                         {-18, -36, -54, 0, 0},
                                                                         {-9, -27, -45, -63, 0},
                                                                         {0, -18, -36, -54, -72}};

    // Builds the plate's parts under this node, every part hidden until Init. The large card's cover goes
    // under zoomLayer, which should lie in front of the table's other views; without one the card
    // never zooms.
    void Build(platform::SceneObject* zoomLayer);
    // Shows the seat: its looks, its rank (0-3, anything else none) and whether it dealt first; the card
    // is small, the stamp bubble and the glow sticks hidden. Without a player every part of the plate is
    // hidden.
    void Init(const Player* seat, int rank, bool isChicha);
    // The rank mark ("1位".."4位") for a rank of 0-3, hidden otherwise.
    void SetRanking(int rank);
    void SetChicha(bool isChicha);
    void ShowTeban(bool shown);
    // Takes the face icon again from the in-match pictures, so that an icon that arrived late shows.
    void RefreshIcon();
    // Shows the stamp in the bubble for kShutampSeconds from now; without a picture nothing.
    void ShowShutamp(std::shared_ptr<platform::Sprite> picture);
    void HideShutamp();
    // Holds up and waves the first five sticks of the list, fanned by their count; the other slots are
    // emptied (all of them for an empty list).
    void ShakeCyalume(const std::vector<int>& cyalumeIds);
    // Moves the card under the holder of its state: node_card_l while zoomed, node_card_s otherwise.
    void SetupCardZoom();

    void OnPointerClick(platform::PointerEvent& e) override;

    platform::Image* frame_teban = nullptr;
    platform::Image* plate = nullptr;
    platform::Text* text_name = nullptr;
    platform::SceneObject* node_icon = nullptr;
    platform::Image* icon_face = nullptr;
    platform::Text* icon_chichamark = nullptr;
    platform::Text* icon_ranking = nullptr;
    FxShutamp* instance_shutamp = nullptr;
    float shutampTimer = 0;
    platform::SceneObject* node_card_s = nullptr;
    platform::SceneObject* node_card_l = nullptr;
    // The cover behind the large card; a tap on it (or on the card) ends the zoom.
    platform::SceneObject* node_zoom = nullptr;
    Common_Card* instance_card = nullptr;
    // A tap on the plate zooms the card: only while the seat has one.
    bool enableCardZoom = false;
    bool isZoomed = false;
    SyougouBase* instance_syogo = nullptr;
    platform::SceneObject* node_cyalume = nullptr;
    std::array<FxCyalume*, kCyalumes> fx_cyalumes{};
    const Player* player = nullptr;

protected:
    void OnFrame() override;

private:
    void ToggleCardZoom();
};

}  // namespace morvane::mahjong
