#include "match/ingame/IngameSceneBase.h"

namespace morvane {

IngameSceneBase::~IngameSceneBase() {
    if (instance_ == this) instance_ = nullptr;
}

void IngameSceneBase::OnDestroyed() {
    if (instance_ == this) instance_ = nullptr;
}

}  // namespace morvane
