/*
 * Shows stamps and waving glow sticks beside the four seats. Build must run first: it creates one
 * bubble and five sticks per seat and keeps pointers to them, which the other methods look up by
 * relative seat. A stamp is timed here, by a countdown that OnFrame runs down, while a wave is
 * handed to each stick's own animator and ends by itself. Requests for a seat outside 0 to 3 are
 * ignored.
 */
#include "mahjong/match/views/SeatEffects.h"

#include <algorithm>
#include <string>

#include "mahjong/match/views/FxCyalume.h"
#include "mahjong/match/views/FxShutamp.h"
#include "match/ingame/CyalumeInfo.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Image.h"
#include "ui/kit/Kit.h"

namespace morvane::mahjong {
namespace {

// Where each relative seat's effects stand on the 1080 x 1920 canvas: beside its hand, clear of the
// ponds and the centre plate.
constexpr platform::Vec2 kPlaces[4] = {{-300, -470}, {400, 330}, {-250, 660}, {-400, 330}};
// The lean of each stick, by how many are held up (degrees).
constexpr float kFans[SeatEffects::kCyalumes][SeatEffects::kCyalumes] = {
    {0, 0, 0, 0, 0}, {10, -10, 0, 0, 0}, {16, 0, -16, 0, 0}, {21, 7, -7, -21, 0}, {24, 12, 0, -12, -24}};

// Built once and shared by the four bubbles; the scale overshoots to 1.1 before settling at 1.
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

bool ValidSeat(int seat) {
    return seat >= 0 && seat < 4;
}

}  // namespace

void SeatEffects::Build() {
    for (int seat = 0; seat < 4; ++seat) {
        const platform::Vec2 at = kPlaces[seat];
        // Bubble and fan share the seat's place but are set apart: the bubble 40 up, the fan 150
        // to the right and 40 down.
        auto* bubble = Kit::Node<FxShutamp>(*this, "Shutamp" + std::to_string(seat),
                                            Kit::Centered(at.x, at.y + 40, 180, 180));
        Kit::Panel(*bubble, "Bubble", Kit::Fill(), ThemePicture::Panel)->raycastTarget = false;
        bubble->shutampIcon = Kit::Picture(*bubble, "Icon", nullptr, Kit::Inset(18, 18, 18, 18));
        auto* appear = bubble->AddChild<platform::Animator>("Animator");
        appear->AddState("appear", AppearClip());
        bubble->SetActive(false);
        shutamps[static_cast<size_t>(seat)] = bubble;
        auto* fan =
            Kit::Node(*this, "Cyalume" + std::to_string(seat), Kit::Centered(at.x + 150, at.y - 40, 0, 0));
        for (int i = 0; i < kCyalumes; ++i) {
            // The holder carries the lean and the stick inside it the swing. On one node, the
            // clip's keys, which start and end at 0, would overwrite the lean.
            auto* holder = Kit::Node(*fan, "Holder" + std::to_string(i), Kit::Centered(0, 0, 0, 0));
            auto* stick = Kit::Node<FxCyalume>(*holder, "FxCyalume", Kit::Centered(0, 0, 0, 0));
            auto* glow = Kit::Node<platform::Image>(*stick, "Glow", Kit::Centered(0, 60, 40, 120));
            glow->SetColor({1, 1, 1, 0.35f});
            auto* body = Kit::Node<platform::Image>(*stick, "Body", Kit::Centered(0, 60, 16, 100));
            // Neither picture takes touches, so the sticks do not block what lies beneath them.
            glow->raycastTarget = body->raycastTarget = false;
            // The glow comes first and the body second; code that reads Objects by index depends
            // on this order.
            stick->Objects = {glow, body};
            stick->colors = kCyalumeColors;
            auto* animator = stick->AddChild<platform::Animator>("Animator");
            animator->AddState("idle", std::make_shared<platform::AnimationClip>("idle", 0.0f));
            animator->AddState("shake", ShakeClip());
            animator->AddTransition({"", "shake", {{FxCyalume::kShakeTrigger}}});
            // Falls back to idle once the swing has played through, ready for the next trigger.
            animator->AddTransition({"shake", "idle", {}, true, 1});
            stick->animator = animator;
            // Called after the pictures, colours and animator have been set on the stick.
            stick->Init();
            cyalumes[static_cast<size_t>(seat)][static_cast<size_t>(i)] = stick;
        }
    }
}

// A null picture is ignored and leaves a stamp that is already up running. A new picture replaces
// the old one and restarts the full 3 s.
void SeatEffects::ShowShutamp(int seat, std::shared_ptr<platform::Sprite> picture) {
    if (!ValidSeat(seat) || !picture) return;
    if (FxShutamp* bubble = shutamps[static_cast<size_t>(seat)]) {
        bubble->Show(std::move(picture));
        shutampTimers_[static_cast<size_t>(seat)] = kShutampSeconds;
    }
}

void SeatEffects::ShakeCyalume(int seat, const std::vector<int>& cyalumeIds) {
    // An empty list changes nothing; it does not lower the seat's sticks. It also guarantees that
    // shown is at least 1 for the row index below.
    if (!ValidSeat(seat) || cyalumeIds.empty()) return;
    const size_t shown = std::min<size_t>(cyalumeIds.size(), kCyalumes);
    for (size_t i = 0; i < kCyalumes; ++i) {
        FxCyalume* stick = cyalumes[static_cast<size_t>(seat)][i];
        if (!stick) continue;
        // Type 0 hides a stick, so one left from a larger wave does not stay beside the new fan.
        if (i >= shown) {
            stick->SetType(0);
            continue;
        }
        // Row shown - 1 holds the leans for that many sticks: three ids use 16, 0 and -16 degrees,
        // and slots 3 and 4 are emptied.
        if (platform::SceneObject* holder = stick->Parent())
            holder->SetLocalRotation({0, 0, kFans[shown - 1][i]});
        stick->SetType(cyalumeIds[i]);
        stick->Shake();
    }
}

void SeatEffects::Clear() {
    for (size_t seat = 0; seat < 4; ++seat) {
        if (shutamps[seat]) shutamps[seat]->Hide();
        // Zero means no stamp is running, so OnFrame passes the seat over.
        shutampTimers_[seat] = 0;
    }
}

void SeatEffects::OnFrame() {
    const float dt = GetRuntime()->DeltaTime();
    for (size_t seat = 0; seat < 4; ++seat) {
        // Seats without a stamp are skipped, so Hide runs once, on the frame where the countdown
        // crosses zero.
        if (shutampTimers_[seat] <= 0) continue;
        shutampTimers_[seat] -= dt;
        if (shutampTimers_[seat] <= 0 && shutamps[seat]) shutamps[seat]->Hide();
    }
}

}  // namespace morvane::mahjong
