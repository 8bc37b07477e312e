#pragma once

#include "platform/runtime/SceneObject.h"

namespace morvane {

namespace mahjong {
class FxView;
}  // namespace mahjong

// The table's cut-ins of the in-game checker, with the pictures of the member chosen: the mahjong
// table's own effect overlay, shown one cut-in at a time.
class CheckerFxView : public platform::SceneObject {
public:
    using SceneObject::SceneObject;

    // Makes the overlay under this node; hides its cut-ins.
    void Init();
    // The member's cut-in pictures are loaded; those of the member before are dropped.
    void SelectMember(int memberId);
    // Cut-in 0 pon, 1 riichi, 2 and 3 tsumo (normal, mangan), 4 and 5 ron (normal, mangan); any other
    // number only clears them.
    void ShowCutIn(int cutin);
    bool IsReady() const;

    mahjong::FxView* fxView = nullptr;
};

}  // namespace morvane
