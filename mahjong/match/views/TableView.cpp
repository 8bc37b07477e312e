/*
 * Builds the 3D table once and then, frame by frame, brings its views in line with the rules
 * engine and the scene. Each seat's rows are boiled down to a signature, and a seat is laid out
 * again when its signature differs from the one last shown. Selection, guide, open hands and
 * effects follow after that, each keeping its own record of what was last handled so that it acts
 * on changes and not on every frame. While a deal is being shown all of this waits, and the
 * signatures are emptied so that every seat is drawn afresh afterwards.
 */
#include "mahjong/match/views/TableView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "mahjong/match/scene/IngameSound.h"
#include "mahjong/match/scene/MahjongScene.h"
#include "mahjong/match/state/Game.h"
#include "mahjong/match/views/CenterPlate.h"
#include "mahjong/match/views/CommandInputView.h"
#include "mahjong/match/views/MachihaiView.h"
#include "mahjong/match/views/NavigationView.h"
#include "mahjong/match/views/PaiShadow.h"
#include "mahjong/match/views/PlayerTehaiView.h"
#include "mahjong/match/views/SutehaiView.h"
#include "mahjong/match/views/TableLayout.h"
#include "mahjong/match/views/TehaiWorld.h"
#include "mahjong/match/views/TileAtlas.h"
#include "mahjong/rules/FieldData.h"
#include "mahjong/rules/MJLogicSys.h"
#include "mahjong/rules/MahjongConst.h"
#include "platform/render/MeshObject.h"
#include "platform/ui/Camera.h"
#include "ui/kit/Kit.h"
#include "ui/widgets/TouchInput.h"

namespace morvane::mahjong {
namespace {

using S = MJLogicSys;
using L = TableLayout;

// Turns a seat counted from the local one into the match's own numbering: with local seat 3,
// relative seat 2 is (3 + 2) % 4 = 1.
int Absolute(int relative) {
    return (FieldData::Current().myPlayerIndex + relative) % 4;
}

// How long a hand takes to turn face up at a hand's end, in seconds.
constexpr float kOpenTime = 0.2f;

// The light falls onto the table from a little above its upper left, in the table's own space.
constexpr platform::Vec3 kLight{-0.4f, 0.5f, 1};

}  // namespace

// The order matters: the materials come before the views that take them, the table node's
// transform before the light and plane worked out from it, and the touch surface before the local
// hand that receives it.
void TableView::Init(MahjongScene* scene, const TilePictures& pictures, platform::SceneObject& world,
                     platform::Camera* camera) {
    scene_ = scene;
    materials_ = PaiMaterials::Make(TileAtlas::Build(pictures));
    if (camera) camera->orthographicSize = L::kCameraSize;
    // The cloth lies under everything, a little below the tiles' feet.
    auto* cloth = world.AddChild<platform::MeshObject>("Cloth");
    cloth->mesh = platform::Mesh::Quad({1.2f, 2.4f});
    for (auto& v : cloth->mesh.vertices) v.color = {0.07f, 0.36f, 0.24f, 1};
    cloth->sortingOrder = -10;
    cloth->SetLocalPosition({0, 0, 1});
    paiLayout_ = world.AddChild<platform::SceneObject>("PaiLayout");
    paiLayout_->SetLocalPosition(L::kTablePosition);
    paiLayout_->SetLocalRotation({L::kTilt, 0, 0});
    paiLayout_->SetLocalScale({L::kTableScale, L::kTableScale, L::kTableScale});
    shadow_ = world.AddChild<PaiShadow>("PaiShadow");
    shadow_->material = materials_.shadow;
    // Turned by the table's tilt, so the light keeps its direction relative to the table while the
    // shadows are given it in world space.
    const platform::Vec3 light = platform::TransformWorldMatrix(*paiLayout_).ApplyVector(kLight);
    shadow_->posLight = {light.x, light.y, light.z, 0};
    shadow_->plane = TablePlane();

    // The hand takes the touches of the screen's bottom band; a drag that starts there stays with it.
    touch_ = Kit::Node<TouchInput>(*this, "TouchInput", Kit::Bottom(L::kHandTouchHeight));
    for (int rel = 0; rel < 4; ++rel) {
        auto* seat = paiLayout_->AddChild<platform::SceneObject>("Seat" + std::to_string(rel));
        // With the turn on the parent node, pond and hand can be placed with the same
        // owner-towards-minus-y coordinates for every seat.
        seat->SetLocalRotation({0, 0, L::SeatAngle(rel)});
        sutehai_[rel] = seat->AddChild<SutehaiView>("SutehaiView");
        sutehai_[rel]->SetLocalPosition({L::kPondLeft, -L::kPondNear, 0});
        sutehai_[rel]->Init(materials_);
        Player* player = FieldData::Current().player(Absolute(rel));
        if (rel == 0) {
            // The local hand hangs from world and not from the tilted table node, so neither the
            // table's tilt nor its scale reaches it.
            playerTehai_ = world.AddChild<PlayerTehaiView>("PlayerTehaiView");
            playerTehai_->SetLocalPosition(L::kHandPosition);
            playerTehai_->SetLocalScale({L::kHandScale, L::kHandScale, L::kHandScale});
            playerTehai_->Init(player, materials_, touch_, camera);
            tehai_[0] = playerTehai_;
            // The callbacks hold a reference that is looked up on each call, and do nothing when
            // it gives null, instead of keeping a bare pointer to this view.
            const auto self = RefAs<TableView>();
            playerTehai_->onSutehai = [self](int slot) {
                TableView* view = self.Get();
                return view && view->scene_ && view->scene_->OnSelectSutehai(slot);
            };
            // A riichi discard reaches the scene by the same route as a plain one.
            playerTehai_->onReach = playerTehai_->onSutehai;
            // A selected tile previews the waits its throw would leave.
            playerTehai_->onSelectChanged = [self](int slot, bool reach) {
                TableView* view = self.Get();
                MachihaiView* preview = view ? view->machihaiView : nullptr;
                if (!preview) return;
                // A negative slot means that no tile is selected any more.
                if (slot < 0) {
                    preview->Hide();
                    return;
                }
                preview->player = FieldData::Current().myPlayerIndex;
                preview->Refresh(slot, reach);
            };
            playerTehai_->guideActive = [] { return Game::Instance().guideActive; };
        } else {
            auto* hand = seat->AddChild<TehaiView>("TehaiView");
            const platform::Vec2 at = rel == 2 ? L::kAcrossHand : L::kSideHand;
            hand->SetLocalPosition({at.x, at.y, 0});
            hand->SetLocalScale({L::kOtherHandScale, L::kOtherHandScale, L::kOtherHandScale});
            hand->Init(player, materials_);
            tehai_[rel] = hand;
        }
    }
    tehaiWorld_ = world.AddChild<TehaiWorld>("TehaiWorld");
    // Has to come after the loop, which fills in the four hands.
    tehaiWorld_->tehaiViews = tehai_;
    tehaiWorld_->playHaipai = [] {
        if (const IngameSound* sound = IngameSound::Instance()) sound->PlayHaipai(1, 0);
    };
    // An empty signature stands for a seat not drawn yet: it differs from any real one, so the
    // first frame lays the seat out, and it keeps that first layout from being animated as a draw
    // or a discard.
    for (auto& s : shown_) s.clear();
}

bool TableView::IsBusy() const {
    return tehaiWorld_ && tehaiWorld_->isBusy();
}

// Points the hands at the current match's players by relative seat; only the local hand has its
// concealed tiles checked for dora.
void TableView::BindSeats() {
    for (int rel = 0; rel < 4; ++rel) {
        tehai_[rel]->player = FieldData::Current().player(Absolute(rel));
        tehai_[rel]->checkTehaiDora = rel == 0;
    }
}

std::array<float, 4> TableView::TablePlane() const {
    // The table's surface is the plane of the tiles' feet: z = half a tile's thickness in its own space.
    const platform::Affine m = platform::TransformWorldMatrix(*paiLayout_);
    const platform::Vec3 point = m.Apply({0, 0, Pai3d::kThickness / 2});
    platform::Vec3 n = m.ApplyVector({0, 0, 1});
    // The table is scaled, so the turned normal is no longer of length 1 and has to be normalised
    // for the last component to be a true distance.
    const float length = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
    n = {n.x / length, n.y / length, n.z / length};
    // The last component is chosen so that normal · point + d = 0 for points on the table.
    return {n.x, n.y, n.z, -(n.x * point.x + n.y * point.y + n.z * point.z)};
}

// The order of the parts is relied on by OnFrame: the hand comes first, so index 13 is the drawn
// tile, and the pond follows at LEN_TEHAI. Anything else a seat's look depends on has to be added
// here, or its change won't cause a redraw.
std::vector<int> TableView::SeatSignature(int rel) const {
    const int seat = Absolute(rel);
    std::vector<int> s;
    s.reserve(S::LEN_TEHAI + S::LEN_SUTEHAI + S::LEN_FURO_HAI + S::LEN_WAMPAI + 4);
    for (int i = 0; i < S::LEN_TEHAI; ++i) s.push_back(S::TEHAI[seat][i]);
    for (int i = 0; i < S::LEN_SUTEHAI; ++i) s.push_back(S::SUTEHAI[seat][i]);
    for (int i = 0; i < S::LEN_FURO_HAI; ++i) s.push_back(S::FURO_HAI[seat][i]);
    // Revealed dora indicators change which tiles glow.
    for (int i = 0; i < S::LEN_WAMPAI; ++i) s.push_back(S::WAMPAI[i]);
    const Player* player = FieldData::Current().player(seat);
    s.push_back(player ? player->reachHaiIndex : -1);
    // One flag for the banner being up, so its coming and going redraws all four seats.
    s.push_back(scene_ && !scene_->banner.empty());
    return s;
}

// Opens or closes the local hand to match the scene's current offer. It runs every frame, so it
// has to recognise an offer it has already handled.
void TableView::RefreshSelection() {
    const TurnOffer* offer = scene_->offer();
    const bool open = offer != nullptr && offer->selectDiscard;
    if (!open) {
        if (handOpen_) playerTehai_->DisableSelect();
        if (machihaiView && machihaiView->ActiveSelf()) machihaiView->Hide();
        handOpen_ = false;
        selectSerial_ = -1;
        return;
    }
    const bool reach = scene_->choosingReach();
    // Starting again would drop the player's selected tile each frame. A new offer, a switch into
    // or out of riichi choice, or a redraw that cleared handOpen_ gets past this line.
    if (handOpen_ && selectSerial_ == scene_->offerSerial() && selectReach_ == reach) return;
    handOpen_ = true;
    selectSerial_ = scene_->offerSerial();
    // The selection starts again with nothing chosen.
    if (machihaiView && machihaiView->ActiveSelf()) machihaiView->Hide();
    selectReach_ = reach;
    if (reach) {
        playerTehai_->StartReachSelect(offer->guideKinds);
    } else {
        playerTehai_->StartSutehaiSelect(offer->afterFuro, offer->guideKinds);
    }
}

void TableView::RefreshGuide() {
    if (!navigationView) return;
    const TurnOffer* offer = scene_->offer();
    if (!offer || scene_->offerSerial() == guideSerial_) return;
    // The serial is noted even when the offer has no hint, so each offer is looked at once.
    guideSerial_ = scene_->offerSerial();
    if (offer->hint != 0) navigationView->SetGuide(offer->hint);
}

void TableView::OnFrame() {
    if (!scene_ || !scene_->isReady || !playerTehai_) return;
    const TurnOffer* offer = scene_->offer();
    if (commandInputView) commandInputView->Show(offer);
    // The 4 keeps the difference from going negative: WHO 1 with local seat 3 gives (1 - 3 + 4) %
    // 4 = 2, the seat across.
    const int turn = (S::WHO - FieldData::Current().myPlayerIndex + 4) % 4;
    if (centerPlate)
        centerPlate->Refresh(scene_->phase == MahjongScene::PHASE::TAIKYOKU ? turn : -1, scene_->banner);
    // The phase lasts for many frames; comparing the hand count starts the deal once.
    if (scene_->phase == MahjongScene::PHASE::HAIPAI && scene_->handCount != dealtHand_) {
        // A new deal: the ponds are cleared and the hands arrive tile by tile.
        dealtHand_ = scene_->handCount;
        BindSeats();
        for (SutehaiView* pond : sutehai_) pond->Clear();
        tehaiWorld_->Haipai();
    }
    if (tehaiWorld_->isBusy()) {
        // Emptying the signatures makes all four seats differ when the deal ends, so the hands it
        // built up are replaced by the engine's rows without any discard or draw movement.
        for (auto& s : shown_) s.clear();
        return;
    }
    for (int rel = 0; rel < 4; ++rel) {
        std::vector<int> now = SeatSignature(rel);
        if (now == shown_[rel]) continue;
        auto ponds = [](const std::vector<int>& sig) {
            return sig.empty() ? 0
                               : static_cast<int>(std::count_if(sig.begin() + S::LEN_TEHAI,
                                                                sig.begin() + S::LEN_TEHAI + S::LEN_SUTEHAI,
                                                                [](int code) { return code != 0; }));
        };
        // A new discard moves in; a refresh for a call or a dora shows the pond as it is.
        const bool discarded = !shown_[rel].empty() && ponds(now) > ponds(shown_[rel]);
        // A draw shows as a non-zero code in slot 13 that was not there before: 0 turning into 21
        // counts, 21 turning into 0 does not.
        const bool drew = !shown_[rel].empty() && now[13] != 0 && now[13] != shown_[rel][13];
        // The old signature is needed by both comparisons above, so it is replaced after them.
        shown_[rel] = std::move(now);
        const int seat = Absolute(rel);
        Player* player = FieldData::Current().player(seat);
        if (!player) continue;
        TehaiView& hand = *tehai_[rel];
        hand.player = player;
        hand.checkTehaiDora = rel == 0;
        hand.UpdateAll();
        // UpdateAll puts the other seats' hands back into the closed pose, so a hand already
        // opened has to be opened again at once, without the turn.
        if (scene_->openHands[static_cast<size_t>(seat)]) hand.OpenHai(0);
        hand.UpdatePai(rel == 0 && offer != nullptr && offer->afterFuro, drew);
        SutehaiView& pond = *sutehai_[rel];
        pond.RefreshSutehai(*player, discarded);
        // The local hand's tiles were laid anew, so a selection starts again on them.
        if (rel == 0) handOpen_ = false;
    }
    // Runs after the seats are laid out, since a redrawn local hand clears handOpen_ and is opened
    // for selection here in the same frame.
    RefreshSelection();
    RefreshGuide();
    RefreshOpenHands();
    RefreshEffects();
}

void TableView::StartRonEffect(int who, bool mangan) {
    // The ponds are held by relative seat; a negative result means no pond to light.
    const int relative = FieldData::Current().Cha(who);
    if (relative >= 0) sutehai_[static_cast<size_t>(relative)]->ShowRonEffect(mangan);
}

void TableView::RefreshOpenHands() {
    for (int rel = 1; rel < 4; ++rel) {
        const bool open = scene_->openHands[static_cast<size_t>(Absolute(rel))];
        // Acts on the change from closed to open. If the redraw in this frame has already opened
        // the hand, OpenHai finds it open and returns without a turn.
        if (open && !opened_[rel]) tehai_[rel]->OpenHai(kOpenTime);
        opened_[rel] = open;
    }
}

void TableView::RefreshEffects() {
    const TurnOffer* offer = scene_->offer();
    const bool call = offer != nullptr && offer->pass;
    // Marks are set or removed when an offer to call appears or goes, not on each frame it stays.
    if (call != callOffered_) {
        callOffered_ = call;
        const FieldData& field = FieldData::Current();
        if (!call) {
            // Either kind of mark may have been shown, so both the ponds and the hands are reset.
            for (SutehaiView* pond : sutehai_) pond->BlinkRonTargetHai(false, false);
            tehaiWorld_->BlinkRonTargetHai(false, -1);
        } else if (field.chankanDat != MahjongConst::CHANKAN_NONE) {
            // A kan that may be robbed: its tile in the kan player's hand.
            tehaiWorld_->BlinkRonTargetHai(true, field.GetLastPlayerIndex());
        } else {
            // All ponds get the call; each one compares its own seat with the last discarder, so
            // the mark appears in one of them.
            for (SutehaiView* pond : sutehai_) pond->BlinkRonTargetHai(true, true);
        }
    }
    const bool ended = !scene_->banner.empty();
    if (ended == announced_) return;
    announced_ = ended;
    // The hand's lights go with its end.
    if (ended) return;
    // Reached when the banner has gone from shown to empty, so the winning lights last as long as
    // the banner does.
    for (SutehaiView* pond : sutehai_) pond->ClearEffect();
    for (TehaiView* hand : tehai_) hand->ClearEffect();
}

}  // namespace morvane::mahjong
