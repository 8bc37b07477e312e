#pragma once
#include "data/MstSyogoList.h"
#include "devtools/CheckerControls.h"
#include "platform/runtime/Template.h"
#include "ui/popup/AbstractPopup.h"

namespace platform {
class Dropdown;
class Text;
}  // namespace platform

namespace morvane {

// One title of the checker's title browser: its badge (at count 0) and id.
class CheckerSyougouSelectItem : public platform::SceneObject {
public:
    using SceneObject::SceneObject;

    void Set(const MstSyogo& syogo);

    // Scene data: the badge is made from its template under node.
    platform::SceneObject* node = nullptr;
    platform::Template templateSyougou;
    platform::Text* txtId = nullptr;
};

// Every title of the master table, grouped by its background.
class CheckerSyougouSelect : public AbstractPopup {
public:
    using AbstractPopup::AbstractPopup;

    void OnChangeIcon(int value);
    void OnSyougouGroupChange(bool isNext);
    void OnClose();

    // Scene data.
    platform::SceneObject* content = nullptr;
    platform::Template templateItem;
    platform::Dropdown* ddSyougou = nullptr;
    checker::Groups<MstSyogo> syougouGroup;

protected:
    void OnFirstFrame() override { Initialize(); }

private:
    void Initialize();
};

}  // namespace morvane
