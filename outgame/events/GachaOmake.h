#pragma once

#include <functional>
#include <vector>

#include "data/GachaReward.h"
#include "platform/runtime/Template.h"
#include "ui/popup/AbstractPopup.h"

namespace morvane {

// The bonus rewards of a draw, shown after its result; closing it goes on.
class GachaOmake : public AbstractPopup {
public:
    using AbstractPopup::AbstractPopup;
    static platform::Template Layout();

    platform::SceneObject* goParent = nullptr;
    platform::Template gachaOmakeItem;
    std::function<void()> onFinish;

    void ShowOmake(const std::vector<GachaReward>* rewards, std::function<void()> onFinish);
    void OnClose();
};

}  // namespace morvane
