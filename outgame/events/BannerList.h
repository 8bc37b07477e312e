#pragma once

#include <vector>

#include "outgame/events/BannerItem.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/SceneObject.h"

namespace morvane {

// A screen whose rows carry banner pictures from the web: it fetches them one at a time in list order,
// skipping rows without an address and rows destroyed meanwhile; a picture that fails leaves its row
// without one. The fetch ends with the screen, or when a new list replaces the rows.
class BannerList : public platform::SceneObject {
public:
    using SceneObject::SceneObject;

protected:
    // Starts fetching the rows' banners, dropping an earlier fetch.
    void StartDownload(std::vector<platform::Ref<BannerItem>> banners);
    void StopDownload();

private:
    platform::Routine DownloadImage();

    std::vector<platform::Ref<BannerItem>> banners_;
    platform::Routine download_;
};

}  // namespace morvane
