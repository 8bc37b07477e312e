#pragma once

#include <functional>

#include "data/MstIconList.h"
#include "devtools/CheckerControls.h"
#include "platform/runtime/Template.h"
#include "ui/popup/AbstractPopup.h"

namespace platform {
class Dropdown;
class Image;
class Text;
}  // namespace platform

namespace morvane {

// One player icon of the checker's icon browser: its picture (hidden until it arrives) and id; a tap
// names it.
class CheckerIconSelectItem : public platform::SceneObject {
public:
    using SceneObject::SceneObject;

    void Set(const MstIcon& icon, std::function<void(const MstIcon&)> onClick);
    void OnClick();

    // Scene data.
    platform::Image* icon_face = nullptr;
    platform::Text* txtId = nullptr;
    std::function<void(const MstIcon&)> onClickIcon;
    MstIcon mstIcon;
};

// Every player icon of the master table, grouped by its id's ten-thousands.
class CheckerIconSelect : public AbstractPopup {
public:
    using AbstractPopup::AbstractPopup;

    void OnChangeIcon(int value);
    void OnIconGroupChange(bool isNext);
    void OnClose();

    // Scene data.
    platform::SceneObject* content = nullptr;
    platform::Text* txtIconName = nullptr;
    platform::Template templateItem;
    platform::Dropdown* ddIcon = nullptr;
    checker::Groups<MstIcon> iconGroup;

protected:
    void OnFirstFrame() override { Initialize(); }

private:
    void Initialize();
};

}  // namespace morvane
