#pragma once

#include <functional>

#include "core/ScreenId.h"

namespace platform {
class SceneObject;
}

namespace morvane {

struct AdItemData;

// What the shared bars and the banner carousel need of the out-game screen switcher of the "menu"
// scene, which sits above them and implements this while it runs (TitleScene::Instance registers
// itself). Screen ids are ScreenId's, which the switcher and GameData share.
class OutgameScreens : public ScreenId {
public:
    // The pages of the heart-recovery popup.
    enum HEART_RECOVER : int { HEART_FULL = 0, HEART_CONFIRM = 1, NO_HEART = 2 };

    virtual ~OutgameScreens() = default;

    // The switcher of the running scene, or null.
    static OutgameScreens* Current() { return current_; }
    static void SetCurrent(OutgameScreens* screens) { current_ = screens; }

    virtual int CurrentScreen() const = 0;
    virtual void ShowHome() = 0;
    virtual void ShowGacha() = 0;
    virtual void ShowCollection() = 0;
    virtual void ShowShop() = 0;
    virtual void ShowExchange(int exchangeType) = 0;
    // Performs a banner's action by its type.
    virtual void OpenAdBunner(const AdItemData& banner) = 0;
    // Opens the heart-recovery popup on the base layer at a page; onAnswer (may be empty) gets yes or
    // no once. False when the popup cannot be made.
    virtual bool ShowHeartRecovery(int page, std::function<void(bool yes)> onAnswer) = 0;
    // Shows the favourite member's latest idol message in the header's message area.
    virtual void ShowMessageInfo(platform::SceneObject& messageInfo) = 0;
    // Opens the idol message board.
    virtual void ShowMessage() = 0;

private:
    inline static OutgameScreens* current_ = nullptr;
};

}  // namespace morvane
