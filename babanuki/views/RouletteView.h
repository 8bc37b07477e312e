#pragma once

#include <array>
#include <cstdint>

#include "babanuki/model/Roulette.h"
#include "platform/anim/Animator.h"
#include "platform/render/Color.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/SceneObject.h"
#include "ui/audio/SoundClip.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace morvane {
class Common_Card;
class SyougouBase;
}  // namespace morvane

namespace morvane::babanuki {

class Player;

// A roulette of the Old Maid table: an arrow over four plates, spun by the shared roulette motion;
// plate i is shown while the arrow points into its quarter. Its closing animation (the animator's trigger
// "Out") ends with the event "OnEndEvent".
class RouletteView : public platform::SceneObject, public platform::AnimationEventReceiver {
public:
    static constexpr const char* kOutTrigger = "Out";
    static constexpr const char* kEndEvent = "OnEndEvent";

    using SceneObject::SceneObject;

    platform::SceneObject* arrow = nullptr;
    std::array<platform::SceneObject*, 4> plate{};
    platform::Animator* animator = nullptr;

    const Roulette& wheel() const { return wheel_; }
    bool finish = false;

    void OnEndEvent() { finish = true; }
    void OnAnimationEvent(const platform::AnimationEvent& e) override {
        if (e.function == kEndEvent) OnEndEvent();
    }

protected:
    void Draw();
    // Plays the closing animation to its end event; without an animator there is none.
    platform::Routine Close();
    // Spins to the target plate number and returns when the arrow rests.
    platform::Routine Spin(int32_t targetPlate);

    Roulette wheel_;
};

// One seat on a plate of the first-player roulette: its name coloured by player kind, its icon, its
// favourite card and its title.
class GameStartViewMember : public platform::SceneObject {
public:
    using SceneObject::SceneObject;

    platform::SceneObject* node_icon = nullptr;
    platform::Image* icon_face = nullptr;
    platform::Text* text_name = nullptr;
    platform::Color color_name_normal = platform::Color::White();
    platform::Color color_name_honnin = platform::Color::White();
    platform::Color color_name_geinin = platform::Color::White();
    Common_Card* instance_card = nullptr;
    SyougouBase* instance_syogo = nullptr;

    void Init(const Player* player);
};

// The first-player roulette that opens the deal: it stops on the plate of the seat that takes first.
class GameStartView : public RouletteView {
public:
    using RouletteView::RouletteView;

    // By position from the local seat.
    std::array<GameStartViewMember*, 4> members{};
    SoundClip se_stop;
    void Init();
    platform::Routine Show();
};

// The roulette of the shuffle item: miss, to the previous seat, to the next seat, across.
class ShuffleView : public RouletteView {
public:
    enum TargetPlate : int32_t { NONE = 0, MISS = 1, COUNTER_CLOCK_WISE = 2, CLOCK_WISE = 3, CROSS = 4 };
    using RouletteView::RouletteView;
    platform::Routine Show(int32_t targetPlate);
    void Hide() { SetActive(false); }

    int32_t targetPlate = NONE;
};

}  // namespace morvane::babanuki
