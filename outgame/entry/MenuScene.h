#pragma once

namespace platform {
class SceneObject;
class TemplateRegistry;
}  // namespace platform

namespace morvane {

// The "menu" scene: the screen switcher with the six out-game screens and the slots of the shared
// bars, the popup manager, the busy overlay and the transition mask, and the popup templates that the
// popup manager finds by kind name.
class MenuScene {
public:
    static void RegisterTemplates(platform::TemplateRegistry& registry);
    static void Build(platform::SceneObject& root);
};

}  // namespace morvane
