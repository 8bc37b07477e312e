#pragma once

#include <functional>
#include <vector>

#include "match/ingame/CyalumeInfo.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/SceneObject.h"
#include "platform/runtime/Template.h"

namespace morvane {

class CyalumeSelectItem;
class ShutampSelectItem;

// The in-match panel of both games through which the local player sends stamps and uses glow sticks: a
// row of stamp buttons and a row of glow-stick buttons, swapped by the mode button. The panel sends
// nothing itself; it reports the player's choices to the match scene's three callbacks.
class ShutampSelect : public platform::SceneObject {
public:
    enum class Mode { SHUTAMP = 0, CYALUME = 1 };
    using OnSelectShutamp = std::function<void(int shutampId)>;
    using OnSwitchCyalume = std::function<void(int index, bool on)>;
    using OnShakeCyalume = std::function<void()>;
    using SceneObject::SceneObject;

    // At most one stamp per this many seconds.
    static constexpr float kStampInterval = 0.3f;
    // The standard panel: five stamp and five glow-stick buttons, the mode button and the help bubbles.
    static platform::Template Standard();

    std::vector<ShutampSelectItem*> ShutampSelectItems;
    std::vector<CyalumeSelectItem*> CyalumeSelectItems;
    platform::SceneObject* helpSyalume1 = nullptr;
    platform::SceneObject* helpSyalume2 = nullptr;
    float disableTimer = 0;
    Mode mode = Mode::SHUTAMP;
    bool isBusy = false;
    bool bFreeUseCyarume = false;
    OnSelectShutamp onSelectShutamp;
    OnSwitchCyalume onSwitchCyalume;
    OnShakeCyalume onShakeCyalume;

    void Init(const std::vector<int>& shutampDeck, const std::vector<CyalumeInfo>& cyalumeDeck,
              OnSelectShutamp onSelect, OnSwitchCyalume onSwitch, OnShakeCyalume onShake,
              bool freeUseCyarume);
    void OnButtonMode();
    void OnUpdateInfo(const std::vector<CyalumeInfo>& cyalumeDeck);
    void EnableItems(bool b);

protected:
    void OnFrame() override;

private:
    void OnActionTapShutamp(int shutampId);
    void OnActionSwitchCyalume(int index, int cyalumeId, bool on);
    void OnActionShakeCyalume(int index, int cyalumeId);
    platform::Routine ChangeToCyalume();
    platform::Routine ChangeToShutamp();
};

}  // namespace morvane
