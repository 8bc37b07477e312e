#pragma once

#include <memory>

#include "platform/content/ContentBundle.h"

namespace morvane {

// One bundle loaded in memory, with the number of callers holding it. This record is what the feature
// bundle loader hands to the callers that ask for a whole bundle.
struct DownloadedAssetBundle {
    std::shared_ptr<platform::ContentBundle> assetBundle;
    int referencedCount = 0;
};

}  // namespace morvane
