#pragma once

#include <string>
#include <vector>

#include "platform/runtime/SceneObject.h"

namespace morvane {

// The fixed back-to-front order of the "menu" scene's top-level objects. LineUp is run by the code
// that builds the scene (never every frame): the listed children end up in list order.
class MenuSceneHierarchyLineUp : public platform::SceneObject {
public:
    struct HierarchyIndexData {
        platform::SceneObject* object;
        int index;
    };

    using SceneObject::SceneObject;

    std::vector<std::string> objectNames{
        "0101_home",     "0301_collection", "0706_gacha_menu", "0501_shop", "0601_exchange",
        "common_footer", "common_header",   "0002_title",      "DebugMenu", "MenuPopup",
        "toplayer",      "_FOR_EDIT_",      "common_outSide",  "Indicator", "FPS",
        "SocialShare"};
    std::vector<HierarchyIndexData> hierarchyIndexDatas;

    void LineUp();
};

}  // namespace morvane
