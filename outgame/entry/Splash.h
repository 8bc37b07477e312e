#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/SceneObject.h"

namespace platform {
class Image;
struct Sprite;
class Text;
}  // namespace platform

namespace morvane {

// The start scene "splash": each picture is held one second and cross-faded in and out in half a second
// (alpha 2 per second), then the scene "menu" loads.
class Splash : public platform::SceneObject {
public:
    enum STATUS : int { NONE = -1, FADE_IN = 0, WAIT = 1, FADE_OUT = 2 };
    static constexpr float kHold = 1.0f;
    static constexpr float kFadeRate = 2.0f;
    // One picture with the caption drawn over it.
    struct Picture {
        std::shared_ptr<platform::Sprite> sprite;
        std::string caption;
    };

    // Builds the scene "splash".
    static void BuildScene(platform::SceneObject& root);

    using SceneObject::SceneObject;

    // Scene data: the picture and its caption, the two bars above and below it that fade with it, and
    // the pictures (at least one).
    platform::Image* imgSplash = nullptr;
    platform::Text* txtSplash = nullptr;
    platform::Image* imgPaddingTop = nullptr;
    platform::Image* imgPaddingBottom = nullptr;
    std::vector<Picture> spSplashs;

    STATUS status = NONE;
    float timeNext = 0;
    size_t index = 0;

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    float Alpha() const;
    void SetAlpha(float alpha);
    void ShowPicture();
};

}  // namespace morvane
