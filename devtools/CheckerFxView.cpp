/*
 * Drives the mahjong table's effect overlay for the checker; Init has to make the overlay first,
 * and until then the other calls do nothing.
 */
#include "devtools/CheckerFxView.h"

#include "mahjong/match/views/FxView.h"

namespace morvane {

void CheckerFxView::Init() {
    if (!fxView) fxView = platform::Instantiate<mahjong::FxView>(mahjong::FxView::Standard(), this);
    if (fxView) fxView->Clear();
}

void CheckerFxView::SelectMember(int memberId) {
    if (!fxView) return;
    fxView->spriteCutinMember.clear();
    fxView->Init(memberId);
}

bool CheckerFxView::IsReady() const {
    // Without an overlay there is nothing to wait for, so a caller polling this is not held up.
    return !fxView || fxView->IsReady();
}

void CheckerFxView::ShowCutIn(int cutin) {
    if (!fxView) return;
    // Runs before the number is looked at, so a cut-in still showing never overlaps the next.
    fxView->HideCutins();
    switch (cutin) {
        case 0:
            fxView->ShowCutinPon();
            return;
        case 1:
            fxView->ShowCutinReach();
            return;
        case 2:
        case 3:
            fxView->ShowCutinHoora(cutin == 3);
            return;
        case 4:
        case 5:
            fxView->ShowCutinRon(cutin == 5);
            return;
        default:
            return;
    }
}

}  // namespace morvane
