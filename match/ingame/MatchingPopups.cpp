// The popup manager's show operation for the matchmaking wait view. It lives beside the view because the
// popup manager sits below the match framework and cannot see it.
#include "match/ingame/MatchingView.h"
#include "ui/popup/MenuPopup.h"

namespace morvane {

MatchingView* MenuPopup::ShowMatching() {
    if (!baseLayer) return nullptr;
    auto* view = platform::Instantiate<MatchingView>(
        matchingView.Valid() ? matchingView : MatchingView::Standard(), baseLayer);
    if (view) Adopt(*baseLayer, *view, false);
    return view;
}

}  // namespace morvane
