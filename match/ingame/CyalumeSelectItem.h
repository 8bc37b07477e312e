#pragma once

#include <functional>

#include "match/ingame/CyalumeInfo.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/SceneObject.h"

namespace platform {
class Animator;
class Image;
class Text;
}  // namespace platform

namespace morvane {

class TouchInput;

// One glow-stick button: a long press (0.3 s) switches the stick on or off, a tap on a lit stick waves it.
// The stick and its lit picture are the packaged pictures of its id (without them, bars in its colour);
// the main animator lights the stick up or lets it fade, and its flag "Active" keeps a re-shown lit stick
// lit. The press and the state show in the glow behind the stick (dark).
class CyalumeSelectItem : public platform::SceneObject {
public:
    using OnSwitch = std::function<void(int index, int cyalumeId, bool on)>;
    using OnShake = std::function<void(int index, int cyalumeId)>;
    using SceneObject::SceneObject;

    static constexpr platform::Vec3 scale_normal{1, 1, 1};
    static constexpr platform::Vec3 scale_tap{1.2f, 1.2f, 1.2f};
    static constexpr float longTapTime = 0.3f;
    // The main animator's states of a switch, and its flags.
    static constexpr const char* kStateOn = "fx_cyalume_on";
    static constexpr const char* kStateOff = "fx_cyalume_off";
    static constexpr const char* kFlagUsed = "Used";
    static constexpr const char* kFlagActive = "Active";

    platform::Animator* mainAnimator = nullptr;

    platform::Image* cyalume_bg = nullptr;
    platform::Image* cyalume = nullptr;
    platform::Image* cyalume_ef = nullptr;
    platform::Image* dark = nullptr;
    platform::Text* text_count = nullptr;
    TouchInput* touchInput = nullptr;

    int index = 0;
    int cyalumeId = 0;
    int cyalumeCnt = 0;
    bool tap = false;
    float tapTime = 0;
    bool free = false;
    bool used = false;
    bool active = false;
    bool forceUpdateObject = false;
    float lerp = 0;
    OnSwitch onSwitchCyalume;
    OnShake onShakeCyalume;

    void Init(int index, const CyalumeInfo& info, OnSwitch onSwitch, OnShake onShake, bool freeUse);
    // "使用中" once used, "Free" in single play, else the count.
    void UpdateCount(int count);
    void SetActive(bool b);
    void In();
    void Out();
    // The touch surface's reports.
    void OnTapStart();
    void OnTap();

protected:
    void OnFrame() override;
    void OnLateFrame() override;

private:
    void Toggle();
    void UpdateLook();
    void SetAnimatorFlags();
};

}  // namespace morvane
