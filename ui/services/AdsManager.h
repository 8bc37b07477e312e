#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/runtime/SingleInstance.h"
#include "platform/services/AdNetworks.h"
#include "ui/popup/MenuPopup.h"

namespace morvane {

// The rewarded-video service of the process (it survives scene loads). It keeps one AdNetA ad loaded
// ahead and shows one video per request in the network order the server gives the player
// (userData::adType), falling back to the other network when the first has nothing to show. While a
// request runs the busy overlay covers the screen with a cancel button. The networks only record
// their outcome; the frame step delivers it, so each request reports at most once, and a cancelled
// request not at all. Main thread only (the networks report on the main thread).
class AdsManager : public platform::SingleInstance<AdsManager>, public platform::AdNetBListener {
public:
    enum AdsType : int {
        adstype_none = 0,
        adstype_adneta_only = 1,
        adstype_adnetb_only = 2,
        adstype_adneta_adnetb = 3,
        adstype_adnetb_adneta = 4,
    };
    enum AdsState : int { adsstate_none = 0, adsstate_adneta = 1, adsstate_adnetb = 2 };
    enum class AdsResult : int { None = -1, Finished = 0, Skipped = 1, Failed = 2 };
    enum StateAdNetA : int {
        state_adneta_none = 0,
        state_adneta_loading = 1,
        state_adneta_loaded = 2,
        state_adneta_showing = 3,
        state_adneta_stop = 4,
        state_adneta_finish = 5,
        state_adneta_failed = 6,
    };
    using ResultAds = std::function<void(AdsResult result)>;

    using SingleInstance::SingleInstance;

    std::shared_ptr<platform::RewardedAd> rewardedAd;
    bool isFinished = false;
    StateAdNetA stateAdNetA = state_adneta_none;
    AdsType adsType = adstype_none;
    AdsState adsState = adsstate_none;
    AdsResult adsResult = AdsResult::None;
    ResultAds resultAds;
    // Waiting for AdNetB to become ready, for at most timeOut more seconds.
    bool forcePlayAdVideo = false;
    float timeOut = 0;
    bool isShowing = false;
    bool isCancel = false;
    bool initialized = false;
    std::string errMsg;
    const std::string adsPlacement = "rewardedVideo";
    bool isLoaded = false;

    // Requests one video; ignored while one is running.
    void ShowRewardedAd(float timeOut, ResultAds callback);
    // Ends the request's overlay with a message instead of a video.
    void ShowRewarded_Quick(const std::string& message, MenuPopup::OnOkDelegate onOk);
    bool IsReady() const { return adsState == adsstate_adnetb && IsReady_AdNetB(); }
    void InitState();
    std::string GetPlacementState() const { return {}; }
    void DestroyAd();

    void InitializeAdNetA();
    void RequestRewardBasedVideo();
    void RegisterEventHandlers(platform::RewardedAd& ad);
    bool IsReady_AdNetA() const { return rewardedAd && rewardedAd->CanShowAd(); }
    void ShowRewarded_AdNetA();
    void FailedAdNetA();
    void ShowAdNetA();
    void InitializeAdNetB();
    void AdLoad();
    bool IsReady_AdNetB() const { return platform::AdNetworks::B().IsInitialized() && isLoaded; }
    void ShowRewarded_AdNetB();
    void SetAdsType();

    void OnInitializationComplete() override;
    void OnInitializationFailed(const std::string&) override {}
    void OnAdNetBAdLoaded(const std::string&) override { isLoaded = true; }
    void OnAdNetBFailedToLoad(const std::string&, const std::string&) override {}
    void OnAdNetBShowStart(const std::string&) override {}
    void OnAdNetBShowClick(const std::string&) override {}
    void OnAdNetBShowComplete(const std::string& placement, int completionState) override;
    void OnAdNetBShowFailure(const std::string& placement, const std::string& message) override;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void OnAdNetALoaded(std::shared_ptr<platform::RewardedAd> ad, const std::string& error);
    // The network holds its listener weakly; this one forwards to the service while it lives.
    std::shared_ptr<platform::AdNetBListener> listener_;
};

}  // namespace morvane
