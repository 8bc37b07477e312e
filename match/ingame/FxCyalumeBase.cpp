/*
 * Shows, tints or hides a seat's glow stick according to cyalumeId, which Init resets to none.
 * Changing the id alone alters nothing on screen until UpdateObjects runs.
 */
#include "match/ingame/FxCyalumeBase.h"

#include "core/ConstDefine.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Image.h"

namespace morvane {

void FxCyalumeBase::Init() {
    cyalumeId = ConstDefine::CYALUME_ID_NONE;
    UpdateObjects();
}

void FxCyalumeBase::UpdateObjects() {
    if (cyalumeId < ConstDefine::CYALUME_ID_RED || cyalumeId > ConstDefine::CYALUME_ID_WHITE) {
        SetActive(false);
        return;
    }
    // The range check above keeps this index within colors, with CYALUME_ID_RED at 0.
    const platform::Color& colour = colors[static_cast<size_t>(cyalumeId - ConstDefine::CYALUME_ID_RED)];
    for (platform::Image* image : Objects) {
        if (image) image->SetColor({colour.r, colour.g, colour.b, image->GetColor().a});
    }
    SetActive(true);
}

void FxCyalumeBase::Shake() {
    if (cyalumeId != ConstDefine::CYALUME_ID_NONE && animator) animator->SetTrigger(kShakeTrigger);
}

}  // namespace morvane
