#pragma once

#include <vector>

#include "platform/runtime/SceneObject.h"
#include "platform/runtime/Template.h"

namespace platform {
class Image;
}  // namespace platform

namespace morvane {

class HonninData;

// The entrance of a member seated in person: the member's picture over its dark copy and its effect
// picture, the name picture, and the entrance line 0.1 s after it appears.
class FxIntroHonnin : public platform::SceneObject {
public:
    using SceneObject::SceneObject;

    static platform::Template Standard();

    platform::Image* member = nullptr;
    platform::Image* member_ef = nullptr;
    platform::Image* member_black = nullptr;
    std::vector<platform::Image*> tx_member;

    void Show(const HonninData& data);
};

}  // namespace morvane
