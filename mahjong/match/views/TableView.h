#pragma once

#include <array>
#include <memory>
#include <vector>

#include "mahjong/match/views/Pai3d.h"
#include "mahjong/match/views/TilePictures.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/SceneObject.h"
#include "platform/ui/Camera.h"

namespace morvane {
class MahjongScene;
class TouchInput;
}  // namespace morvane

namespace morvane::mahjong {

class CenterPlate;
class CommandInputView;
class MachihaiView;
class NavigationView;
class PaiShadow;
class PlayerTehaiView;
class SutehaiView;
class TehaiView;
class TehaiWorld;

// The table on the screen: the 3D tiles of the four hands with their melds and of the four ponds, seen
// through the table camera, with the centre plate and the command buttons over them. The views are
// redrawn from the rules engine when a seat's rows change. The local hand opens for a discard while the
// scene offers one: its tiles are chosen by touch (PlayerTehaiView) and the choice goes to the scene.
// Seats are relative: 0 the local seat at the bottom, 1 right, 2 across, 3 left.
class TableView : public platform::SceneObject {
public:
    using SceneObject::SceneObject;

    // Builds the 3D table under world (seen by camera) and the touch surface of the hand under this node.
    void Init(MahjongScene* scene, const TilePictures& pictures, platform::SceneObject& world,
              platform::Camera* camera);

    PlayerTehaiView* playerTehai() const { return playerTehai_; }
    TehaiView* tehaiView(int seat) const { return tehai_[seat & 3]; }
    SutehaiView* sutehaiView(int seat) const { return sutehai_[seat & 3]; }
    TouchInput* touchInput() const { return touch_; }
    TehaiWorld* tehaiWorld() const { return tehaiWorld_; }
    // The light of a ron on the last discard of the seat who dealt in (absolute seat), the stronger for
    // mangan or more.
    void StartRonEffect(int who, bool mangan);
    // The deal is being shown.
    bool IsBusy() const;

    CenterPlate* centerPlate = nullptr;
    CommandInputView* commandInputView = nullptr;
    NavigationView* navigationView = nullptr;
    MachihaiView* machihaiView = nullptr;

protected:
    void OnFrame() override;

private:
    // A seat's rows as the views show them; a seat is laid out again when its rows differ.
    std::vector<int> SeatSignature(int seat) const;
    void RefreshSelection();
    // Binds the views to the seats of the match, made when it starts, after the table is built.
    void BindSeats();
    // The guide's hint of a new offering.
    void RefreshGuide();
    // Turns face up the hands the scene opens at a hand's end.
    void RefreshOpenHands();
    // The marks of a call offer: on the last discard, or on the tiles of a kan that may be robbed.
    void RefreshEffects();
    // The table's plane (normal, distance) in the world, for the shadows.
    std::array<float, 4> TablePlane() const;

    MahjongScene* scene_ = nullptr;
    PaiMaterials materials_;
    platform::SceneObject* paiLayout_ = nullptr;
    PaiShadow* shadow_ = nullptr;
    PlayerTehaiView* playerTehai_ = nullptr;
    std::array<TehaiView*, 4> tehai_{};
    std::array<SutehaiView*, 4> sutehai_{};
    TouchInput* touch_ = nullptr;
    TehaiWorld* tehaiWorld_ = nullptr;
    // The hand whose deal was shown.
    int dealtHand_ = 0;
    std::array<std::vector<int>, 4> shown_;
    bool handOpen_ = false;
    // The offering the local hand was opened for: its serial and whether it chose a riichi discard.
    int selectSerial_ = -1;
    bool selectReach_ = false;
    int guideSerial_ = -1;
    // The local seat may call the last discard: its tile blinks and is marked.
    bool callOffered_ = false;
    // The hand's end was announced.
    bool announced_ = false;
    // The other seats' hands turned face up (by relative seat).
    std::array<bool, 4> opened_{};
};

}  // namespace morvane::mahjong
