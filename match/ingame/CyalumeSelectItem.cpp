/*
 * Runs one glow-stick button from touch to callback. Init sets the stick's state and pictures and
 * connects the touch input; OnTapStart then begins a press, OnFrame measures it, and either Toggle
 * switches the stick at the full press time or OnTap waves it. The press progress lives in tapTime
 * and is copied to lerp, and forceUpdateObject makes OnLateFrame redraw the look once per change.
 * The owner learns of switches and waves through the two callbacks given to Init.
 */
#include "match/ingame/CyalumeSelectItem.h"

#include <algorithm>
#include <memory>
#include <string>

#include "core/ConstDefine.h"
#include "platform/anim/Animator.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/audio/AudioManager.h"
#include "ui/content/LocalContent.h"
#include "ui/widgets/TouchInput.h"

namespace morvane {
namespace {

// After release the press fades at this rate per second.
constexpr float kReleaseRate = 8;

// Shows the picture untinted, or without one tints the bare image with the stick's colour; either way the
// image keeps its own opacity.
void ShowPicture(platform::Image* image, std::shared_ptr<platform::Sprite> picture,
                 const platform::Color& colour) {
    if (!image) return;
    const float alpha = image->GetColor().a;
    if (picture) {
        image->SetSprite(std::move(picture));
        image->SetColor({1, 1, 1, alpha});
    } else {
        image->SetColor({colour.r, colour.g, colour.b, alpha});
    }
}

}  // namespace

void CyalumeSelectItem::Init(int slot, const CyalumeInfo& info, OnSwitch onSwitch, OnShake onShake,
                             bool freeUse) {
    index = slot;
    free = freeUse;
    cyalumeId = info.cyalumeId;
    cyalumeCnt = info.cyalumeCnt;
    used = info.state != 0;
    active = info.state == 1;
    onSwitchCyalume = std::move(onSwitch);
    onShakeCyalume = std::move(onShake);
    tap = false;
    tapTime = lerp = 0;
    // An id of 0 is an empty slot: it is hidden and returns before pictures or touch handlers are
    // set.
    if (cyalumeId == 0) {
        SceneObject::SetActive(false);
        return;
    }
    if (const platform::Color* colour = CyalumeColor(cyalumeId)) {
        const std::string folder(ConstDefine::CyalumeFolder), file = ConstDefine::CyalumeFileName(cyalumeId);
        ShowPicture(cyalume, LocalContent::LoadSprite(folder + "/" + file), *colour);
        ShowPicture(cyalume_ef, LocalContent::LoadSprite(folder + "/cyalume_ef/" + file + "_on"), *colour);
        // The glow behind the stick is a paler shade of its colour.
        if (dark) {
            // Each channel keeps 40% of its distance from full: red (0.95, 0.2, 0.25) becomes
            // (0.98, 0.68, 0.7), and white stays white.
            dark->SetColor({1 - (1 - colour->r) * 0.4f, 1 - (1 - colour->g) * 0.4f,
                            1 - (1 - colour->b) * 0.4f, dark->GetColor().a});
        }
    }
    UpdateCount(cyalumeCnt);
    if (touchInput) {
        // The handlers hold a Ref instead of a bare pointer, so a touch reported after the item is
        // gone finds null and does nothing.
        platform::Ref<CyalumeSelectItem> self = RefAs<CyalumeSelectItem>();
        touchInput->onTapStart = [self](platform::Vec2) {
            if (CyalumeSelectItem* me = self.Get()) me->OnTapStart();
        };
        touchInput->onTap = [self](platform::Vec2) {
            if (CyalumeSelectItem* me = self.Get()) me->OnTap();
        };
    }
    SetAnimatorFlags();
    forceUpdateObject = true;
    SceneObject::SetActive(true);
}

void CyalumeSelectItem::UpdateCount(int count) {
    cyalumeCnt = count;
    if (!text_count) return;
    text_count->SetText(used ? "使用中" : free ? "Free" : "x" + std::to_string(count));
}

// Hides the base class's method so that showing a whole row of items cannot bring up an empty
// slot.
void CyalumeSelectItem::SetActive(bool b) {
    SceneObject::SetActive(b && cyalumeId != 0);
}

void CyalumeSelectItem::In() {
    tap = false;
    tapTime = lerp = 0;
    SetAnimatorFlags();
    SetActive(true);
    forceUpdateObject = true;
}

// Drops a press in progress but keeps used and active, so In shows the stick in the state it had.
void CyalumeSelectItem::Out() {
    tap = false;
    tapTime = lerp = 0;
    if (cyalumeId != 0) SceneObject::SetActive(false);
}

void CyalumeSelectItem::OnTapStart() {
    // A stick never switched on cannot start without one to use.
    if (!used && (cyalumeId == 0 || (!free && cyalumeCnt <= 0))) {
        if (touchInput) touchInput->CancelTap();
        return;
    }
    // From here OnFrame counts the press, starting at 0 even if an earlier press is still fading.
    tap = true;
    tapTime = 0;
}

// Clearing tap lets OnFrame fade the press. An unlit stick ignores a short tap, as only a long
// press lights it.
void CyalumeSelectItem::OnTap() {
    tap = false;
    if (!active) return;
    AudioManager::PlayButtonSE();
    if (onShakeCyalume) onShakeCyalume(index, cyalumeId);
}

void CyalumeSelectItem::Toggle() {
    if (active) {
        active = false;
        AudioManager::PlayCancelSE();
        if (onSwitchCyalume) onSwitchCyalume(index, cyalumeId, false);
    } else {
        // Stays true when the stick is switched off, so it can be relit with a count of 0; only
        // Init clears it.
        used = true;
        active = true;
        AudioManager::PlayButtonSE();
        if (onSwitchCyalume) onSwitchCyalume(index, cyalumeId, true);
    }
    if (mainAnimator) mainAnimator->Play(active ? kStateOn : kStateOff);
    SetAnimatorFlags();
    // The count is unchanged, but the label depends on used, which may just have turned true.
    UpdateCount(cyalumeCnt);
}

void CyalumeSelectItem::SetAnimatorFlags() {
    if (!mainAnimator) return;
    mainAnimator->SetBool(kFlagUsed, used);
    mainAnimator->SetBool(kFlagActive, active);
}

void CyalumeSelectItem::OnFrame() {
    const platform::Runtime* runtime = GetRuntime();
    const float dt = runtime ? runtime->DeltaTime() : 0;
    if (tap) {
        // Progress is a share of longTapTime: 0.15 s of holding gives 0.5.
        tapTime += dt / longTapTime;
        if (tapTime > 1.0f) {
            // Cancelled before Toggle because the stick may be lit afterwards, and a tap from the
            // same touch would then wave it. Clearing tap also limits one press to one switch.
            if (touchInput) touchInput->CancelTap();
            tap = false;
            tapTime = 0;
            Toggle();
        }
        lerp = std::clamp(tapTime, 0.0f, 1.0f);
        forceUpdateObject = true;
    } else if (tapTime > 0) {
        // A press released at 0.5 fades out in about 0.06 s; the last step sets lerp to 0 and
        // redraws once more.
        tapTime = std::max(0.0f, tapTime - kReleaseRate * dt);
        lerp = tapTime;
        forceUpdateObject = true;
    }
}

void CyalumeSelectItem::OnLateFrame() {
    if (!forceUpdateObject) return;
    forceUpdateObject = false;
    UpdateLook();
}

void CyalumeSelectItem::UpdateLook() {
    const float l = std::clamp(lerp, 0.0f, 1.0f);
    SetLocalScale({scale_normal.x + (scale_tap.x - scale_normal.x) * l,
                   scale_normal.y + (scale_tap.y - scale_normal.y) * l,
                   scale_normal.z + (scale_tap.z - scale_normal.z) * l});
    // The main animator shows and hides the lit picture where there is one.
    if (cyalume_ef && !mainAnimator) cyalume_ef->SetActive(active);
    if (!dark) return;
    // A press dims a lit stick's glow from 1 to about 0.39 and raises an unlit one to 1, from 0.27
    // if used before and from 0 if not. The glow of an unlit stick thus reaches its lit value just
    // as the switch happens.
    const float alpha = active ? 1 - 0.60784f * l : used ? 0.27451f + 0.72549f * l : l;
    dark->SetAlpha(alpha);
}

}  // namespace morvane
