#pragma once

#include <functional>

#include "platform/runtime/SceneObject.h"

namespace platform {
class Button;
class Text;
class Toggle;
}  // namespace platform

namespace morvane::babanuki {

// The controls of the Old Maid table: three toggles (guide hints, stamps, auto play) and the action
// buttons the scene shows only when they apply (sort, ready, shuffle item, joker glasses, leave the
// room), with the items' remaining counts. No game logic: a button is shown with the handler to run, and
// a press plays the button sound and runs it.
class UIGroup : public platform::SceneObject {
public:
    using OnToggle = std::function<void(bool)>;
    using OnButton = std::function<void()>;

    using SceneObject::SceneObject;

    static UIGroup* Instance() { return instance_.Get(); }

    // Scene values, set by the scene's template.
    platform::Toggle* toggleNavi = nullptr;
    platform::Toggle* toggleShutamp = nullptr;
    platform::Toggle* toggleAutoPlay = nullptr;
    platform::Button* buttonSort = nullptr;
    platform::Button* buttonReady = nullptr;
    platform::Button* buttonShuffle = nullptr;
    platform::Text* textShuffleRemain = nullptr;
    platform::Button* buttonJokerGlasses = nullptr;
    platform::Text* textJokerGlassesRemain = nullptr;
    platform::SceneObject* usingJokerGlasses = nullptr;
    platform::Button* buttonExitRoom = nullptr;

    void Init(OnToggle onToggleNavi, OnToggle onToggleShutamp, OnToggle onToggleAutoPlay);
    void HideAllButtons();
    void UpdateUI();
    void ShowButtonSort(bool b, OnButton handler);
    void ShowButtonReady(bool b, OnButton handler);
    void ShowButtonShuffle(bool b, OnButton handler);
    void ShowButtonJokerGlasses(bool b, OnButton handler);
    void ShowUsingJokerGlasses(bool b);
    void ShowButtonExitRoom(bool b, OnButton handler);

protected:
    void OnCreate() override { instance_ = RefAs<UIGroup>(); }
    void OnFrame() override { UpdateUI(); }

private:
    void Press(const OnButton& handler);

    static inline platform::Ref<UIGroup> instance_;
    OnToggle onToggleNavi_, onToggleShutamp_, onToggleAutoPlay_;
    OnButton onButtonSort_, onButtonReady_, onButtonShuffle_, onButtonJokerGlasses_, onButtonExitRoom_;
};

}  // namespace morvane::babanuki
