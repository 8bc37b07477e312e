#pragma once

#include <string>

#include "platform/runtime/Ref.h"
#include "platform/runtime/SceneObject.h"
#include "ui/widgets/AdItemData.h"
#include "ui/widgets/OutgameScreens.h"

namespace morvane {

class Title;
class Home;
class GachaSelect;
class Collection;
class Shop;
class Exchange;
class Common_header;
class Common_footer;

// The spine of the "menu" scene: it holds the six full-screen out-game views and keeps exactly one of
// them visible, drives the shared header and footer, performs the banner actions, refills the header
// when the player record changes and sends a keep-alive when the program returns to the foreground.
// Its first frame decides whether the title or the screen named by GameData::selectScene opens.
// The screen ids (SCENE, TITLE, HOME and the rest) are ScreenId's, which GameData shares.
class TitleScene : public platform::SceneObject, public OutgameScreens {
public:
    // How one screen shows the shared bars; the footer's tabs are 0 home, 1 collection, 2 gacha,
    // 3 shop, 4 exchange.
    struct Bars {
        bool headerActive = false;
        bool headerIsHome = false;
        bool footerActive = false;
        int footerTab = 0;
        bool footerIsHome = false;
        bool operator==(const Bars&) const = default;
    };
    static Bars BarsOf(SCENE scene);

    using SceneObject::SceneObject;

    // The switcher of the running "menu" scene, or null.
    static TitleScene* Instance() { return instance_.Get(); }

    // Scene data: the six screens and the shared bars (the bars may be absent).
    Title* title = nullptr;
    Home* home = nullptr;
    GachaSelect* gacha = nullptr;
    Collection* collection = nullptr;
    Shop* shop = nullptr;
    Exchange* exchange = nullptr;
    Common_header* header = nullptr;
    Common_footer* footer = nullptr;

    bool isInited = false;
    // Monotonic seconds when the header was last filled from the player record; the remaining-time
    // fields of userData count from then.
    double lastDate = 0;
    SCENE scene = TITLE;
    // The bars as last shown.
    Bars bars;

    // Always runs: resets the title, closes every popup, hides the other screens and the bars; with
    // autoLogin the login road starts at once.
    void ShowTitle(bool autoLogin);
    // Each does nothing while its screen is shown.
    void ShowHome() override;
    void ShowGacha() override;
    void ShowCollection() override;
    void ShowShop() override;
    // Exchange type 0 takes the one waiting in GameData::selectExchangeType, which is then reset.
    void ShowExchange(int exchangeType) override;
    void OpenAdBunner(const AdItemData& banner) override;
    // Footer taps are ignored while set.
    void UpdateFooterClick(bool isClicked);

    int CurrentScreen() const override { return scene; }
    // The heart-item confirmation of the home screen on the base layer.
    bool ShowHeartRecovery(int page, std::function<void(bool yes)> onAnswer) override;
    // Fills and shows the message panel in the header's message area (made there on first use).
    void ShowMessageInfo(platform::SceneObject& messageInfo) override;
    // The member account's message composer.
    void ShowMessage() override;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnAppPause(bool paused) override;
    void OnDestroyed() override;

private:
    // Switches to a screen other than the title: the mask closes at once and opens animated, the
    // screens are told in their fixed order, and the bars take the screen's mode.
    void Switch(SCENE target, int exchangeType);
    void ApplyBars(const Bars& mode);

    inline static platform::Ref<TitleScene> instance_;
};

}  // namespace morvane
