/*
 * Gives access to the process's two advert networks and falls back to built-in ones that never
 * have an advert. The built-in networks answer inside the call itself, so a caller must be ready
 * for its callback or listener to run before the request returns.
 */
#include "platform/services/AdNetworks.h"

namespace platform {
namespace {

// No advert network on this machine: AdNetA never fills, AdNetB initialises and never loads.
class NoAdNetA : public AdNetA {
public:
    void SetAppPauseOnBackground(bool) override {}
    void Initialize(std::function<void()> onComplete) override {
        if (onComplete) onComplete();
    }
    void LoadRewardedAd(const std::string&, OnLoaded onLoaded) override {
        // The error text is not empty, so the caller sees a failure and not a plain "no fill".
        if (onLoaded) onLoaded(nullptr, "no advert network");
    }
};

class NoAdNetB : public AdNetB {
public:
    bool IsInitialized() const override { return initialized_; }
    void Initialize(const std::string&, bool, std::weak_ptr<AdNetBListener> listener) override {
        // Set before the listener runs, so a listener that asks IsInitialized gets true.
        initialized_ = true;
        if (auto l = listener.lock()) l->OnInitializationComplete();
    }
    void SetMetaData(const std::string&, const std::string&, const std::string&) override {}
    void Load(const std::string& placement, std::weak_ptr<AdNetBListener> listener) override {
        if (auto l = listener.lock()) l->OnAdNetBFailedToLoad(placement, "no advert network");
    }
    void Show(const std::string& placement, std::weak_ptr<AdNetBListener> listener) override {
        if (auto l = listener.lock()) l->OnAdNetBShowFailure(placement, "no advert network");
    }

private:
    bool initialized_ = false;
};

NoAdNetA noA;
NoAdNetB noB;
// Borrowed pointers: nothing here deletes them, and null selects the built-in network.
AdNetA* installedA = nullptr;
AdNetB* installedB = nullptr;

}  // namespace

AdNetA& AdNetworks::A() {
    return installedA ? *installedA : noA;
}

AdNetB& AdNetworks::B() {
    return installedB ? *installedB : noB;
}

void AdNetworks::Install(AdNetA* a, AdNetB* b) {
    installedA = a;
    installedB = b;
}

}  // namespace platform
