#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform {

// The two rewarded-video advert networks the game shows adverts from, told by kind only: AdNetA
// (rewarded ads loaded one at a time, with events on the loaded ad) and AdNetB (named placements
// with a listener). Implementations deliver every callback and event on the main thread. On the
// desktop a stand-in shows a placeholder "video"; tests script the networks.

// A loaded AdNetA ad. The owner sets the events before showing it.
class RewardedAd {
public:
    virtual ~RewardedAd() = default;
    virtual bool CanShowAd() const = 0;
    // Shows the ad full screen; onReward runs when the network grants the reward.
    virtual void Show(std::function<void()> onReward) = 0;
    virtual void Destroy() = 0;

    std::function<void()> onAdPaid;
    std::function<void()> onAdImpressionRecorded;
    std::function<void()> onAdClicked;
    std::function<void()> onAdFullScreenContentOpened;
    std::function<void()> onAdFullScreenContentClosed;
    std::function<void(const std::string& error)> onAdFullScreenContentFailed;
};

class AdNetA {
public:
    // An empty error with a null ad means "no fill".
    using OnLoaded = std::function<void(std::shared_ptr<RewardedAd> ad, const std::string& error)>;
    virtual ~AdNetA() = default;
    // Whether the application pauses while an ad is shown.
    virtual void SetAppPauseOnBackground(bool pause) = 0;
    virtual void Initialize(std::function<void()> onComplete) = 0;
    virtual void LoadRewardedAd(const std::string& unitId, OnLoaded onLoaded) = 0;
};

class AdNetBListener {
public:
    // Show completion states.
    enum CompletionState : int { SKIPPED = 0, COMPLETED = 1, UNKNOWN = 2 };
    virtual ~AdNetBListener() = default;
    virtual void OnInitializationComplete() = 0;
    virtual void OnInitializationFailed(const std::string& message) = 0;
    virtual void OnAdNetBAdLoaded(const std::string& placement) = 0;
    virtual void OnAdNetBFailedToLoad(const std::string& placement, const std::string& message) = 0;
    virtual void OnAdNetBShowStart(const std::string& placement) = 0;
    virtual void OnAdNetBShowClick(const std::string& placement) = 0;
    virtual void OnAdNetBShowComplete(const std::string& placement, int completionState) = 0;
    virtual void OnAdNetBShowFailure(const std::string& placement, const std::string& message) = 0;
};

// The listener is held weakly: reports to a listener that is gone are dropped.
class AdNetB {
public:
    virtual ~AdNetB() = default;
    virtual bool IsInitialized() const = 0;
    virtual void Initialize(const std::string& gameId, bool testMode,
                            std::weak_ptr<AdNetBListener> listener) = 0;
    virtual void SetMetaData(const std::string& category, const std::string& key,
                             const std::string& value) = 0;
    virtual void Load(const std::string& placement, std::weak_ptr<AdNetBListener> listener) = 0;
    virtual void Show(const std::string& placement, std::weak_ptr<AdNetBListener> listener) = 0;
};

// The networks of the process; without one installed, a network that never fills is used.
class AdNetworks {
public:
    static AdNetA& A();
    static AdNetB& B();
    // Null restores the never-filling network. The caller keeps the networks alive while installed.
    static void Install(AdNetA* a, AdNetB* b);
};

}  // namespace platform
