#include "mahjong/match/views/TableView.h"

#include <string>

#include "mahjong/match/scene/MahjongScene.h"
#include "mahjong/match/views/CenterPlate.h"
#include "mahjong/match/views/CommandInputView.h"
#include "mahjong/match/views/TableLayout.h"
#include "mahjong/rules/FieldData.h"
#include "mahjong/rules/MJLogicSys.h"
#include "mahjong/rules/MahjongConst.h"
#include "platform/runtime/Ref.h"
#include "ui/kit/Kit.h"

namespace morvane::mahjong {
namespace {

using S = MJLogicSys;

int Absolute(int relative) {
    const FieldData& field = FieldData::Current();
    return (field.myPlayerIndex + relative) % 4;
}

}  // namespace

void TableView::Init(MahjongScene* scene, TilePictures pictures) {
    scene_ = scene;
    pictures_ = std::move(pictures);
    tiles_ = Kit::Root(*this, "Tiles");
    shown_.clear();
    selected_ = -1;
}

void TableView::OnTapHand(int slot) {
    const TurnOffer* offer = scene_ ? scene_->offer() : nullptr;
    if (!offer || !offer->selectDiscard) return;
    if (selected_ != slot) {
        selected_ = slot;
        return;
    }
    // The second tap on the risen tile throws it.
    if (scene_->OnSelectSutehai(slot)) selected_ = -1;
}

std::vector<int> TableView::Signature() const {
    std::vector<int> s;
    s.reserve(4 * (S::LEN_TEHAI + S::LEN_SUTEHAI + S::LEN_FURO_HAI) + 8);
    for (int seat = 0; seat < 4; ++seat) {
        for (int i = 0; i < S::LEN_TEHAI; ++i) s.push_back(S::TEHAI[seat][i]);
        for (int i = 0; i < S::LEN_SUTEHAI; ++i) s.push_back(S::SUTEHAI[seat][i]);
        for (int i = 0; i < S::LEN_FURO_HAI; ++i) s.push_back(S::FURO_HAI[seat][i]);
    }
    const TurnOffer* offer = scene_ ? scene_->offer() : nullptr;
    s.push_back(selected_);
    s.push_back(offer != nullptr && offer->selectDiscard);
    s.push_back(scene_ && !scene_->banner.empty());
    return s;
}

void TableView::OnFrame() {
    if (!scene_ || !scene_->isReady) return;
    const TurnOffer* offer = scene_->offer();
    if (!offer || !offer->selectDiscard) selected_ = -1;
    if (commandInputView) commandInputView->Show(offer);
    const int turn = (S::WHO - FieldData::Current().myPlayerIndex + 4) % 4;
    if (centerPlate)
        centerPlate->Refresh(scene_->phase == MahjongScene::PHASE::TAIKYOKU ? turn : -1, scene_->banner);
    std::vector<int> now = Signature();
    if (now == shown_) return;
    shown_ = std::move(now);
    Rebuild();
}

void TableView::AddTile(platform::SceneObject& parent, int code, platform::Vec2 position, platform::Vec2 size,
                        bool face) {
    Kit::Picture(parent, "Tile", face ? pictures_.Face(code) : pictures_.Back(),
                 Kit::Centered(position.x, position.y, size), false);
}

void TableView::Rebuild() {
    platform::Destroy(tiles_);
    tiles_ = Kit::Root(*this, "Tiles");
    const bool open = !scene_->banner.empty();
    const TurnOffer* offer = scene_->offer();
    const bool selecting = offer != nullptr && offer->selectDiscard;
    for (int rel = 0; rel < 4; ++rel) {
        const int seat = Absolute(rel);
        for (int n = 0, shown = 0; n < S::LEN_SUTEHAI && S::SUTEHAI[seat][n] != 0; ++n) {
            const int code = S::SUTEHAI[seat][n];
            // A called discard has left the pond for the caller's meld.
            if ((code & MahjongConst::NAKARE_BIT) != 0) continue;
            AddTile(*tiles_, code, TableLayout::PondTile(rel, shown++), TableLayout::kPondTile, true);
        }
        for (int i = 0, n = 0; i < S::LEN_FURO_HAI; ++i) {
            // Each meld group holds its tiles in slots 1-4 of its five.
            if (i % 5 == 0 || S::FURO_HAI[seat][i] == 0) continue;
            AddTile(*tiles_, S::FURO_HAI[seat][i], TableLayout::MeldTile(rel, n++), TableLayout::kSmallTile,
                    true);
        }
        for (int slot = 0; slot < S::LEN_TEHAI; ++slot) {
            const int code = S::TEHAI[seat][slot];
            if (code == 0) continue;
            platform::Vec2 at = TableLayout::HandTile(rel, slot);
            const platform::Vec2 size = TableLayout::HandTileSize(rel);
            if (rel != 0) {
                AddTile(*tiles_, code, at, size, open);
                continue;
            }
            if (slot == selected_) at.y += TableLayout::kSelectedLift;
            auto* button = Kit::IconButton(*tiles_, "Hand" + std::to_string(slot), pictures_.Face(code),
                                           Kit::Centered(at.x, at.y, size));
            button->SetInteractable(selecting);
            button->onClick.AddListener(
                platform::Guard(RefAs<TableView>(), [slot](TableView& view) { view.OnTapHand(slot); }));
        }
    }
}

}  // namespace morvane::mahjong
