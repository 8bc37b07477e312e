#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/render/Color.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/SceneObject.h"
#include "platform/runtime/Template.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace morvane {
class Common_Card;
class FxIntroHonnin;
class HonninData;
class SyougouBase;
}  // namespace morvane

namespace morvane::babanuki {

class Player;

// One seat of the introduction: the name coloured by player kind, the player icon, the favourite card, the
// title and a count-up of the seat's favourite power, gold with a crown from 1525.
class IntroductionViewItem : public platform::SceneObject {
public:
    static constexpr float kCrownPower = 1525;

    using SceneObject::SceneObject;

    platform::Text* text_name = nullptr;
    platform::Color color_name_normal{0.2f, 0.16f, 0.2f, 1};
    platform::Color color_name_honnin{0.85f, 0.3f, 0.55f, 1};
    platform::Color color_name_geinin{0.75f, 0.5f, 0.1f, 1};
    platform::SceneObject* node_icon = nullptr;
    platform::Image* icon_face = nullptr;
    Common_Card* instanceCard = nullptr;
    // The title's icon; hidden for title 0 and until its picture arrives.
    SyougouBase* instanceSyougou = nullptr;
    platform::Text* number_ichioshi = nullptr;
    platform::SceneObject* icon_crown = nullptr;

    void Init(int32_t index, std::shared_ptr<Player> player);
    // Shows the plate with the icon face loaded meanwhile.
    void Show();
    // Adds to the shown power while counting; true while still counting.
    bool AddSp(float add);
    void StartCount();
    float curIssuiRyoku() const { return cur_; }

private:
    void Draw(float value);

    std::shared_ptr<Player> player_;
    float target_ = 0, cur_ = 0;
    bool busy_ = false;
};

// The seats introduced before the deal: in single play all four at once, online one after another in
// seat order, a member seated in person with its 4 s entrance; then the favourite powers count up (the
// highest in 1 s) and the view finishes.
class IntroductionView : public platform::SceneObject {
public:
    static constexpr float kEntranceTime = 4;

    using SceneObject::SceneObject;

    static platform::Template Standard();

    std::array<IntroductionViewItem*, 4> members{};
    // The entrance of a member seat, made beside the view; none leaves the members unannounced.
    platform::Template templateFxIntroHonnin;
    // The entrance pictures and line of each member seat, by position; loaded from Init.
    std::array<std::shared_ptr<HonninData>, 4> honninData;

    void Init();
    // On a rejoin it finishes at once.
    void Show(std::function<void()> onFinish);
    bool isBusy() const { return isBusy_; }
    // Every member seat's entrance has loaded.
    bool isReady() const;
    // Gives every entrance's bundle back.
    void UnloadResource();
    // The entrance now showing, or null.
    FxIntroHonnin* entrance() const;

protected:
    void OnDestroyed() override;

private:
    platform::Routine TaskShow();
    void EndEntrance();

    std::function<void()> onFinish_;
    platform::Ref<FxIntroHonnin> entrance_;
    bool isBusy_ = false;
    float maxSp_ = 0;
};

}  // namespace morvane::babanuki
