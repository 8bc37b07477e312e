#pragma once

#include <array>
#include <functional>

#include "mahjong/match/views/TehaiView.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Camera.h"

namespace morvane {
class TouchInput;
}

namespace morvane::mahjong {

// The local seat's hand: TehaiView with the choice of the tile to discard (or to declare riichi with) by
// touch, the zoom of the chosen tile and the guide's marks under the recommended tiles.
//
// Choosing: a touch selects the tile under it; a touch on the selected tile commits it at the touch-down,
// and so does sliding the finger upward by more than flipSelectDef; sliding sideways moves the selection
// along the row. For selectWait after a selection a touch or a flick on it does nothing. The row's two end
// tiles take touches up to a whole tile beyond their outer edge. A commit calls onSutehai (or onReach
// during a riichi selection) with the hand slot, then ends the selection.
class PlayerTehaiView : public TehaiView {
public:
    using TehaiView::TehaiView;

    static constexpr float flipSelectDef = 0.15f;
    static constexpr float kSelectWait = 0.2f;
    static constexpr float zoomOffsetX2 = 0.01f, zoomOffsetY1 = 0.06f, zoomOffsetY2 = 0.005f,
                           zoomOffsetZ1 = -0.04f, zoomOffsetZ2 = -0.01f, zoomScale1 = 1.8f, zoomScale2 = 1.2f;

    // Hooks the touch surface's callbacks and creates the guide marks.
    void Init(Player* player, const PaiMaterials& materials, TouchInput* touch, platform::Camera* cam);
    // A screen point (pixels, origin bottom-left) of a touch-down (tap), a drag begin (neither) or a drag
    // move or end (drag).
    void SelectHai(platform::Vec2 pos, bool tap, bool drag);
    // The point of the hand node's plane under a screen point; false when the camera is missing.
    bool ScreenToLocal(platform::Vec2 screen, platform::Vec2& local) const;
    // The hand-row object a local x falls on, -1 for none.
    int HitTest(float x) const;

    // The commits: the hand slot to discard, or to discard declaring riichi; answer whether taken.
    std::function<bool(int slot)> onSutehai, onReach;
    // Shown when a tile is selected (its hand slot), hidden (-1) otherwise: the waits preview.
    std::function<void(int slot, bool reach)> onSelectChanged;
    // Whether the guide marks may show (the guide switch).
    std::function<bool()> guideActive;

    platform::Ref<TouchInput> touchInput;
    platform::Ref<platform::Camera> camera;
    std::array<platform::MeshObject*, 14> instanceIconGuide{};
    platform::Vec2 dragPos;
    platform::Vec2 lastPos;
    float selectWait = 0;
    float dragY = 0;

protected:
    void OnFrame() override;

private:
    void NewSelection(int i, float y, bool dragging);
    void Commit(int s);
};

}  // namespace morvane::mahjong
