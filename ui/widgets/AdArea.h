#pragma once

#include "ui/widgets/AdAreaBase.h"

namespace morvane {

// The home screen's banner carousel, filled from the player's banner list. A tap performs the banner's
// action through the screen switcher.
class AdArea : public AdAreaBase {
public:
    using AdAreaBase::AdAreaBase;

    // Shows or hides the carousel; shown, it builds the pages unless they exist from the same list.
    void Show(bool active);
    void UpdateItems();

    // A carousel of the given page size with its touch area and page dots, from the screen kit.
    static platform::Template Standard(platform::Vec2 pageSize) { return StandardOf<AdArea>(pageSize); }

protected:
    void OpenBanner(const AdItemData& banner) override;
};

}  // namespace morvane
