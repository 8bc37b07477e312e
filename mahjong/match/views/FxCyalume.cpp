#include "mahjong/match/views/FxCyalume.h"

#include "platform/anim/Animator.h"
#include "platform/ui/Image.h"

namespace morvane::mahjong {

void FxCyalume::Init() {
    cyalumeId = 0;
    UpdateObjects();
}

void FxCyalume::SetType(int32_t id) {
    cyalumeId = id;
    UpdateObjects();
}

void FxCyalume::Shake() {
    if (cyalumeId != 0 && animator) animator->SetTrigger(kShakeTrigger);
}

void FxCyalume::UpdateObjects() {
    if (cyalumeId < 501 || cyalumeId > 510) {
        SetActive(false);
        return;
    }
    const platform::Color& colour = colors[static_cast<size_t>(cyalumeId - 501)];
    for (platform::Image* image : Objects) {
        if (image) image->SetColor({colour.r, colour.g, colour.b, image->GetColor().a});
    }
    SetActive(true);
}

}  // namespace morvane::mahjong
