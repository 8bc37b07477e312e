#pragma once

#include "platform/runtime/SceneObject.h"
#include "platform/runtime/Template.h"

namespace platform {
class Text;
}

namespace morvane {

// The diamond-piece counter at the head of the gacha tab; its button explains the pieces.
class GachaItemDia : public platform::SceneObject {
public:
    using SceneObject::SceneObject;
    static platform::Template Layout();

    platform::Text* txtNum = nullptr;

    // The maximum is not shown.
    void Show(int nowCnt, int maxCnt);
    void OnGachaDiaInfo();
};

}  // namespace morvane
