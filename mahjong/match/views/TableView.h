#pragma once

#include <vector>

#include "mahjong/match/views/TilePictures.h"
#include "platform/runtime/SceneObject.h"

namespace morvane {
class MahjongScene;
}

namespace morvane::mahjong {

class CenterPlate;
class CommandInputView;

// The table on the screen: the four hands (the local one face up, the others' backs until a hand is
// opened at its end), their melds and ponds, the centre plate and the command buttons, redrawn when the
// table changes. The local hand takes taps: the first tap on a tile selects it (it rises), a second tap on
// the same tile discards it; a tap on another tile moves the selection.
class TableView : public platform::SceneObject {
public:
    using SceneObject::SceneObject;

    void Init(MahjongScene* scene, TilePictures pictures);
    // A tap on the local hand's slot.
    void OnTapHand(int slot);
    int selectedSlot() const { return selected_; }

    CenterPlate* centerPlate = nullptr;
    CommandInputView* commandInputView = nullptr;

protected:
    void OnFrame() override;

private:
    // Everything the drawn table shows; the table is drawn again when it differs.
    std::vector<int> Signature() const;
    void Rebuild();
    void AddTile(platform::SceneObject& parent, int code, platform::Vec2 position, platform::Vec2 size,
                 bool face);

    MahjongScene* scene_ = nullptr;
    TilePictures pictures_;
    platform::SceneObject* tiles_ = nullptr;
    std::vector<int> shown_;
    int selected_ = -1;
};

}  // namespace morvane::mahjong
