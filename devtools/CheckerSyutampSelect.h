#pragma once

#include "data/MstStampList.h"
#include "platform/runtime/Template.h"
#include "ui/popup/AbstractPopup.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace morvane {

// One stamp of the checker's stamp browser: its picture (hidden until it arrives) and id.
class CheckerSyutampSelectItem : public platform::SceneObject {
public:
    using SceneObject::SceneObject;

    void Set(const MstStamp& stamp);

    // Scene data.
    platform::Image* imgSyutamp = nullptr;
    platform::Text* txtId = nullptr;
};

// Every stamp of the master table.
class CheckerSyutampSelect : public AbstractPopup {
public:
    using AbstractPopup::AbstractPopup;

    void OnClose();

    // Scene data.
    platform::SceneObject* content = nullptr;
    platform::Template templateItem;

protected:
    void OnFirstFrame() override;
};

}  // namespace morvane
