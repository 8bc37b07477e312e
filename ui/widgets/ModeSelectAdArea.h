#pragma once

#include <memory>

#include "data/MstBannerModeSelectList.h"
#include "ui/widgets/AdAreaBase.h"

namespace morvane {

// The banner carousel of mode select, filled from the banners of the server's mode-select reply. A tap
// performs the banner's action through the screen switcher.
class ModeSelectAdArea : public AdAreaBase {
public:
    using AdAreaBase::AdAreaBase;

    // Shown, it builds its pages from the list the first time and later only returns to the first page.
    void Show(bool active, const std::shared_ptr<MstBannerModeSelectList>& banners);

protected:
    void OpenBanner(const AdItemData& banner) override;
};

}  // namespace morvane
