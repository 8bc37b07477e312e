#pragma once

#include <functional>

#include "data/winPrize.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/SceneObject.h"
#include "platform/ui/PointerEvents.h"

namespace platform {
class Animator;
}

namespace morvane {

// One closed prize tile of the "gacha" scene. It appears hidden, opens by its rarity's animation (with
// the rarity's sound, and a vibration for the rainbow one) and reports when the animation has come to
// rest in its loop state. A press that begins inside its tap area reports a tap once until released;
// sliding onto the tile does not.
class GachaPrizeBase : public platform::SceneObject,
                       public platform::PointerDownHandler,
                       public platform::PointerUpHandler {
public:
    using OnTap = std::function<void(GachaPrizeBase& tile)>;
    // rarityType: 1 plain, 2 gold, 3 rainbow.
    enum Rarity : int { kNormal = 1, kGold = 2, kRainbow = 3 };
    // The states that end the openings.
    static const int kLoopHashes[3];
    // Canvas units per unit of the tap half-extents.
    static constexpr float kTapUnit = 80;

    using SceneObject::SceneObject;

    // Gives a new tile its tap area, its closed look of an expectation (1 plain, 2 gold, 3 rainbow), its
    // hidden face "Face" (answered, for the kind's picture) and the animator with the three openings.
    static platform::SceneObject* BuildLook(GachaPrizeBase& tile, int look, platform::Vec2 tapHalfExtents);

    bool isReady = false;
    bool isOpen = false;
    bool isFinish = false;
    platform::Animator* animator = nullptr;
    winPrize prize;
    int rarityType = 0;
    platform::Vec2 rectTap;
    bool isPresed = false;
    OnTap onTap;

    virtual void Init(const winPrize& prize, OnTap onTap);
    // Answers the seconds the opening takes (0 when already open or without an animator).
    virtual float Open();
    // Sound and the tile shown.
    void Show();
    // Sets the render layer of the object and of everything under it.
    static void UpdateLayer(platform::SceneObject& object, int layer);

    void OnPointerDown(platform::PointerEvent& e) override;
    void OnPointerUp(platform::PointerEvent& e) override;

protected:
    void OnFrame() override;
};

}  // namespace morvane
