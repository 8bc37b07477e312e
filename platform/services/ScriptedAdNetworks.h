/*
 * Fakes for two advert networks. Initialization completes inside the call, but load and show
 * requests are only recorded, and the test triggers their outcome later. The first fake keeps one
 * callback per load and hands out an ad object with callbacks of its own; the second reports to a
 * weakly held listener.
 */
#pragma once
// For tests: advert networks driven step by step by the test.
//
//   platform::ScriptedAdNetA a;
//   platform::ScriptedAdNetB b;
//   platform::AdNetworks::Install(&a, &b);
//   a.FillLoad();               // the pending AdNetA load answers with an ad
//   a.ad->Paid(); a.ad->Close();
//   b.FinishLoad(); b.Complete(platform::AdNetBListener::SKIPPED);

#include <memory>
#include <string>
#include <vector>

#include "platform/services/AdNetworks.h"

namespace platform {

// An ad that can be shown once: after Show or Destroy, CanShowAd stays false. The test then plays
// the network through Paid, Close and Fail.
class ScriptedRewardedAd : public RewardedAd {
public:
    bool CanShowAd() const override { return !destroyed && !shown; }
    void Show(std::function<void()> onReward) override {
        // Set before the opened callback runs, so code that asks CanShowAd from inside it already
        // gets false.
        shown = true;
        reward = std::move(onReward);
        if (onAdFullScreenContentOpened) onAdFullScreenContentOpened();
    }
    void Destroy() override { destroyed = true; }

    // The network's reports while the ad is shown.
    void Paid() {
        // The reward runs before the paid report. It is kept afterwards, so a second Paid rewards
        // again; before Show there is none to run.
        if (reward) reward();
        if (onAdPaid) onAdPaid();
    }
    void Close() {
        if (onAdFullScreenContentClosed) onAdFullScreenContentClosed();
    }
    void Fail() {
        if (onAdFullScreenContentFailed) onAdFullScreenContentFailed("scripted failure");
    }

    bool shown = false;
    bool destroyed = false;
    std::function<void()> reward;
};

class ScriptedAdNetA : public AdNetA {
public:
    void SetAppPauseOnBackground(bool pause) override { pausesApp = pause; }
    void Initialize(std::function<void()> onComplete) override {
        initialized = true;
        if (onComplete) onComplete();
    }
    void LoadRewardedAd(const std::string& id, OnLoaded onLoaded) override {
        unitId = id;
        ++loads;
        // A second load before the first is answered replaces its callback, which then never runs,
        // though loads counts both.
        pending = std::move(onLoaded);
    }

    // Answers the pending load: with a new ad, with no fill, or with an error.
    void FillLoad() {
        // The test keeps the same object it hands out, so it can drive the ad the program
        // received.
        ad = std::make_shared<ScriptedRewardedAd>();
        Answer(ad, "");
    }
    void NoFill() { Answer(nullptr, ""); }
    void FailLoad() { Answer(nullptr, "scripted load error"); }
    bool HasPendingLoad() const { return static_cast<bool>(pending); }

    bool initialized = false;
    bool pausesApp = false;
    int loads = 0;
    std::string unitId;
    std::shared_ptr<ScriptedRewardedAd> ad;

private:
    void Answer(std::shared_ptr<RewardedAd> answer, const std::string& error) {
        // Taken out before the call because the callback may start another load: its new callback
        // then stays pending instead of being cleared afterwards.
        auto callback = std::move(pending);
        pending = nullptr;
        if (callback) callback(std::move(answer), error);
    }
    OnLoaded pending;
};

class ScriptedAdNetB : public AdNetB {
public:
    bool IsInitialized() const override { return initialized; }
    void Initialize(const std::string& id, bool test, std::weak_ptr<AdNetBListener> l) override {
        gameId = id;
        testMode = test;
        listener = l;
        initialized = true;
        // The listener is held only for the call; if its owner has already released it, the report
        // is dropped.
        if (auto p = l.lock()) p->OnInitializationComplete();
    }
    void SetMetaData(const std::string& category, const std::string& key, const std::string& value) override {
        // Joined into one text for comparison: category "a", key "b" and value "true" give
        // "a.b=true".
        metaData.push_back(category + "." + key + "=" + value);
    }
    void Load(const std::string& placement, std::weak_ptr<AdNetBListener> l) override {
        loadedPlacement = placement;
        // Later reports go to the listener of the latest call, whether that was Initialize, Load
        // or Show.
        listener = l;
        ++loads;
    }
    void Show(const std::string& placement, std::weak_ptr<AdNetBListener> l) override {
        shownPlacement = placement;
        listener = l;
        ++shows;
    }

    // The network's reports.
    void FinishLoad() {
        if (auto p = listener.lock()) p->OnAdNetBAdLoaded(loadedPlacement);
    }
    void Complete(int state) {
        if (auto p = listener.lock()) p->OnAdNetBShowComplete(shownPlacement, state);
    }
    void ShowFailure() {
        if (auto p = listener.lock()) p->OnAdNetBShowFailure(shownPlacement, "scripted failure");
    }

    bool initialized = false;
    bool testMode = true;
    std::string gameId;
    std::vector<std::string> metaData;
    std::string loadedPlacement, shownPlacement;
    int loads = 0, shows = 0;
    std::weak_ptr<AdNetBListener> listener;
};

}  // namespace platform
