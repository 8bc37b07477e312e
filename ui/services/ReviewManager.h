#pragma once

#include "platform/runtime/SingleInstance.h"

namespace morvane {

// The store review request; it survives scene loads.
class ReviewManager : public platform::SingleInstance<ReviewManager> {
public:
    using SingleInstance::SingleInstance;

    // Opens the application's store page ("market://details?id=" and the application identifier)
    // through the platform's URL opener; false when the opener refused it.
    bool RequestReview();

protected:
    void OnCreate() override { MakePersistent(); }
};

}  // namespace morvane
