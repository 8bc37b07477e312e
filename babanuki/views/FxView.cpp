/*
 * Plays one cut-in at a time: Show clears whatever is visible, turns the chosen node on and
 * schedules its hiding. The joker effect skips that clearing, so it can run over a cut-in, but a
 * cut-in started later hides it. A missing node returns 0, which leaves the caller nothing to wait
 * for.
 */
#include "babanuki/views/FxView.h"

#include "babanuki/scene/IngameAssets.h"
#include "platform/ui/Image.h"

namespace morvane::babanuki {

void FxView::Init() {
    Clear();
    SetActive(true);
}

void FxView::Clear() {
    if (fxJoker) fxJoker->SetActive(false);
    for (const Cutin* c : {&cutinJoker, &cutinJokerGlasses, &cutinShuffle, &cutinAgari, &cutinLose}) {
        if (c->node) c->node->SetActive(false);
    }
}

float FxView::ShowFxJoker() {
    if (!fxJoker) return 0;
    fxJoker->SetActive(false);
    fxJoker->SetActive(true);
    const auto node = fxJoker->RefAs<platform::SceneObject>();
    Invoke(
        [node] {
            if (auto* n = node.Get()) n->SetActive(false);
        },
        0.7f);
    return 0.7f;
}

float FxView::ShowCutinShuffle() {
    const IngameAssets* assets = IngameAssets::Instance();
    return Show(cutinShuffle, assets ? assets->cutinShuffle : nullptr);
}

float FxView::ShowCutinAgari() {
    const IngameAssets* assets = IngameAssets::Instance();
    return Show(cutinAgari, assets ? assets->cutinAgari : nullptr);
}

float FxView::Show(const Cutin& cutin, std::shared_ptr<platform::Sprite> member) {
    if (!cutin.node) return 0;
    Clear();
    if (cutin.member) {
        // Tested before the move below, which may leave the pointer empty.
        cutin.member->SetActive(member != nullptr);
        cutin.member->SetSprite(std::move(member));
    }
    cutin.node->SetActive(true);
    // The timer holds a reference, not a raw pointer, because the node may be destroyed before it
    // fires.
    const auto node = cutin.node->RefAs<platform::SceneObject>();
    Invoke(
        [node] {
            if (auto* n = node.Get()) n->SetActive(false);
        },
        cutin.time);
    return cutin.time;
}

}  // namespace morvane::babanuki
