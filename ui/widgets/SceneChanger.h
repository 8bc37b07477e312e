#pragma once

#include <optional>
#include <string>

#include "platform/runtime/SceneObject.h"
#include "platform/runtime/Template.h"

namespace morvane {

// The transition mask of the current scene: a spinning shape over a background that shrinks to close
// the screen and grows to open it, and loads the next scene once fully closed. While the screen is not
// fully open the background, which covers the whole screen, takes every touch: the transition keeps
// itself the last child of its parent then, so whatever opens above it meanwhile cannot be tapped. A
// scene starts covered until its code opens it.
class SceneChanger : public platform::SceneObject {
public:
    enum MODE : int { STAY_OPEN = 0, STAY_CLOSE = 1, OPEN = 2, CLOSE = 3 };

    using SceneObject::SceneObject;

    // The newest transition of the running scene, or null.
    static SceneChanger* Instance() { return instance_.Get(); }

    // 0 fully closed, 1 fully open.
    float value = 0;
    // Scene data: the shape and the background.
    platform::SceneObject* mask = nullptr;
    platform::SceneObject* bg = nullptr;
    float zoomSpeed = 1;
    float zoomScale = 200;
    float rotationSpeed = 360;
    float rotation = 0;
    MODE mode = STAY_OPEN;
    std::optional<std::string> nextScene;

    bool isBusy() const { return busy_; }
    // Touches reach the scene only when the screen is fully open.
    bool InputEnabled() const { return value >= 1; }

    void Open(bool immidiate);
    void Close(bool immidiate);
    void CloseAndLoad(const std::string& sceneName);

    // The standard transition: a black background over the whole screen and a small shape.
    static platform::Template Standard();
    static constexpr platform::RectData kFullScreen{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}};

protected:
    void OnCreate() override { instance_ = RefAs<SceneChanger>(); }
    void OnFrame() override;

private:
    void Step(float dt);

    bool busy_ = false;
    inline static platform::Ref<SceneChanger> instance_;
};

}  // namespace morvane
