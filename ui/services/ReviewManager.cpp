/*
 * Turns a review request into a store address for the URL opener; true does not mean a review was
 * written.
 */
#include "ui/services/ReviewManager.h"

#include "platform/services/DeviceFacts.h"
#include "platform/services/UrlOpener.h"

namespace morvane {

bool ReviewManager::RequestReview() {
    return platform::UrlOpener::Current().Open(std::string("market://details?id=") +
                                               platform::DeviceFacts::ApplicationIdentifier);
}

}  // namespace morvane
