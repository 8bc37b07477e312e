#pragma once

#include <string>

#include "platform/runtime/SceneObject.h"

namespace morvane {

// A developer's probe of the device id: shows the id once it is known.
class TestDeviceID : public platform::SceneObject {
public:
    using SceneObject::SceneObject;

    std::string deviceID;

protected:
    void OnFirstFrame() override;
};

}  // namespace morvane
