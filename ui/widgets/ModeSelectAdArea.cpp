/*
 * Fills the carousel from the banner list and passes a tapped banner to the current
 * OutgameScreens.
 */
#include "ui/widgets/ModeSelectAdArea.h"

#include "ui/widgets/OutgameScreens.h"

namespace morvane {

void ModeSelectAdArea::Show(bool active, const std::shared_ptr<MstBannerModeSelectList>& banners) {
    if (!active) return;
    // Once pages exist, later calls ignore `banners`; while there are none, each active Show tries
    // to build them again.
    if (!adItems.empty()) {
        UpdateDispItems();
    } else {
        DestroyAdItems();
        if (banners) {
            for (const MstBannerModeSelect& record : *banners) {
                auto* item = platform::Instantiate<AdItemBase>(itemTemplate, this);
                if (!item) continue;
                item->Set(record);
                adItems.push_back(item);
            }
        }
        CreatePageDot();
        UpdateDispItems();
        StartRoutine(DownloadImage());
    }
}

void ModeSelectAdArea::OpenBanner(const AdItemData& banner) {
    // With no switcher registered the tap does nothing.
    if (OutgameScreens* screens = OutgameScreens::Current()) screens->OpenAdBunner(banner);
}

}  // namespace morvane
