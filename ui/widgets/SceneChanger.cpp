/*
 * Runs the transition as a small state machine: the animated calls only choose a mode, and Step
 * moves value towards 0 or 1 in each frame, then sets the shape, the background and the active
 * state from it. The immediate forms set the end value and run one Step themselves. A stored scene
 * is loaded from Step at the moment closing ends. A fully open transition deactivates itself, so
 * both closing methods activate it first.
 */
#include "ui/widgets/SceneChanger.h"

#include <utility>

#include "platform/runtime/Runtime.h"
#include "platform/runtime/Template.h"
#include "platform/ui/Image.h"

namespace morvane {

void SceneChanger::OnFrame() {
    Step(GetRuntime()->DeltaTime());
}

void SceneChanger::Step(float dt) {
    rotation += dt * rotationSpeed;
    while (rotation > 360) rotation -= 360;
    if (mode == CLOSE) {
        value -= dt * zoomSpeed;
        if (value <= 0) {
            value = 0;
            busy_ = false;
            mode = STAY_CLOSE;
            if (nextScene) {
                // The name is taken out before loading, so one request loads one scene and a later
                // plain Close loads nothing.
                const std::string scene = *std::exchange(nextScene, std::nullopt);
                GetRuntime()->LoadScene(scene);
            }
        }
    } else if (mode == OPEN) {
        value += dt * zoomSpeed;
        if (value >= 1) {
            value = 1;
            busy_ = false;
            mode = STAY_OPEN;
        }
    }
    const bool covered = value < 1;
    if (covered) {
        // The input layer has no switch for the scene's dispatchers, so the cover takes every touch by
        // being drawn, and hit, last among its siblings: a popup or view opened after it stays below.
        if (Parent() && SiblingIndex() + 1 != Parent()->ChildCount()) SetAsLastSibling();
        if (mask) {
            mask->SetLocalScale({value * zoomScale, value * zoomScale, 1});
            mask->SetLocalRotation({180, 0, rotation});
            mask->SetActive(true);
        }
        if (bg) bg->SetActive(true);
    } else {
        if (mask) mask->SetActive(false);
        if (bg) bg->SetActive(false);
        SetActive(false);
    }
}

void SceneChanger::Open(bool immidiate) {
    if (immidiate) {
        value = 1;
        mode = STAY_OPEN;
        // In a STAY mode Step changes only the rotation and then applies the cover state, so the
        // result is there without waiting for a frame.
        Step(GetRuntime()->DeltaTime());
    } else {
        mode = OPEN;
        busy_ = true;
    }
}

void SceneChanger::Close(bool immidiate) {
    SetActive(true);
    if (immidiate) {
        value = 0;
        mode = STAY_CLOSE;
        Step(GetRuntime()->DeltaTime());
    } else {
        mode = CLOSE;
        busy_ = true;
    }
}

void SceneChanger::CloseAndLoad(const std::string& sceneName) {
    SetActive(true);
    // From value 1 at zoomSpeed 1 this scene is loaded about a second later; another call before
    // that replaces the name.
    nextScene = sceneName;
    mode = CLOSE;
    busy_ = true;
}

platform::Template SceneChanger::Standard() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        auto* changer = parent.AddChild<SceneChanger>("SceneChanger");
        changer->Rect() = kFullScreen;
        auto* cover = changer->AddChild<platform::Image>("Bg");
        cover->Rect() = kFullScreen;
        cover->SetColor(platform::Color::Black());
        auto* shape = changer->AddChild<platform::Image>("Mask");
        shape->Rect().sizeDelta = {10, 10};
        // The background alone takes the touches; the shape lets them through to it.
        shape->raycastTarget = false;
        changer->bg = cover;
        changer->mask = shape;
        return changer;
    });
}

}  // namespace morvane
