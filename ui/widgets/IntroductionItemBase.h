#pragma once

#include <string>

#include "platform/runtime/SceneObject.h"
#include "platform/ui/Image.h"

namespace morvane {

// One page of an introduction: a packaged picture (hidden until it arrives, and when it is missing).
class IntroductionItemBase : public platform::SceneObject {
public:
    using SceneObject::SceneObject;

    platform::Image* img = nullptr;

    void Set(const std::string& folder, const std::string& file);
};

}  // namespace morvane
