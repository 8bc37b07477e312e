#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/runtime/Runtime.h"
#include "platform/services/AdNetworks.h"

namespace morvane {

// The advert networks of the desktop, where there is none: both fill at once, and showing an advert
// puts a full-screen placeholder "video" over everything, a countdown of a few seconds that the player
// may skip. Watching to the end pays (AdNetA: reward, paid, closed; AdNetB: completed); skipping
// closes without pay (AdNetA: closed; AdNetB: skipped). Start installs one for a runtime, held by a
// persistent object of that runtime and uninstalled with it.
class DesktopAdNetwork : public platform::AdNetA, public platform::AdNetB {
public:
    static constexpr float kVideoSeconds = 5;

    explicit DesktopAdNetwork(platform::Runtime& runtime) : runtime_(runtime) {}

    static void Start(platform::Runtime& runtime);

    void SetAppPauseOnBackground(bool) override {}
    void Initialize(std::function<void()> onComplete) override;
    void LoadRewardedAd(const std::string& unitId, OnLoaded onLoaded) override;

    bool IsInitialized() const override { return initialized_; }
    void Initialize(const std::string& gameId, bool testMode,
                    std::weak_ptr<platform::AdNetBListener> l) override;
    void SetMetaData(const std::string&, const std::string&, const std::string&) override {}
    void Load(const std::string& placement, std::weak_ptr<platform::AdNetBListener> listener) override;
    void Show(const std::string& placement, std::weak_ptr<platform::AdNetBListener> listener) override;

    // Puts up the placeholder video; onEnd(true) when watched to the end, (false) when skipped.
    void PlayVideo(std::function<void(bool watched)> onEnd);

private:
    platform::Runtime& runtime_;
    bool initialized_ = false;
};

}  // namespace morvane
