/*
 * Lays one seat's discards out as tiles in rows and keeps their marks in step with the rules
 * engine's state. RefreshSutehai copies the codes, and UpdateView passes them through the pure
 * geometry of Lay and writes the result into a fixed pool of tile objects made by Init. UpdateView
 * also notes the newest shown tile in last_pai, which the blink and the ring effects then aim at.
 * So effects have to be shown after a refresh, and before Init there is nothing to update.
 */
#include "mahjong/match/views/SutehaiView.h"

#include "mahjong/rules/FieldData.h"
#include "mahjong/rules/MJLogicSys.h"
#include "mahjong/rules/MahjongConst.h"
#include "mahjong/rules/Player.h"
#include "platform/ui/Camera.h"

namespace morvane::mahjong {

// Walks the codes up to the first 0, so a gap ends the pond even if later entries are filled. The
// running x and y are the centre an upright tile would take.
std::array<SutehaiView::Place, SutehaiView::kCount> SutehaiView::Lay(const std::array<int, kCount>& row,
                                                                     int reachHaiIndex) {
    std::array<Place, kCount> out{};
    float x = 0, y = 0;
    for (int i = 0; i < kCount && row[i] != 0; ++i) {
        // Rows start at discards 0, 6, 12 and 18; the last row keeps the 25th.
        if (i <= 23 && i % 6 == 0) {
            // The centre of the row, half a tile length in from its near edge: discard 6 gives -(1
            // + 0.5) * 0.0517 = -0.07755.
            y = -(static_cast<float>(i / 6) + 0.5f) * offset_y;
            x = 0.02f;
        }
        Place& p = out[i];
        p.shown = true;
        if (i == reachHaiIndex) {
            // Half the difference between a tile's length and width. Added to x it keeps the left
            // edge where an upright tile's would be, and added to y it lines up the edge away from
            // the owner. The next tile then starts a full length further on instead of a width.
            const float shift = (Pai3d::kLength - Pai3d::kWidth) / 2;
            p.position = {x + shift, y + shift};
            p.sideways = true;
            x += offset_y;
        } else {
            p.position = {x, y};
            x += offset_x;
        }
    }
    return out;
}

void SutehaiView::Init(const PaiMaterials& materials) {
    for (int i = 0; i < kCount; ++i) {
        if (!pais[i]) {
            pais[i] = AddChild<Pai3d>("pai" + std::to_string(i));
            pais[i]->Setup(materials);
        }
    }
    // The naki effect is created last, so its pointer stands for all three and a repeated Init
    // adds none twice.
    if (!instance_effect_naki) {
        const platform::Vec2 ring{Pai3d::kWidth + 0.008f, Pai3d::kLength + 0.008f};
        instance_effect_Ron1 = AddChild<PaiEffect>("instance_effect_Ron1");
        instance_effect_Ron1->Setup(ring, {0.95f, 0.25f, 0.3f, 0.95f}, false);
        instance_effect_Ron2 = AddChild<PaiEffect>("instance_effect_Ron2");
        instance_effect_Ron2->Setup({ring.x + 0.012f, ring.y + 0.012f}, {1, 0.8f, 0.15f, 1}, false, true);
        instance_effect_naki = AddChild<PaiEffect>("instance_effect_naki");
        instance_effect_naki->Setup(ring, {1, 0.9f, 0.2f, 0.9f}, true);
    }
    Clear();
}

void SutehaiView::Clear() {
    ClearEffect();
    // The codes and the riichi index are emptied before the update, so Lay shows nothing and every
    // tile is switched off. The blink flag is left as it was.
    reachHaiIndex = -1;
    sutehai = {};
    UpdateView(false);
}

void SutehaiView::RefreshSutehai(const Player& player, bool isSutehai) {
    playerIndex = player.index;
    reachHaiIndex = player.reachHaiIndex;
    for (int i = 0; i < kCount; ++i) sutehai[i] = MJLogicSys::SUTEHAI[player.index][i];
    UpdateView(isSutehai);
}

void SutehaiView::UpdateView(bool isSutehai) {
    // Init fills the whole pool at once, so the first pointer tells whether the tiles exist.
    if (!pais[0]) return;
    const FieldData& field = FieldData::Current();
    const int lastPlayer = field.GetLastPlayerIndex();
    // Found anew on each update: the loop leaves it at the last shown tile, and an empty pond
    // leaves it null.
    last_pai = nullptr;
    const std::array<Place, kCount> lay = Lay(sutehai, reachHaiIndex);
    for (int i = 0; i < kCount; ++i) {
        Pai3d& pai = *pais[i];
        if (!lay[i].shown) {
            if (pai.ActiveSelf()) pai.SetActive(false);
            continue;
        }
        const int code = sutehai[i];
        pai.haiId = code;
        pai.ura = false;
        pai.dora = field.IsDora(code);
        pai.dark = (code & MahjongConst::TSUMOGIRI_BIT) != 0;
        pai.nakare = (code & MahjongConst::NAKARE_BIT) != 0;
        pai.blink = false;
        pai.shadow = true;
        pai.naki = lay[i].sideways;
        pai.SetLocalPosition({lay[i].position.x, lay[i].position.y, 0});
        pai.SetActive(true);
        pai.UpdateUV();
        last_pai = &pai;
    }
    if (!last_pai) return;
    if (playerIndex == lastPlayer && _blinkHai) last_pai->blink = true;
    if (isSutehai) last_pai->PlaySutehaiAnim(last_pai->naki);
}

// The flag is stored, so later refreshes keep blinking whichever tile is then the newest.
// UpdateView has to run before ShowOnLast because it sets last_pai.
void SutehaiView::BlinkRonTargetHai(bool b, bool showFx) {
    _blinkHai = b;
    UpdateView(false);
    if (showFx && last_pai && playerIndex == FieldData::Current().GetLastPlayerIndex()) {
        ShowOnLast(instance_effect_naki);
    } else if (instance_effect_naki) {
        instance_effect_naki->SetActive(false);
    }
}

void SutehaiView::ShowRonEffect(bool mangan) {
    ShowOnLast(mangan ? instance_effect_Ron2 : instance_effect_Ron1);
}

void SutehaiView::ClearEffect() {
    for (PaiEffect* effect : {instance_effect_Ron1, instance_effect_Ron2, instance_effect_naki}) {
        if (effect) effect->SetActive(false);
    }
}

void SutehaiView::ShowOnLast(PaiEffect* effect) {
    if (!effect || !last_pai) return;
    // The point lies half a thickness along the tile's own -z and is turned into world space, so
    // the pond's tilt, seat turn and scale are all taken in.
    effect->ShowAt(platform::TransformWorldMatrix(*last_pai).Apply({0, 0, -Pai3d::kThickness / 2}));
    effect->SetLocalRotation({0, 0, last_pai->naki ? 90.0f : 0.0f});
}

}  // namespace morvane::mahjong
