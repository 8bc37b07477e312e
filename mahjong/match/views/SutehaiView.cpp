#include "mahjong/match/views/SutehaiView.h"

#include "mahjong/rules/FieldData.h"
#include "mahjong/rules/MJLogicSys.h"
#include "mahjong/rules/MahjongConst.h"
#include "mahjong/rules/Player.h"

namespace morvane::mahjong {

std::array<SutehaiView::Place, SutehaiView::kCount> SutehaiView::Lay(const std::array<int, kCount>& row,
                                                                     int reachHaiIndex) {
    std::array<Place, kCount> out{};
    float x = 0, y = 0;
    for (int i = 0; i < kCount && row[i] != 0; ++i) {
        // Rows start at discards 0, 6, 12 and 18; the last row keeps the 25th.
        if (i <= 23 && i % 6 == 0) {
            y = -(static_cast<float>(i / 6) + 0.5f) * offset_y;
            x = 0.02f;
        }
        Place& p = out[i];
        p.shown = true;
        if (i == reachHaiIndex) {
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
    Clear();
}

void SutehaiView::Clear() {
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
    if (!pais[0]) return;
    const FieldData& field = FieldData::Current();
    const int lastPlayer = field.GetLastPlayerIndex();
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

void SutehaiView::BlinkRonTargetHai(bool b) {
    _blinkHai = b;
    UpdateView(false);
}

}  // namespace morvane::mahjong
