/*
 * Draws one seat's hand and melds from a fixed pool of tile objects. UpdateAll copies the seat's
 * rows from the rules engine, Lay turns them into positions, and UpdatePai applies these to the
 * pool: first the hand, then the melds, with the spare objects switched off. UpdateAll alone
 * changes no tile, so UpdatePai has to follow it. Turning the hand face up or down is separate:
 * OpenHai and CloseHai start a timer that OnFrame runs down while SetPose blends between the two
 * poses.
 */
#include "mahjong/match/views/TehaiView.h"

#include <algorithm>

#include "mahjong/rules/FieldData.h"
#include "mahjong/rules/MJLogicSys.h"
#include "mahjong/rules/MahjongConst.h"
#include "mahjong/rules/Player.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Camera.h"

namespace morvane::mahjong {
namespace {

using S = MJLogicSys;

bool IsCalled(int code) {
    return (code & MahjongConst::NAKARE_BIT) != 0;
}

}  // namespace

// Works on the copied rows and moves no object. The hand is packed from the left and the melds run
// from the right end of the row, so the two can meet; the end of the method deals with that.
TehaiView::Layout TehaiView::Lay(const Rows& r) const {
    Layout out;
    out.tehaiStartIdx = 13;
    for (int slot = 0; slot < 13; ++slot) {
        if (r.tehai[slot] != 0) {
            out.tehaiStartIdx = slot;
            break;
        }
    }
    const float step = Pai3d::kWidth * tehaiScale;
    for (int slot = 0; slot < 14; ++slot) {
        // Slot 13 always takes an object, so the drawn tile's place is kept while it is empty.
        if (r.tehai[slot] == 0 && slot != 13) continue;
        // Places are packed while slots are not: with tiles in slots 0 to 3 and nothing drawn
        // there are five places, and place 4 belongs to the empty slot 13. The slots array keeps
        // the way back.
        const int i = out.tehaiCount++;
        Place& p = out.hand[i];
        p.code = r.tehai[slot];
        // The drawn tile stands apart by kDrawnGap, except after a call, when the last tile joins
        // the row.
        p.position = {step * (static_cast<float>(i) + 0.5f) + (slot == 13 && !isAfterFuro ? kDrawnGap : 0),
                      kRowY};
        p.shown = p.code != 0;
        out.slots[i] = slot;
    }
    // Melds run leftwards from their right end; g keeps their bottom edge where the row's is.
    const float s = furoScale, upright = Pai3d::kWidth * s, sideways = Pai3d::kLength * s;
    const float g = kRowY + kRowY * (1 - s);
    float x = 0;
    auto put = [&](int code, bool faceDown) {
        if (code == 0) return;
        // Being face down takes precedence over the called flag, so such a tile stays upright.
        const bool side = IsCalled(code) && !faceDown;
        // Here x is the centre an upright tile would have. A sideways tile is moved by the side
        // shift along both axes, and x then goes on by its length instead of its width.
        out.melds.push_back(
            {code, side ? platform::Vec2{x - kSideShift * s, g - kSideShift * s} : platform::Vec2{x, g}, side,
             faceDown, true});
        x -= side ? sideways : upright;
    };
    for (int m = 0; m < std::min(r.furoCount, 4); ++m) {
        // Each meld takes five entries: up to four tiles and, in the last, a tile added later.
        // They are put down from the highest index to the lowest because x runs leftwards, so
        // entry 0 ends up leftmost.
        const int* f = &r.furoHai[5 * m];
        switch (r.furoType[m]) {
            // Four tiles with the two outer ones face down.
            case 0:
                put(f[3], true);
                put(f[2], false);
                put(f[1], false);
                put(f[0], true);
                break;
            case 1:
                if (f[4] == 0) {
                    put(f[3], false);
                    put(f[2], false);
                    put(f[1], false);
                    put(f[0], false);
                    break;
                }
                for (int k = 2; k >= 0; --k) {
                    // Calling put moves x on, so the called tile's own place is kept for the tile
                    // laid on it.
                    const float before = x;
                    put(f[k], false);
                    // The added tile lies on the called one.
                    if (IsCalled(f[k])) {
                        // Its y is exactly one scaled tile width above the called tile's, so the
                        // two sideways tiles touch without overlapping.
                        out.melds.push_back({f[4],
                                             {before - kSideShift * s, g + (Pai3d::kWidth - kSideShift) * s},
                                             true,
                                             false,
                                             true});
                    }
                }
                break;
            default:
                put(f[2], false);
                put(f[1], false);
                put(f[0], false);
                break;
        }
        x -= 0.01f * s;
    }
    out.cursor = x;
    // Where the hand row ends, with the drawn tile's gap included.
    const float d = Pai3d::kWidth * tehaiScale * static_cast<float>(out.tehaiCount) + kDrawnGap;
    out.meldNode = {furohai_right, furoOffset, -0.015f};
    // Melds that would run into the hand are shrunk towards their right end until their left end
    // lies at d. With a right end of 0.72, x = -0.3 and d = 0.5 the scale is 0.22 / 0.3, about
    // 0.73, and 0.72 - 0.3 * 0.73 comes back to 0.5. The test for x < 0 keeps a hand without melds
    // from dividing by zero.
    if (furohai_right + x < d && x < 0) {
        out.meldScale = (furohai_right - d) / -x;
        out.meldNode.y = furoOffset + kRowY * (1 - out.meldScale);
    }
    return out;
}

// May be run again: nodes, effects and tiles are created when missing, and the state is cleared
// each time. The player may be null; UpdateAll then copies no rows.
void TehaiView::Init(Player* p, const PaiMaterials& materials) {
    player = p;
    checkTehaiDora = p && p->index == FieldData::Current().myPlayerIndex;
    if (!node_tehai) node_tehai = AddChild<platform::SceneObject>("node_tehai");
    if (!node_furo) node_furo = AddChild<platform::SceneObject>("node_furo");
    // This effect is the last entry of the table below, so once it exists the other four do too.
    if (!instance_effect_naki) {
        const platform::Vec2 ring{Pai3d::kWidth + 0.008f, Pai3d::kLength + 0.008f};
        const platform::Vec2 large{ring.x + 0.012f, ring.y + 0.012f};
        const struct {
            // A pointer to member lets one loop create each effect and store it in its own field.
            PaiEffect* TehaiView::*field;
            const char* name;
            platform::Vec2 size;
            platform::Color color;
            bool repeat;
            bool strong;
        } effects[] = {
            {&TehaiView::instance_effect_tumo1,
             "instance_effect_tumo1",
             ring,
             {1, 0.85f, 0.3f, 0.95f},
             false,
             false},
            {&TehaiView::instance_effect_tumo2,
             "instance_effect_tumo2",
             large,
             {1, 0.75f, 0.1f, 1},
             false,
             true},
            {&TehaiView::instance_effect_Ron1,
             "instance_effect_Ron1",
             ring,
             {0.95f, 0.25f, 0.3f, 0.95f},
             false,
             false},
            {&TehaiView::instance_effect_Ron2,
             "instance_effect_Ron2",
             large,
             {1, 0.8f, 0.15f, 1},
             false,
             true},
            {&TehaiView::instance_effect_naki,
             "instance_effect_naki",
             ring,
             {1, 0.9f, 0.2f, 0.9f},
             true,
             false},
        };
        for (const auto& e : effects) {
            this->*e.field = node_tehai->AddChild<PaiEffect>(e.name);
            (this->*e.field)->Setup(e.size, e.color, e.repeat, e.strong);
        }
    }
    for (int i = 0; i < MAX_PAI_COUNT; ++i) {
        if (!pais[i]) {
            pais[i] = node_tehai->AddChild<Pai3d>("pai" + std::to_string(i));
            pais[i]->Setup(materials);
        }
        pais[i]->SetActive(false);
        positions[i] = {};
    }
    Clear();
}

void TehaiView::Clear() {
    tehaiStartIdx = tehaiCount = 0;
    enableSelect = isSelectReach = false;
    selected = -1;
    rows = {};
    reachHai = {};
    for (Pai3d* pai : pais) {
        if (pai) pai->SetActive(false);
    }
    ClearEffect();
}

void TehaiView::ClearEffect() {
    for (PaiEffect* effect : {instance_effect_tumo1, instance_effect_tumo2, instance_effect_Ron1,
                              instance_effect_Ron2, instance_effect_naki}) {
        if (effect) effect->SetActive(false);
    }
}

void TehaiView::ShowTumoEffect(bool isMangan) {
    PaiEffect* effect = isMangan ? instance_effect_tumo2 : instance_effect_tumo1;
    // After UpdatePai the last place of the hand belongs to slot 13, so the light falls on the
    // drawn tile. A cleared hand has no places and shows nothing.
    if (!effect || tehaiCount < 1) return;
    effect->ShowAt(
        platform::TransformWorldMatrix(*pais[tehaiCount - 1]).Apply({0, 0, -Pai3d::kThickness / 2}));
}

void TehaiView::ShowChankanRonEffect(bool isMangan) {
    ShowOnTarget(isMangan ? instance_effect_Ron2 : instance_effect_Ron1);
}

void TehaiView::BlinkRonTargetHai(bool b) {
    // The effect is hidden both when blinking ends and when no tile matches the target.
    if (!b || !ShowOnTarget(instance_effect_naki)) {
        if (instance_effect_naki) instance_effect_naki->SetActive(false);
    }
}

// Places the effect at the middle of all visible tiles of the target's kind: tiles at x = 0, 1, 2
// and 3 put it at 1.5. Returns false, leaving the effect as it was, when there is no target or no
// tile matches.
bool TehaiView::ShowOnTarget(PaiEffect* effect) {
    const int kind = MahjongConst::Kind(FieldData::Current().ronTargetHai);
    if (!effect || kind == 0) return false;
    platform::Vec3 sum{};
    int n = 0;
    for (const Pai3d* pai : pais) {
        if (!pai || !pai->ActiveSelf() || MahjongConst::Kind(pai->haiId) != kind) continue;
        const platform::Vec3 p = platform::TransformWorldMatrix(*pai).Apply({0, 0, -Pai3d::kThickness / 2});
        sum = {sum.x + p.x, sum.y + p.y, sum.z + p.z};
        ++n;
    }
    if (n == 0) return false;
    const float k = 1.0f / static_cast<float>(n);
    effect->ShowAt({sum.x * k, sum.y * k, sum.z * k}, true);
    return true;
}

// Besides copying the rows it stops any turn in progress and resets the pose: face up for the hand
// with checkTehaiDora set, closed for the others. A hand that should stay open has to be opened
// again afterwards.
void TehaiView::UpdateAll() {
    phase = PHASE::NONE;
    open = checkTehaiDora;
    SetPose(open ? 0 : 1);
    if (!player) return;
    const int seat = player->index;
    for (int i = 0; i < S::LEN_TEHAI; ++i) rows.tehai[i] = S::TEHAI[seat][i];
    for (int i = 0; i < S::LEN_FURO_HAI; ++i) rows.furoHai[i] = S::FURO_HAI[seat][i];
    for (int i = 0; i < S::LEN_FURO_TYPE; ++i) rows.furoType[i] = S::FURO_TYPE[seat][i];
    rows.furoCount = player->FuroCount();
    for (int i = 0; i < S::LEN_REACH_HAI; ++i) reachHai[i] = S::REACH_HAI[seat][i];
}

bool TehaiView::IsReachHai(int code) const {
    const int kind = MahjongConst::Kind(code);
    for (int k : reachHai) {
        // The list is filled from the front, and a 0 ends it.
        if (k == 0) break;
        if (MahjongConst::Kind(k) == kind) return true;
    }
    return false;
}

// Applies the rows as they stand, whether UpdateAll or Haipai filled them. The pool is shared: the
// first tehaiCount objects are the hand, the next ones the melds, and the rest are hidden.
void TehaiView::UpdatePai(bool afterFuro, bool isTsumo) {
    if (!node_tehai || !node_furo) return;
    const Layout lay = Lay(rows);
    tehaiStartIdx = lay.tehaiStartIdx;
    tehaiCount = lay.tehaiCount;
    rowSlots = lay.slots;
    const FieldData& field = FieldData::Current();
    Pai3d* marked = nullptr;
    bool otherKind = false;
    for (int i = 0; i < tehaiCount; ++i) {
        Pai3d& pai = *pais[i];
        const Place& p = lay.hand[i];
        // The same object may serve the hand at one time and a meld at another, as the hand
        // shrinks when tiles are called, so its parent is checked on each update.
        if (pai.Parent() != node_tehai) pai.SetParent(node_tehai);
        positions[i] = {p.position.x, p.position.y, 0};
        pai.SetLocalPosition(positions[i]);
        pai.SetLocalScale({tehaiScale, tehaiScale, tehaiScale});
        pai.haiId = p.code;
        // Flags from the object's earlier use are wiped before the ones for this tile are set.
        pai.ura = pai.naki = pai.furo = pai.blink = pai.nakare = pai.kuikae = false;
        pai.dark = false;
        pai.dora = checkTehaiDora && field.IsDora(p.code);
        pai.shadow = shadow;
        // While a riichi discard is being chosen, tiles that are not in reachHai are darkened.
        if (isSelectReach && p.shown) pai.dark = !IsReachHai(p.code);
        if (afterFuro && p.shown && player) {
            const int kind = MahjongConst::Kind(p.code);
            // After a call, tiles of the player's two kuikae kinds may not be thrown; they are
            // darkened, and the last one is remembered for the exception below.
            if (kind == player->kuikae0 || kind == player->kuikae1) {
                pai.dark = pai.kuikae = true;
                marked = &pai;
            } else {
                otherKind = true;
            }
        }
        // The test uses the slot and not the place, since the drawn tile's place moves as the hand
        // shrinks. Other tiles have a movement left from before stopped.
        if (lay.slots[i] == 13 && isTsumo && p.shown) {
            pai.PlayTsumoAnim();
        } else {
            pai.StopAnim();
        }
        pai.SetActive(p.shown);
        pai.UpdateUV();
    }
    // A hand of nothing but forbidden kinds must still discard one.
    if (marked && !otherKind) {
        // One tile is released, the rightmost of the forbidden ones; the others stay dark.
        marked->dark = marked->kuikae = false;
        marked->UpdateUV();
    }
    int next = tehaiCount;
    for (const Place& p : lay.melds) {
        // Melds that don't fit into the pool are left out instead of running past its end.
        if (next >= MAX_PAI_COUNT) break;
        Pai3d& pai = *pais[next++];
        if (pai.Parent() != node_furo) pai.SetParent(node_furo);
        pai.SetLocalPosition({p.position.x, p.position.y, 0});
        pai.SetLocalScale({furoScale, furoScale, furoScale});
        pai.haiId = p.code;
        pai.ura = p.faceDown;
        pai.naki = p.sideways;
        pai.furo = pai.shadow = true;
        pai.blink = pai.dark = pai.nakare = pai.kuikae = false;
        // Melds show their dora for every seat, unlike the concealed tiles above.
        pai.dora = field.IsDora(p.code);
        pai.StopAnim();
        pai.SetActive(true);
        pai.UpdateUV();
    }
    node_furo->SetLocalPosition(lay.meldNode);
    node_furo->SetLocalScale({lay.meldScale, lay.meldScale, lay.meldScale});
    for (int i = next; i < MAX_PAI_COUNT; ++i) {
        // The code is cleared as well as the object hidden, so a spare tile keeps no trace of what
        // it showed.
        pais[i]->haiId = 0;
        pais[i]->SetActive(false);
    }
}

void TehaiView::OpenHai(float time) {
    if (time <= 0) {
        phase = PHASE::NONE;
        open = true;
        SetPose(0);
        return;
    }
    // A hand that is still closing has open set but its phase is CLOSE, so it gets past this and
    // turns back.
    if (open && phase == PHASE::NONE) return;
    phase = PHASE::OPEN;
    openTimer = 1;
    // The timer runs from 1 to 0 whatever the duration; 0.2 seconds gives a speed of 5 per second.
    openSpeed = 1 / time;
}

void TehaiView::CloseHai(float time) {
    if (time <= 0) {
        phase = PHASE::NONE;
        open = false;
        SetPose(1);
        return;
    }
    phase = PHASE::CLOSE;
    openTimer = 1;
    openSpeed = 1 / time;
}

// Adds dealt tiles to the copied rows, each in the first free slot, without reading the rules
// engine. Repeated calls build the hand up until the next UpdateAll replaces it; zeros are
// skipped, and tiles beyond slot 13 are dropped.
void TehaiView::Haipai(const std::vector<int>& tiles) {
    std::vector<int> added;
    int slot = 0;
    for (int code : tiles) {
        if (code == 0) continue;
        while (slot < 14 && rows.tehai[slot] != 0) ++slot;
        if (slot >= 14) break;
        rows.tehai[slot] = code;
        added.push_back(slot);
    }
    UpdatePai(false, false);
    for (int i = 0; i < tehaiCount; ++i) {
        // Only tiles added by this call move; rowSlots turns the place back into the slot that was
        // noted.
        if (std::find(added.begin(), added.end(), rowSlots[i]) == added.end()) continue;
        // A batch of four or more uses the deal's movement, a smaller one that of a single draw.
        if (tiles.size() >= 4) {
            pais[i]->PlayHaipaiAnim();
        } else {
            pais[i]->PlayTsumoAnim();
        }
    }
}

void TehaiView::SetVisible(bool b) {
    if (node_tehai) node_tehai->SetActive(b);
    if (node_furo) node_furo->SetActive(b);
}

void TehaiView::StartSutehaiSelect(bool afterFuro, const std::vector<int>& guide) {
    guideHaiList = guide;
    enableSelect = true;
    // The mode is set before UpdatePai, which reads it to decide on darkening.
    isSelectReach = false;
    selected = -1;
    UpdateAll();
    UpdatePai(afterFuro, false);
}

void TehaiView::StartReachSelect(const std::vector<int>& guide) {
    guideHaiList = guide;
    enableSelect = true;
    isSelectReach = true;
    selected = -1;
    // Also brings in the current riichi discards, which UpdatePai needs to tell which tiles stay
    // bright.
    UpdateAll();
    UpdatePai(false, false);
}

// Changes the selection state alone; the tiles keep their look until the next UpdatePai.
void TehaiView::DisableSelect() {
    guideHaiList.clear();
    enableSelect = isSelectReach = false;
    selected = -1;
}

// Blends rotation and position evenly, with 0 the open pose and 1 the closed one; 0.25 is a
// quarter of the way to closed.
void TehaiView::SetPose(float closed) {
    if (!node_tehai) return;
    auto mix = [closed](platform::Vec3 a, platform::Vec3 b) {
        return platform::Vec3{a.x + (b.x - a.x) * closed, a.y + (b.y - a.y) * closed,
                              a.z + (b.z - a.z) * closed};
    };
    node_tehai->SetLocalRotation(mix(rotOpen, rotClose));
    node_tehai->SetLocalPosition(mix(posOpen, posClose));
}

void TehaiView::OnFrame() {
    if (phase != PHASE::CLOSE && phase != PHASE::OPEN) return;
    const bool closing = phase == PHASE::CLOSE;
    // The final pose and the open flag are set in the frame after the timer has reached 0, so open
    // keeps its old value throughout the turn.
    if (openTimer <= 0) {
        open = !closing;
        SetPose(closing ? 1 : 0);
        phase = PHASE::NONE;
        return;
    }
    const float dt = GetRuntime() ? GetRuntime()->DeltaTime() : 0;
    openTimer = std::max(0.0f, openTimer - dt * openSpeed);
    const float t = std::min(openTimer, 1.0f);
    // The timer counts down, so it serves as the closed share when opening and is reversed when
    // closing. A 0.2 second turn with a 0.05 second frame goes from 1 to 0.75: opening is then
    // 0.75 closed, closing 0.25.
    SetPose(closing ? 1 - t : t);
}

}  // namespace morvane::mahjong
