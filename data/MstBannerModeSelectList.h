#pragma once

#include "data/JSonBasedList.h"
#include "data/MstBannerList.h"

namespace morvane {

// A banner of the mode-select screen; the same fields as a home banner.
class MstBannerModeSelect : public MstBanner {};

class MstBannerModeSelectList : public JSonBasedList<MstBannerModeSelect> {
public:
    MstBannerModeSelectList() : JSonBasedList("mstBannerModeSelectList") {}
    const MstBannerModeSelect* FindById(int bannerId) const {
        return FindFirst<int>(&MstBannerModeSelect::bannerId, bannerId);
    }
};

}  // namespace morvane
