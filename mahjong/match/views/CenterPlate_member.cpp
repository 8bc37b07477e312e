/*
 * Shows one seat's player beside the table plate and plays that seat's stamps and glow stick
 * waves. Build makes the nodes and ends with an empty Init; a later Init binds a player and resets
 * whatever the last one left behind. After that the owner updates the ranking, turn frame and
 * face, while OnFrame times the stamp bubble. A single card object serves both sizes:
 * SetupCardZoom moves it between the small holder and the large one.
 */
#include "mahjong/match/views/CenterPlate_member.h"

#include <algorithm>
#include <string>
#include <utility>

#include "mahjong/match/views/FxCyalume.h"
#include "mahjong/match/views/FxShutamp.h"
#include "mahjong/match/views/PlayerLooks.h"
#include "mahjong/rules/Player.h"
#include "match/ingame/CyalumeInfo.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/kit/Kit.h"
#include "ui/widgets/Common_Card.h"
#include "ui/widgets/SyougouUI.h"

namespace morvane::mahjong {
namespace {

constexpr platform::Vec2 kSize{260, 120};
constexpr platform::Vec2 kIcon{-88, 0};
constexpr platform::Vec2 kCard{-26, 0};
// Without a title the icon and card drop to the middle of the name's column; without a card the icon
// takes half of the card's room.
constexpr float kNoTitleDrop = -18;
constexpr float kNoCardShift = 28;
// The large card in the middle of the table, in the proportions of a card picture.
constexpr platform::Vec2 kZoomedCard{420, 560};
// The stamp bubble rises over the plate's icon end; the sticks stand behind its name end, their holder
// turned so that the fan of the angle table opens about the upright.
constexpr platform::Vec2 kBubble{-70, 112};
constexpr platform::Vec2 kCyalume{80, 40};
constexpr float kFanTurn = 36;

std::shared_ptr<const platform::AnimationClip> AppearClip() {
    static const auto clip = [] {
        auto c = std::make_shared<platform::AnimationClip>("appear", 0.25f);
        c->Scale("", {{0, {0.4f, 0.4f, 1}}, {0.15f, {1.1f, 1.1f, 1}}, {0.25f, {1, 1, 1}}});
        return c;
    }();
    return clip;
}

// A wave: one swing each way about the holder, back upright after 0.6 s.
std::shared_ptr<const platform::AnimationClip> ShakeClip() {
    static const auto clip = [] {
        auto c = std::make_shared<platform::AnimationClip>("shake", 0.6f);
        c->Rotation("", {{0, {0, 0, 0}}, {0.15f, {0, 0, 18}}, {0.45f, {0, 0, -18}}, {0.6f, {0, 0, 0}}});
        return c;
    }();
    return clip;
}

FxShutamp* BuildBubble(platform::SceneObject& parent) {
    auto* bubble =
        Kit::Node<FxShutamp>(parent, "instance_shutamp", Kit::Centered(kBubble.x, kBubble.y, 130, 130));
    Kit::Panel(*bubble, "Bubble", Kit::Fill(), ThemePicture::Panel)->raycastTarget = false;
    bubble->shutampIcon = Kit::Picture(*bubble, "Icon", nullptr, Kit::Inset(14, 14, 14, 14));
    bubble->shutampIcon->raycastTarget = false;
    bubble->AddChild<platform::Animator>("Animator")->AddState("appear", AppearClip());
    bubble->SetActive(false);
    return bubble;
}

// The stick's node has no size and marks its foot. The glow spans 0 to 140 above it and the body
// 10 to 130, so a turn swings the stick about its lower end.
FxCyalume* BuildStick(platform::SceneObject& holder) {
    auto* stick = Kit::Node<FxCyalume>(holder, "FxCyalume", Kit::Centered(0, 0, 0, 0));
    auto* glow = Kit::Node<platform::Image>(*stick, "Glow", Kit::Centered(0, 70, 36, 140));
    glow->SetColor({1, 1, 1, 0.35f});
    auto* body = Kit::Node<platform::Image>(*stick, "Body", Kit::Centered(0, 70, 14, 120));
    glow->raycastTarget = body->raycastTarget = false;
    stick->Objects = {glow, body};
    stick->colors = kCyalumeColors;
    auto* animator = stick->AddChild<platform::Animator>("Animator");
    // The idle clip has no curves, so it relies on the wave ending at angle 0 to leave the stick
    // upright.
    animator->AddState("idle", std::make_shared<platform::AnimationClip>("idle", 0.0f));
    animator->AddState("shake", ShakeClip());
    animator->AddTransition({"", "shake", {{FxCyalume::kShakeTrigger}}});
    animator->AddTransition({"shake", "idle", {}, true, 1});
    stick->animator = animator;
    stick->Init();
    return stick;
}

}  // namespace

void CenterPlate_member::Build(platform::SceneObject* zoomLayer) {
    // Behind the plate, so that the plate hides the sticks' lower ends.
    node_cyalume = Kit::Node(*this, "node_cyalume", Kit::Centered(kCyalume.x, kCyalume.y, 0, 0));
    // This turn adds to each holder's own angle from the table: an entry of -36 would stand its
    // stick upright.
    node_cyalume->SetLocalRotation({0, 0, kFanTurn});
    // Each stick gets a holder of its own, so that the fan angle is set on the holder and the
    // wave's swing stays separate from it.
    for (size_t k = 0; k < kCyalumes; ++k) {
        auto* holder = Kit::Node(*node_cyalume, "Holder" + std::to_string(k), Kit::Centered(0, 0, 0, 0));
        fx_cyalumes[k] = BuildStick(*holder);
    }
    // Made before the plate and 12 larger each way, so only a rim of 6 shows around it.
    frame_teban = Kit::Node<platform::Image>(*this, "Teban", Kit::Centered(0, 0, kSize.x + 12, kSize.y + 12));
    frame_teban->SetColor(Theme::kAccent);
    frame_teban->raycastTarget = false;
    // The plate takes its taps (the card's zoom).
    plate = Kit::Panel(*this, "Plate", Kit::Centered(0, 0, kSize), ThemePicture::Panel);
    node_icon =
        Kit::Node<platform::SceneObject>(*plate, "node_icon", Kit::Centered(kIcon.x, kIcon.y, 64, 64));
    icon_face = Kit::Node<platform::Image>(*node_icon, "icon_face", Kit::Fill());
    icon_face->raycastTarget = false;
    node_card_s =
        Kit::Node<platform::SceneObject>(*plate, "node_card_s", Kit::Centered(kCard.x, kCard.y, 48, 64));
    // The middle picture stays sharp at both sizes.
    instance_card =
        platform::Instantiate<Common_Card>(Common_Card::Standard(Common_Card_Base::card_middle), node_card_s);
    text_name = Kit::Label(*plate, "text_name", "", Kit::Centered(62, 24, 132, 40), Theme::Caption());
    auto* syogo = Kit::Node<platform::SceneObject>(*plate, "node_syogo", Kit::Centered(62, -22, 132, 34));
    instance_syogo = platform::Instantiate<SyougouUI>(SyougouUI::Standard({132, 34}), syogo);
    icon_ranking = Kit::Label(*plate, "icon_ranking", "", Kit::Centered(-100, 40, 60, 28),
                              {Theme::kFontCaption, Theme::kAccent});
    icon_chichamark = Kit::Label(*plate, "icon_chichamark", "起家", Kit::Centered(-100, -40, 60, 28),
                                 {Theme::kFontCaption, Theme::kWarning});
    instance_shutamp = BuildBubble(*this);
    // Without a zoom layer node_card_l stays null, and Init then leaves the zoom disabled.
    if (zoomLayer) {
        // The cover is the button's own dimmed picture.
        auto* cover = Kit::Root<platform::Button>(*zoomLayer, Name() + "_zoom");
        cover->SetColor({0, 0, 0, Theme::kDimAlpha});
        // A tap on the cover runs the same toggle as a tap on the plate, which puts the card back.
        Kit::OnClick(*cover, *this, &CenterPlate_member::ToggleCardZoom);
        node_card_l = Kit::Node(*cover, "node_card_l", Kit::Centered(0, 0, kZoomedCard));
        node_zoom = cover;
    }
    // Starts as an empty seat: the plate, sticks and bubble are hidden, and so is the zoom cover
    // if there is one.
    Init(nullptr, -1, false);
}

// A null seat is valid and empties the plate. The player field is set first because RefreshIcon
// and ShowTeban read it instead of the argument.
void CenterPlate_member::Init(const Player* seat, int rank, bool isChicha) {
    player = seat;
    if (plate) plate->SetActive(seat != nullptr);
    PlayerLooks::ShowName(text_name, seat);
    RefreshIcon();
    // Id 0 means the player has no card; the title id below follows the same rule.
    const bool hasCard = seat && seat->oshiCardId != 0;
    if (instance_card) {
        instance_card->SetActive(hasCard);
        if (hasCard) instance_card->SetCardData(seat->oshiCardId, nullptr, nullptr, nullptr, true);
    }
    enableCardZoom = hasCard && node_card_l;
    // Binding closes an open zoom, so the cover does not stay over the table with the previous
    // player's card.
    isZoomed = false;
    SetupCardZoom();
    const bool hasTitle = seat && seat->syogoId != 0;
    if (instance_syogo) {
        instance_syogo->SetActive(hasTitle);
        if (hasTitle) instance_syogo->SetData(seat->syogoId, seat->syogoCnt);
    }
    // Positions are worked out from the constants each time, so repeated binding does not add up.
    // With neither title nor card the icon goes from (-88, 0) to (-60, -18).
    const float drop = hasTitle ? 0 : kNoTitleDrop;
    if (node_card_s) node_card_s->Rect().anchoredPosition = {kCard.x, kCard.y + drop};
    if (node_icon)
        node_icon->Rect().anchoredPosition = {kIcon.x + (hasCard ? 0 : kNoCardShift), kIcon.y + drop};
    SetRanking(seat ? rank : -1);
    SetChicha(seat && isChicha);
    ShowTeban(false);
    HideShutamp();
    // The sticks hang beside the plate node, not under it, so hiding the plate does not hide them.
    if (node_cyalume) node_cyalume->SetActive(seat != nullptr);
    for (FxCyalume* stick : fx_cyalumes) {
        if (stick) stick->Init();
    }
}

// Ranks count from 0, so rank 0 reads "1位"; anything outside 0-3, such as the -1 of an empty seat,
// hides the label.
void CenterPlate_member::SetRanking(int rank) {
    if (!icon_ranking) return;
    const bool shown = rank >= 0 && rank < 4;
    icon_ranking->SetActive(shown);
    if (shown) icon_ranking->SetText(std::to_string(rank + 1) + "位");
}

void CenterPlate_member::SetChicha(bool isChicha) {
    if (icon_chichamark) icon_chichamark->SetActive(isChicha);
}

// The frame is not a child of the plate either; without the player check it would light up alone
// at an empty seat.
void CenterPlate_member::ShowTeban(bool shown) {
    if (frame_teban) frame_teban->SetActive(shown && player);
}

void CenterPlate_member::RefreshIcon() {
    if (!icon_face) return;
    std::shared_ptr<platform::Sprite> face = PlayerLooks::Face(player);
    // The whole holder is hidden while there is no face. Since each refresh asks again, a face
    // that turns up later still appears.
    node_icon->SetActive(face != nullptr);
    if (face && face != icon_face->GetSprite()) icon_face->SetSprite(std::move(face));
}

// A null picture leaves a bubble already showing untouched. A new stamp during an old one replaces
// it and starts the full time again.
void CenterPlate_member::ShowShutamp(std::shared_ptr<platform::Sprite> picture) {
    if (!instance_shutamp || !picture) return;
    instance_shutamp->Show(std::move(picture));
    shutampTimer = kShutampSeconds;
}

// Clearing the timer as well keeps OnFrame idle, and lets Init cut short a stamp of the previous
// player.
void CenterPlate_member::HideShutamp() {
    if (instance_shutamp) instance_shutamp->Hide();
    shutampTimer = 0;
}

// Ids beyond kCyalumes are ignored. An empty list sends every stick through the type 0 branch, so
// the angle row shown - 1 is never read as -1.
void CenterPlate_member::ShakeCyalume(const std::vector<int>& cyalumeIds) {
    const size_t shown = std::min<size_t>(cyalumeIds.size(), kCyalumes);
    for (size_t k = 0; k < kCyalumes; ++k) {
        FxCyalume* stick = fx_cyalumes[k];
        if (!stick) continue;
        if (k >= shown) {
            // Resets sticks the list does not reach, so one from an earlier, longer wave does not
            // keep its type.
            stick->SetType(0);
            continue;
        }
        // The row is chosen by how many sticks are shown and the column by the stick: with three
        // shown, the second takes row 2, column 1.
        if (platform::SceneObject* holder = stick->Parent())
            holder->SetLocalRotation({0, 0, static_cast<float>(fx_cyalume_angle_table[shown - 1][k])});
        stick->SetType(cyalumeIds[k]);
        stick->Shake();
    }
}

// Applies isZoomed to the nodes and changes nothing unless the card and both holders exist.
void CenterPlate_member::SetupCardZoom() {
    if (!instance_card || !node_card_s || !node_card_l) return;
    if (node_zoom) node_zoom->SetActive(isZoomed);
    node_card_l->SetActive(isZoomed);
    node_card_s->SetActive(!isZoomed);
    // Moving the one card means there is no second copy to keep in step. Both holders are 3:4, 48
    // by 64 and 420 by 560, so filling either keeps its proportions.
    instance_card->SetParent(isZoomed ? node_card_l : node_card_s);
    // The card fills its holder, upright and at its own scale.
    instance_card->Rect() = Kit::Fill();
    instance_card->SetLocalRotation({0, 0, 0});
    instance_card->LocalTransform().scale = {1, 1, 1};
}

// The flag is false for a player without a card, so tapping such a plate does nothing.
void CenterPlate_member::ToggleCardZoom() {
    if (!enableCardZoom) return;
    isZoomed = !isZoomed;
    SetupCardZoom();
}

void CenterPlate_member::OnPointerClick(platform::PointerEvent&) {
    ToggleCardZoom();
}

// Hides the bubble once, in the frame where the time runs out: 0.02 s left and a frame of 0.05 s
// give -0.03, which HideShutamp sets back to 0.
void CenterPlate_member::OnFrame() {
    if (shutampTimer <= 0) return;
    shutampTimer -= GetRuntime()->DeltaTime();
    if (shutampTimer <= 0) HideShutamp();
}

}  // namespace morvane::mahjong
