#pragma once

#include <functional>

#include "core/ClientBase.h"
#include "platform/runtime/SceneObject.h"
#include "platform/runtime/Template.h"

namespace morvane {

class GameData;
class MenuPopup;
class userData;

// The home screen of the "menu" scene: the favourite card, the badges of presents, missions and
// friends, the buttons of the running events, the banners and the advert heart button. While shown it
// raises the pending start-up notices one at a time in a fixed order behind the popup manager's latch,
// and its game-start buttons lead through the rules tutorial, mode select, the heart check and the bet
// popup to the start of a match.
class Home : public platform::SceneObject {
public:
    // The advert heart button's modes.
    enum AdsMode : int { ADS_ENABLE = 0, ADS_DISABLE = 1, ADS_WAIT = 2 };
    struct HomeEvent {
        platform::SceneObject* btn = nullptr;
        platform::SceneObject* newIcon = nullptr;
    };

    static constexpr float kBusyDelay = 1.0f;
    static constexpr int kFullHearts = 5;

    using SceneObject::SceneObject;
    // The home screen as the "menu" scene holds it, with the templates of its popups.
    static Home* Build(platform::SceneObject& parent);

    // Scene data.
    platform::SceneObject* imgNewPresentIcon = nullptr;
    platform::SceneObject* imgNewMissionIcon = nullptr;
    platform::SceneObject* imgNewFriendIcon = nullptr;
    HomeEvent eventGrandPrix;
    HomeEvent eventHighAndLow;
    HomeEvent eventBingo;
    HomeEvent eventJigsaw;
    HomeEvent eventRoulette;
    platform::SceneObject* btn_adv = nullptr;
    platform::Template tutorial;
    platform::Template modeSelectMahjong;
    platform::Template modeSelectBabanuki;
    platform::Template itemSelectMahjong;
    platform::Template itemSelectBabanuki;
    platform::Template itemSelectGBTMahjong;
    platform::Template itemSelectGBTBabanuki;
    platform::Template useHeartItemConfirm;

    // The advert button as UpdateAds set it, with the countdown of the WAIT mode.
    AdsMode adsMode = ADS_DISABLE;
    int adsWaitSeconds = 0;

    void Show(bool active);
    // now and lastDate are monotonic seconds; the countdown subtracts the whole seconds between them.
    void UpdateAds(double now, double lastDate);
    void ResetBanner() {}
    // 1 mahjong, 2 Old Maid.
    void OnGameStart(int gameType);

    void OnMenu();
    void OnNotice();
    void OnEvent();
    void OnPresentBox();
    void OnProfile();
    void OnRanking();
    void OnMission();
    void OnFriend();
    void OnGrandPrix();
    void OnHighAndLow();
    void OnBingo();
    void OnRoulette();
    void OnJigsaw();

    // The start-up notice step: raises at most one pending notice while the latch is free.
    void DispDialog();

protected:
    void OnFrame() override;

private:
    void UpdateBadges();
    void UpdateEventButtons();
    void UpdateInviteFriend();
    // Reschedules the four reminders from the last reply's remaining seconds.
    void UpdateNotification();
    void SelectGameMode(int gameType);
    void StartGame(int useHeart, int heartBetCnt, int gameType);
    void SelectItem(int useHeart, int heartBetCnt, int gameType);
    void OpenBasicEvent(int eventType);
    // Sends a request with the busy overlay; a failure shows the standard error dialog.
    void Request(const std::function<bool(ClientBase::OnResultDelegate)>& send,
                 std::function<void(const std::shared_ptr<Protocol>&)> onSuccess);
};

}  // namespace morvane
