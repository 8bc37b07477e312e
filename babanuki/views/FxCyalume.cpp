/*
 * Tints and shows a glow stick by cyalumeId, which the caller sets before UpdateObjects and then
 * Shake, since both read it.
 */
#include "babanuki/views/FxCyalume.h"

#include "core/ConstDefine.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Image.h"

namespace morvane::babanuki {

void FxCyalume::Init() {
    cyalumeId = ConstDefine::CYALUME_ID_NONE;
    UpdateObjects();
    SetActive(false);
}

void FxCyalume::UpdateObjects() {
    if (cyalumeId < ConstDefine::CYALUME_ID_RED || cyalumeId > ConstDefine::CYALUME_ID_WHITE) {
        SetActive(false);
        return;
    }
    // The range check comes first because the id becomes an index here, with red at entry 0.
    const platform::Color& colour = colors[static_cast<size_t>(cyalumeId - ConstDefine::CYALUME_ID_RED)];
    for (platform::Image* image : Objects) {
        if (!image) continue;
        // Only the tint changes; each image keeps its own alpha.
        image->SetColor({colour.r, colour.g, colour.b, image->GetColor().a});
    }
    SetActive(true);
}

void FxCyalume::Shake() {
    if (cyalumeId != ConstDefine::CYALUME_ID_NONE && animator) animator->SetTrigger(kShakeTrigger);
}

}  // namespace morvane::babanuki
