#pragma once

#include <functional>

#include "core/ClientBase.h"
#include "platform/runtime/SceneObject.h"
#include "platform/runtime/Template.h"

namespace morvane {

class AdArea;
class Common_Card;
class GameData;
class MenuPopup;
class MstIdolCard;
class btn_adv;
class userData;

// The home screen of the "menu" scene: the favourite card, the badges of presents, missions and
// friends, the buttons of the running events, the banners and the advert heart button. While shown it
// raises the pending start-up notices one at a time in a fixed order behind the popup manager's latch,
// and its game-start buttons lead through the rules tutorial, mode select, the heart check and the bet
// popup to the start of a match.
class Home : public platform::SceneObject {
public:
    enum TapActionType : int { Tap_None = -1, Tap_ShakePosition = 0, Tap_PunchScale = 1, Tap_ScaleFrom = 2 };
    // The member tap's animation, made anew whenever the screen is shown.
    struct TapAction {
        bool isAction = false;
        TapActionType type = Tap_None;
    };
    struct TweenPunchScale {
        float x = 0, y = 0, delay = 0, time = 0;
    };
    struct TweenShakePosition {
        float x = 0, y = 0, time = 0;
    };
    struct HomeEvent {
        platform::SceneObject* btn = nullptr;
        platform::SceneObject* newIcon = nullptr;
    };

    static constexpr float kBusyDelay = 1.0f;
    static constexpr int kFullHearts = 5;
    // The member voice lines of a tap on the card: kTapVoice and the five after it.
    static constexpr int kTapVoice = 178;
    static constexpr int kTapVoices = 6;
    static constexpr float kAdTimeOut = 5.0f;
    // playVideo types: a watched advert, and the quick recovery after a failed one.
    static constexpr int kVideoWatched = 20;
    static constexpr int kVideoQuick = 10;
    static constexpr const char* quickMsg =
        "クイックハート回復！\nハートを2回復しました。\n\n<size=20>※ハートは５以上増えません。</size>";
    static constexpr const char* kNoNetworkMsg = "ネットワークが利用できません。";

    using SceneObject::SceneObject;
    // The home screen as the "menu" scene holds it, with the templates of its popups.
    static Home* Build(platform::SceneObject& parent);

    // Scene data.
    Common_Card* common_card = nullptr;
    platform::SceneObject* imgNewPresentIcon = nullptr;
    platform::SceneObject* imgNewMissionIcon = nullptr;
    platform::SceneObject* imgNewFriendIcon = nullptr;
    HomeEvent eventGrandPrix;
    HomeEvent eventHighAndLow;
    HomeEvent eventBingo;
    HomeEvent eventJigsaw;
    HomeEvent eventRoulette;
    morvane::btn_adv* btn_adv = nullptr;
    AdArea* adArea = nullptr;
    TweenPunchScale punchScale;
    TweenShakePosition shakePosition;
    platform::Template tutorial;
    platform::Template modeSelectMahjong;
    platform::Template modeSelectBabanuki;
    platform::Template itemSelectMahjong;
    platform::Template itemSelectBabanuki;
    platform::Template itemSelectGBTMahjong;
    platform::Template itemSelectGBTBabanuki;
    platform::Template useHeartItemConfirm;

    // The card bound to the picture: -1 none yet, 0 the placeholder.
    int homeCardId = -1;
    TapAction tapAction;

    void Show(bool active);
    // now and lastDate are monotonic seconds; the countdown subtracts the whole seconds between them.
    void UpdateAds(double now, double lastDate);
    // The banners are built anew the next time the screen shows.
    void ResetBanner();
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
    // The advert heart button: a rewarded video, or the quick recovery when none could be shown.
    void OnWatchMovie();
    // The tap on the favourite card: a member voice line and a short animation.
    void OnTapMember();

    // The start-up notice step: raises at most one pending notice while the latch is free.
    void DispDialog();

protected:
    void OnFrame() override;

private:
    void UpdateBadges();
    // Binds the card picture to the home card (else the favourite card), or the placeholder while
    // downloads are off.
    void LoadMemberImage();
    void OnWatchedVideo(int type);
    void OnCompletedTapAction();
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
