#pragma once

#include <array>
#include <functional>
#include <string>

#include "platform/runtime/Math.h"
#include "platform/runtime/Template.h"
#include "ui/popup/AbstractPopup.h"

namespace platform {
class Button;
class Image;
class Text;
}  // namespace platform

namespace morvane {

// The popup shown while the match server looks for opponents: how many players have entered out of how
// many are needed, a turning spinner, and a cancel button until matching can no longer be cancelled.
// Opened, updated and closed by the online match client.
class MatchingView : public AbstractPopup {
public:
    using OnCancel = std::function<void()>;
    using AbstractPopup::AbstractPopup;

    static constexpr const char* seMaching = "SFX_23";
    static constexpr const char* seMachingComplete = "SFX_24";
    static constexpr int voiceId = 157;
    // The standard view, built in code.
    static platform::Template Standard();

    // Scene data.
    platform::Image* image_indicator = nullptr;
    platform::Text* text_entry_num = nullptr;
    platform::Button* btn_cancel = nullptr;
    std::string color_bunsi = "FFE000";
    std::string color_bunbo = "FFFFFF";
    bool rotationByScript = true;
    // Degrees per second, clockwise.
    float rotationSpeed = 40;
    // The cancel button's place: mahjong without and with golden bet time, Old Maid without and with.
    std::array<platform::Vec3, 4> vecCancel{};

    float timer = 0;
    bool isFinish = false;
    OnCancel onCancel;
    int entry_cur = 0;
    int entry_max = 0;
    bool enableCancel = false;
    int voice_cnt = 0;

    void Show(int gameType, OnCancel cancel);
    void Initialize(int gameType);
    void SetEntry(int cur, int max);
    // The table is full: cancelling ends.
    void MachingComplete();
    void OnBtnCancel();
    void Close() override;
    // "<color=#bunsi>cur</color><color=#bunbo> / max</color>", empty without a maximum.
    std::string EntryText() const;

protected:
    void OnFrame() override;
    void OnDestroyed() override;

private:
    void Refresh();
    void StopWaitingSound();
};

}  // namespace morvane
