#include "babanuki/views/FxView.h"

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

float FxView::Show(const Cutin& cutin) {
    if (!cutin.node) return 0;
    Clear();
    cutin.node->SetActive(true);
    const auto node = cutin.node->RefAs<platform::SceneObject>();
    Invoke(
        [node] {
            if (auto* n = node.Get()) n->SetActive(false);
        },
        cutin.time);
    return cutin.time;
}

}  // namespace morvane::babanuki
