/*
 * Runs one rewarded-video request at a time across two ad networks. ShowRewardedAd resets the
 * request state, reads the player's network order and either shows the loaded AdNetA ad or sets
 * forcePlayAdVideo, which makes OnFrame wait for AdNetB. Network callbacks write adsResult, or
 * move adsState on to the second network when the first fails. OnFrame then hands the result to
 * the caller and clears the state. While adsState is none nothing is delivered, which is how a
 * cancel silences late results.
 */
#include "ui/services/AdsManager.h"

#include "core/ConstDefine.h"
#include "core/GameData.h"
#include "platform/net/Reachability.h"
#include "platform/runtime/Runtime.h"
#include "ui/audio/AudioManager.h"
#include "ui/widgets/Indicator.h"

namespace morvane {
namespace {

// Forwards AdNetB's reports to the service while it exists.
class Forwarder : public platform::AdNetBListener {
public:
    explicit Forwarder(platform::Ref<AdsManager> owner) : owner_(std::move(owner)) {}
    void OnInitializationComplete() override {
        if (auto* o = owner_.Get()) o->OnInitializationComplete();
    }
    void OnInitializationFailed(const std::string& m) override {
        if (auto* o = owner_.Get()) o->OnInitializationFailed(m);
    }
    void OnAdNetBAdLoaded(const std::string& p) override {
        if (auto* o = owner_.Get()) o->OnAdNetBAdLoaded(p);
    }
    void OnAdNetBFailedToLoad(const std::string& p, const std::string& m) override {
        if (auto* o = owner_.Get()) o->OnAdNetBFailedToLoad(p, m);
    }
    void OnAdNetBShowStart(const std::string& p) override {
        if (auto* o = owner_.Get()) o->OnAdNetBShowStart(p);
    }
    void OnAdNetBShowClick(const std::string& p) override {
        if (auto* o = owner_.Get()) o->OnAdNetBShowClick(p);
    }
    void OnAdNetBShowComplete(const std::string& p, int state) override {
        if (auto* o = owner_.Get()) o->OnAdNetBShowComplete(p, state);
    }
    void OnAdNetBShowFailure(const std::string& p, const std::string& m) override {
        if (auto* o = owner_.Get()) o->OnAdNetBShowFailure(p, m);
    }

private:
    // Looked up again at each report, so one that arrives after the service is gone is dropped.
    platform::Ref<AdsManager> owner_;
};

// Does nothing when no overlay exists, so callers need not check.
void CancelButtonUsable(bool usable) {
    if (Indicator* overlay = Indicator::Instance()) overlay->CancelButtonInteractable(usable);
}

void HideOverlay() {
    if (Indicator* overlay = Indicator::Instance()) overlay->Hide();
}

}  // namespace

void AdsManager::OnCreate() {
    MakePersistent();
    // Made before the first frame, because the AdNetB setup there passes it on. The member keeps
    // it alive, since the network holds it only weakly.
    listener_ = std::make_shared<Forwarder>(RefAs<AdsManager>());
}

void AdsManager::OnFirstFrame() {
    InitState();
    if (initialized) return;
    initialized = true;
    InitializeAdNetA();
    InitializeAdNetB();
}

void AdsManager::InitState() {
    adsType = adstype_none;
    adsState = adsstate_none;
    adsResult = AdsResult::None;
}

// Asks for the first ad without waiting for the network to report that it is ready, so one can be
// loaded before the player wants it.
void AdsManager::InitializeAdNetA() {
    isFinished = false;
    stateAdNetA = state_adneta_none;
    platform::AdNetA& net = platform::AdNetworks::A();
    net.SetAppPauseOnBackground(true);
    net.Initialize(nullptr);
    RequestRewardBasedVideo();
}

void AdsManager::RequestRewardBasedVideo() {
    if (!platform::Reachability::IsReachable()) {
        stateAdNetA = state_adneta_failed;
        return;
    }
    stateAdNetA = state_adneta_loading;
    platform::AdNetworks::A().LoadRewardedAd(
        ConstDefine::ADNETA_UNITID(),
        platform::Guard(RefAs<AdsManager>(),
                        [](AdsManager& self, std::shared_ptr<platform::RewardedAd> ad,
                           const std::string& error) { self.OnAdNetALoaded(std::move(ad), error); }));
}

void AdsManager::OnAdNetALoaded(std::shared_ptr<platform::RewardedAd> ad, const std::string& error) {
    // An error goes to FailedAdNetA whether or not a request is running. With none running adsType
    // is none, so only stateAdNetA changes and no result is recorded.
    if (!error.empty()) {
        FailedAdNetA();
        return;
    }
    if (!ad) {
        stateAdNetA = state_adneta_failed;
        if (isShowing) FailedAdNetA();
        return;
    }
    // An ad that arrives after the player cancelled is kept for the next request (dropping it would
    // leave only the used one, and the next request would fail).
    if (isCancel) HideOverlay();
    rewardedAd = std::move(ad);
    // The handlers belong to the ad object and not to the network, so each newly loaded ad needs
    // them before it can be shown.
    RegisterEventHandlers(*rewardedAd);
}

void AdsManager::RegisterEventHandlers(platform::RewardedAd& ad) {
    const platform::Ref<AdsManager> self = RefAs<AdsManager>();
    ad.onAdPaid = platform::Guard(self, [](AdsManager& s) {
        s.adsResult = AdsResult::Finished;
        s.isFinished = true;
        s.stateAdNetA = state_adneta_finish;
    });
    ad.onAdImpressionRecorded = nullptr;
    ad.onAdClicked = nullptr;
    // Once the video covers the screen the request can no longer be cancelled, and the wait for
    // AdNetB must not start a second video over it.
    ad.onAdFullScreenContentOpened = platform::Guard(self, [](AdsManager& s) {
        CancelButtonUsable(false);
        s.forcePlayAdVideo = false;
    });
    // Closing counts as finished, paid or not.
    ad.onAdFullScreenContentClosed = platform::Guard(self, [](AdsManager& s) {
        s.adsResult = AdsResult::Finished;
        s.stateAdNetA = state_adneta_finish;
        s.isFinished = false;
        // A shown ad is used up, so the next one is loaded right away. The network may answer
        // inside this call, which replaces rewardedAd while the old ad's handler is still running.
        s.RequestRewardBasedVideo();
    });
    ad.onAdFullScreenContentFailed =
        platform::Guard(self, [](AdsManager& s, const std::string&) { s.FailedAdNetA(); });
}

// Decides what an AdNetA failure means from the network order. If AdNetA was the only or the last
// choice, the request fails. If AdNetB comes second, adsState moves on and OnFrame starts waiting
// for it, with the whole of timeOut still left.
void AdsManager::FailedAdNetA() {
    switch (adsType) {
        case adstype_adneta_only:
        case adstype_adnetb_adneta:
            adsResult = AdsResult::Failed;
            break;
        case adstype_adneta_adnetb:
            adsState = adsstate_adnetb;
            forcePlayAdVideo = true;
            break;
        default:
            break;
    }
    stateAdNetA = state_adneta_none;
}

void AdsManager::InitializeAdNetB() {
    platform::AdNetB& net = platform::AdNetworks::B();
    // An already initialized network is left alone. Otherwise the first load starts from
    // OnInitializationComplete.
    if (!net.IsInitialized()) net.Initialize(ConstDefine::ADNETB_GAMEID(), false, listener_);
}

void AdsManager::OnInitializationComplete() {
    platform::AdNetworks::B().SetMetaData("privacy", "mode", "none");
    AdLoad();
}

void AdsManager::AdLoad() {
    // Cleared before the call, because a network may report the load from inside Load; clearing it
    // afterwards would wipe out that report.
    isLoaded = false;
    platform::AdNetworks::B().Load(adsPlacement, listener_);
}

// Turns the server's adType into an order and its starting network. For example, 3 gives
// adstype_adneta_adnetb and starts at adsstate_adneta, while 4 gives the reverse order and starts
// at adsstate_adnetb. Without a user, or with another number, both stay none as InitState left
// them.
void AdsManager::SetAdsType() {
    const userData* user = GameData::Instance()._userData.get();
    if (!user) return;
    switch (user->adType) {
        case 1:
            adsType = adstype_adneta_only, adsState = adsstate_adneta;
            break;
        case 2:
            adsType = adstype_adnetb_only, adsState = adsstate_adnetb;
            break;
        case 3:
            adsType = adstype_adneta_adnetb, adsState = adsstate_adneta;
            break;
        case 4:
            adsType = adstype_adnetb_adneta, adsState = adsstate_adnetb;
            break;
        default:
            break;
    }
}

void AdsManager::ShowRewardedAd(float seconds, ResultAds callback) {
    if (isShowing) return;
    forcePlayAdVideo = false;
    isShowing = true;
    // The video has the sound to itself; the caller restarts its music afterwards.
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->StopSE();
        audio->StopBGM();
    }
    errMsg.clear();
    // InitState clears adsType, so it must come before SetAdsType. It also drops a result that
    // arrived after an earlier request was cancelled, which OnFrame would otherwise deliver as the
    // outcome of this one.
    InitState();
    SetAdsType();
    resultAds = std::move(callback);
    timeOut = seconds;
    isCancel = false;
    if (Indicator* overlay = Indicator::Instance()) {
        overlay->ShowWithCancel(0, platform::Guard(RefAs<AdsManager>(), [](AdsManager& s) {
                                    // With adsState none OnFrame delivers nothing, so the
                                    // cancelled caller hears no result. Clearing isShowing lets
                                    // the next request start at once.
                                    s.adsState = adsstate_none;
                                    s.forcePlayAdVideo = false;
                                    s.isShowing = false;
                                    s.isCancel = true;
                                    s.RequestRewardBasedVideo();
                                }));
    }
    switch (adsType) {
        case adstype_adnetb_only:
        case adstype_adnetb_adneta:
            // AdNetB is not shown from here. OnFrame shows it as soon as it is ready, or gives up
            // when timeOut runs out.
            forcePlayAdVideo = true;
            break;
        case adstype_adneta_only:
        case adstype_adneta_adnetb:
            ShowRewarded_AdNetA();
            break;
        default:
            break;  // no order: the overlay stays until the player cancels
    }
}

void AdsManager::ShowRewarded_Quick(const std::string& message, MenuPopup::OnOkDelegate onOk) {
    // The overlay covers the screen, so it has to go before the dialog can be used.
    HideOverlay();
    if (MenuPopup* popups = MenuPopup::Instance()) popups->ShowDialogOK("", message, std::move(onOk), false);
}

void AdsManager::DestroyAd() {
    if (rewardedAd) rewardedAd->Destroy();
    rewardedAd.reset();
}

void AdsManager::ShowRewarded_AdNetA() {
    // Callers must set adsState to AdNetA first, or nothing happens. This also keeps a cancelled
    // request from showing a video.
    if (adsState != adsstate_adneta) return;
    isFinished = false;
    if (IsReady_AdNetA()) {
        stateAdNetA = state_adneta_loaded;
        ShowAdNetA();
    } else {
        FailedAdNetA();
    }
}

void AdsManager::ShowAdNetA() {
    CancelButtonUsable(false);
    forcePlayAdVideo = false;
    // Needs a loaded ad, which ShowRewarded_AdNetA has checked. The function passed here runs when
    // the reward is earned and only updates the state; the request's result comes from the
    // handlers set in RegisterEventHandlers.
    rewardedAd->Show(platform::Guard(RefAs<AdsManager>(), [](AdsManager& s) {
        s.forcePlayAdVideo = false;
        s.stateAdNetA = state_adneta_showing;
    }));
}

void AdsManager::ShowRewarded_AdNetB() {
    if (!isCancel && adsState == adsstate_adnetb) platform::AdNetworks::B().Show(adsPlacement, listener_);
    HideOverlay();
}

// Records the outcome for OnFrame to deliver, then loads the next video, since the one just shown
// is used up.
void AdsManager::OnAdNetBShowComplete(const std::string&, int completionState) {
    switch (completionState) {
        case SKIPPED:
            adsResult = AdsResult::Skipped;
            break;
        case COMPLETED:
            adsResult = AdsResult::Finished;
            break;
        case UNKNOWN:
            adsResult = AdsResult::Failed;
            break;
        default:
            break;
    }
    AdLoad();
}

void AdsManager::OnAdNetBShowFailure(const std::string&, const std::string&) {
    adsResult = AdsResult::Failed;
    AdLoad();
}

// Drives the wait for AdNetB, then delivers whatever result is there, so a failure recorded in the
// upper part reaches the caller in the same frame.
void AdsManager::OnFrame() {
    if (forcePlayAdVideo) {
        if (adsState != adsstate_adnetb) {
            CancelButtonUsable(false);
            forcePlayAdVideo = false;
            adsResult = AdsResult::Failed;
        } else if (IsReady_AdNetB()) {
            CancelButtonUsable(false);
            forcePlayAdVideo = false;
            ShowRewarded_AdNetB();
        } else {
            // Only frames spent waiting for AdNetB use up the time. With timeOut 3 and frames of
            // 0.5 seconds, the sixth waiting frame reaches 0 and ends the wait.
            timeOut -= GetRuntime()->DeltaTime();
            if (timeOut <= 0) {
                forcePlayAdVideo = false;
                timeOut = 0;
                if (adsType == adstype_adnetb_only || adsType == adstype_adneta_adnetb) {
                    adsResult = AdsResult::Failed;
                } else if (adsType == adstype_adnetb_adneta) {
                    // AdNetB was the first choice, so AdNetA gets its turn. adsState must change
                    // before the call, which checks it. If AdNetA has no ad either, FailedAdNetA
                    // records Failed and the block below delivers it in this frame.
                    adsState = adsstate_adneta;
                    ShowRewarded_AdNetA();
                }
            }
        }
    }
    // The one place a result is delivered.
    if (adsResult != AdsResult::None && adsState != adsstate_none) {
        HideOverlay();
        // The callback runs before the state is cleared, so isShowing is still true and a
        // ShowRewardedAd call made from inside it is ignored.
        const ResultAds callback = resultAds;
        const AdsResult result = adsResult;
        if (callback) callback(result);
        InitState();
        isShowing = false;
    }
}

}  // namespace morvane
