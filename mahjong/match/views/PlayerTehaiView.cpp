/*
 * Turns touches on the leaning hand into a chosen tile and then a discard or a riichi call. The
 * touch callbacks set in Init lead to SelectHai, which maps the screen point to the hand's plane,
 * finds the tile and goes on to NewSelection or Commit. These share selected, lastPos, dragY and
 * selectWait; OnFrame moves the tiles by selected and dragY and runs selectWait down. Init has to
 * run first, since without a camera and a hand node a touch selects nothing.
 */
#include "mahjong/match/views/PlayerTehaiView.h"

#include <algorithm>
#include <cmath>

#include "mahjong/rules/MahjongConst.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/UiSystem.h"
#include "ui/widgets/TouchInput.h"

namespace morvane::mahjong {
namespace {

// Where a guide mark stands under its tile, in the hand node's space.
constexpr float kMarkY = -0.08f, kMarkZ = -0.018f;

platform::Vec3 Towards(platform::Vec3 from, platform::Vec3 to, float t) {
    return {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t, from.z + (to.z - from.z) * t};
}

}  // namespace

void PlayerTehaiView::Init(Player* p, const PaiMaterials& materials, TouchInput* touch,
                           platform::Camera* cam) {
    // Face up the hand leans back towards the player; face down it lies on its face.
    rotOpen = {-20, 0, 0};
    rotClose = {-110, 0, 0};
    TehaiView::Init(p, materials);
    camera = cam ? cam->RefAs<platform::Camera>() : platform::Ref<platform::Camera>{};
    if (touch) {
        touchInput = touch->RefAs<TouchInput>();
        const auto self = RefAs<PlayerTehaiView>();
        touch->onTapStart = platform::Guard(
            self, [](PlayerTehaiView& v, platform::Vec2 pos) { v.SelectHai(pos, true, false); });
        touch->onBeginDrag = platform::Guard(self, [](PlayerTehaiView& v, platform::Vec2 pos) {
            // Drag moves arrive as offsets from the start, so the start is kept and added back to
            // each.
            v.dragPos = pos;
            v.SelectHai(pos, false, false);
        });
        touch->onDraging = platform::Guard(self, [](PlayerTehaiView& v, platform::Vec2 drag) {
            v.SelectHai({v.dragPos.x + drag.x, v.dragPos.y + drag.y}, false, true);
        });
        touch->onEndDrag = platform::Guard(self, [](PlayerTehaiView& v, platform::Vec2 pos) {
            v.SelectHai(pos, false, true);
            // SelectHai may have just raised dragY, so it is cleared afterwards to let the tile
            // sink back.
            v.dragY = 0;
        });
    }
    // A second Init keeps the marks already made instead of adding fourteen more.
    if (!instanceIconGuide[0] && node_tehai) {
        for (int i = 0; i < 14; ++i) {
            auto* mark = node_tehai->AddChild<platform::MeshObject>("icon_guide" + std::to_string(i));
            mark->mesh = platform::Mesh::Quad({0.026f, 0.012f});
            mark->material = materials.guide;
            mark->SetActive(false);
            instanceIconGuide[i] = mark;
        }
    }
}

bool PlayerTehaiView::ScreenToLocal(platform::Vec2 screen, platform::Vec2& local) const {
    const platform::Camera* cam = camera.Get();
    const platform::UiSystem* ui = platform::UiSystem::Of(GetRuntime());
    if (!cam || !ui || !node_tehai) return false;
    const platform::Ray ray = cam->ScreenPointToRay(screen, ui->Screen());
    platform::Affine inverse;
    if (!platform::TransformWorldMatrix(*node_tehai).Inverse(inverse)) return false;
    // The touch lands where the view's ray meets the leaning hand's plane.
    return platform::RayHitsPlaneZ0({inverse.Apply(ray.origin), inverse.ApplyVector(ray.direction)}, local);
}

int PlayerTehaiView::HitTest(float x) const {
    // h is half a tile, so an end tile reaches a full width from its centre on the outer side.
    // With h = 0.01 and the first centre at 0, that tile takes x from -0.02 up to but not
    // including 0.01; a shared border belongs to the tile on the right.
    const float h = Pai3d::kWidth * tehaiScale / 2;
    for (int i = 0; i < tehaiCount; ++i) {
        const float c = positions[i].x;
        const float left = c - (i == 0 ? 2 * h : h);
        const float right = c + (i == tehaiCount - 1 ? 2 * h : h);
        if (x >= left && x < right) return i;
    }
    return -1;
}

void PlayerTehaiView::SelectHai(platform::Vec2 pos, bool tap, bool drag) {
    if (!enableSelect) {
        selected = -1;
        return;
    }
    platform::Vec2 local;
    if (!ScreenToLocal(pos, local) || tehaiCount < 1) return;
    const int i = HitTest(local.x);
    if (i < 0) return;
    const int before = selected;
    if (!drag) {
        selected = i;
        // A drag begin passes tap as false, so the touch that chose a tile can't also commit it by
        // starting to slide.
        if (i == before) {
            if (tap) Commit(i);
            return;
        }
        NewSelection(i, local.y, false);
        return;
    }
    // lastPos holds the chosen tile's centre x and the finger's height at the touch. A move of
    // 0.04 sideways wins over anything less than 0.026 of height (0.04 * 0.65).
    int candidate = before;
    // The finger moved sideways more than up or down: the selection follows it along the row.
    if (std::fabs(local.x - lastPos.x) * 0.65f > std::fabs(local.y - lastPos.y)) {
        selected = i;
        candidate = i;
    }
    if (candidate == before) {
        // Downward movement counts as zero, so the tile doesn't sink below its raised place.
        dragY = std::max(0.0f, local.y - lastPos.y);
        if (dragY > flipSelectDef) Commit(selected);
        return;
    }
    NewSelection(candidate, local.y, true);
}

void PlayerTehaiView::NewSelection(int i, float y, bool dragging) {
    const int slot = rowSlots[std::clamp(selected, 0, 13)];
    const bool refused =
        (isSelectReach && !IsReachHai(rows.tehai[slot])) || pais[i]->dark || !pais[i]->ActiveSelf();
    if (refused) {
        // Both callers have already set selected to i, so a refusal has to take it back.
        selected = -1;
        if (onSelectChanged) onSelectChanged(-1, false);
    } else if (onSelectChanged) {
        onSelectChanged(slot, isSelectReach);
    }
    selectWait = kSelectWait;
    lastPos.x = positions[i].x;
    // Sliding along the row keeps the first touch's height, so an upward flick is still measured
    // from there.
    if (!dragging) lastPos.y = y;
    dragY = 0;
}

void PlayerTehaiView::Commit(int s) {
    // Also turns away -1, which a flick passes when no tile is chosen.
    if (s < 0 || s > 13 || selectWait > 0) return;
    const int slot = rowSlots[s];
    if (onSelectChanged) onSelectChanged(-1, false);
    if (isSelectReach) {
        if (IsReachHai(rows.tehai[slot]) && onReach) onReach(slot);
    } else if (onSutehai) {
        onSutehai(slot);
    }
    if (TouchInput* touch = touchInput.Get()) touch->CancelDrag();
    DisableSelect();
}

void PlayerTehaiView::OnFrame() {
    TehaiView::OnFrame();
    const float dt = GetRuntime() ? GetRuntime()->DeltaTime() : 0;
    if (selectWait > 0) selectWait -= dt;
    // At 60 frames a second t is about 0.67; from 0.025 s a frame upward the tiles jump straight
    // to their target.
    const float t = std::clamp(dt * 40, 0.0f, 1.0f);
    for (int i = 0; i < tehaiCount && i < MAX_PAI_COUNT; ++i) {
        Pai3d& pai = *pais[i];
        const platform::Vec3 at = positions[i];
        platform::Vec3 target = at;
        float scale = tehaiScale;
        if (selected >= 0 && i == selected) {
            target = {at.x, at.y + zoomOffsetY1 + dragY, zoomOffsetZ1};
            scale = zoomScale1;
        } else if (selected >= 0 && std::abs(i - selected) == 1) {
            // Neighbours step outwards by the sign of i - selected. The test for selected >= 0
            // matters: with -1, tile 0 would count as a neighbour.
            target = {at.x + zoomOffsetX2 * static_cast<float>(i - selected), at.y + zoomOffsetY2,
                      zoomOffsetZ2};
            scale = zoomScale2;
        }
        const platform::Transform& now = std::as_const(pai).LocalTransform();
        if (now.position == target && now.scale.x == scale) continue;
        const float k = now.scale.x + (scale - now.scale.x) * t;
        pai.SetLocalPosition(Towards(now.position, target, t));
        pai.SetLocalScale({k, k, k});
    }
    const bool guide = !guideHaiList.empty() && enableSelect && (!guideActive || guideActive());
    for (int i = 0; i < 14; ++i) {
        platform::MeshObject* mark = instanceIconGuide[i];
        if (!mark) continue;
        const Pai3d* pai = i < tehaiCount ? pais[i] : nullptr;
        const bool show = guide && pai && pai->ActiveSelf() && pai->haiId != 0 && !pai->furo && !pai->dark &&
                          std::find(guideHaiList.begin(), guideHaiList.end(),
                                    MahjongConst::Kind(pai->haiId)) != guideHaiList.end();
        // Uses the tile's present x, so the mark follows while its tile is pushed aside.
        if (show) mark->SetLocalPosition({std::as_const(*pai).LocalTransform().position.x, kMarkY, kMarkZ});
        if (mark->ActiveSelf() != show) mark->SetActive(show);
    }
}

}  // namespace morvane::mahjong
