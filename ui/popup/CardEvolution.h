#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/runtime/Template.h"
#include "ui/popup/AbstractPopup.h"

namespace morvane {

class Common_Card;

// The moment of the presentation at which the card turns over: its sound, and the after card shown in
// place of the before card.
class CardEvolutionAnimation : public platform::SceneObject {
public:
    static constexpr const char* seFreeze = "SFX_34";
    // Seconds from the start of the presentation to the turn.
    static constexpr float kTurnTime = 1.5f;

    using SceneObject::SceneObject;

    platform::SceneObject* before = nullptr;
    platform::SceneObject* after = nullptr;
    float time = 0;

    void PlayEvolutionSE();

protected:
    void OnShown() override;
    void OnFrame() override;

private:
    bool turned_ = false;
};

// The evolution of a card into its "+" form: the card before and after, a presentation with sound and,
// 3 s in, a line of the card's member and a vibration. It starts once both pictures are shown; OK
// answers the opener, which destroys the popup. The opener creates it under the popup manager's object.
class CardEvolution : public AbstractPopup {
public:
    enum PHASE : int { HALT = 0, WAIT_CARD_READY = 1, PLAY = 2, FINISH = 3 };
    static constexpr int voiceId = 160;
    static constexpr float kVoiceTime = 3.0f;

    using AbstractPopup::AbstractPopup;

    // Scene data.
    std::string seName = "SFX_26";
    Common_Card* card_before = nullptr;
    Common_Card* card_after = nullptr;
    platform::SceneObject* content = nullptr;

    bool ready_card_before = false;
    bool ready_card_after = false;
    std::function<void()> onFinish;
    bool finished = false;
    bool changed = false;
    float timer = 0;
    std::shared_ptr<platform::AudioClip> voice;
    std::string assetBundleName;
    PHASE phase = HALT;

    void Show(int befCardId, int aftCradId, std::function<void()> finish);
    void OnOK();

    static platform::Template Layout();

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
    // A popup destroyed before its OK still gives the voice bundle back.
    void OnDestroyed() override;
};

}  // namespace morvane
