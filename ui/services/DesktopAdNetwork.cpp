/*
 * Stands in for both ad networks with a countdown screen. Loads are answered at once, inside the
 * call, and both kinds of advert end up in PlayVideo, which builds an AdVideoScreen and reports
 * once whether it was watched to the end. Each network's side then turns that answer into its own
 * callbacks. A host object in the persistent tree owns the network and installs it for as long as
 * the host lives.
 */
#include "ui/services/DesktopAdNetwork.h"

#include <cmath>
#include <string>

#include "platform/ui/Canvas.h"
#include "ui/kit/Kit.h"

namespace morvane {
namespace {

// The placeholder video: a dark screen with a countdown and a skip button, drawn above everything.
class AdVideoScreen : public platform::Canvas {
public:
    using Canvas::Canvas;

    std::function<void(bool watched)> onEnd;
    float remaining = DesktopAdNetwork::kVideoSeconds;
    platform::Text* countdown = nullptr;

    void Skip() { End(false); }

protected:
    void OnFrame() override {
        remaining -= GetRuntime()->DeltaTime();
        if (remaining <= 0) {
            End(true);
            return;
        }
        // Rounded up, so 4.2 seconds left reads 5 and 0.3 reads 1. Zero is not shown, because the
        // screen ends first.
        if (countdown) countdown->SetText(std::to_string(static_cast<int>(std::ceil(remaining))));
    }

private:
    // Both the countdown and the skip button lead here, and the flag lets only the first of them
    // report. onEnd is read after Destroy, so this relies on the object outliving that call.
    void End(bool watched) {
        if (ended_) return;
        ended_ = true;
        platform::Destroy(this);
        if (onEnd) onEnd(watched);
    }
    bool ended_ = false;
};

class DesktopRewardedAd : public platform::RewardedAd,
                          public std::enable_shared_from_this<DesktopRewardedAd> {
public:
    explicit DesktopRewardedAd(DesktopAdNetwork& network) : network_(network) {}
    // An ad can be shown once. Show and Destroy both use it up, and the owner must load another.
    bool CanShowAd() const override { return !used_; }
    void Destroy() override { used_ = true; }
    void Show(std::function<void()> onReward) override {
        used_ = true;
        // shared_from_this below needs the ad to be held by a shared pointer, as LoadRewardedAd
        // creates it.
        if (onAdFullScreenContentOpened) onAdFullScreenContentOpened();
        // The ad stays alive until its video ends, whoever let go of it meanwhile.
        network_.PlayVideo([self = shared_from_this(), onReward = std::move(onReward)](bool watched) {
            if (watched) {
                if (onReward) onReward();
                if (self->onAdPaid) self->onAdPaid();
            }
            // Closed comes last and is sent for a skipped video too. Its handler may load a new ad
            // and release this one, which the captured pointer keeps alive until the function
            // ends.
            if (self->onAdFullScreenContentClosed) self->onAdFullScreenContentClosed();
        });
    }

private:
    DesktopAdNetwork& network_;
    bool used_ = false;
};

// Holds the network of a runtime while it runs.
class DesktopAdNetworkHost : public platform::SceneObject {
public:
    explicit DesktopAdNetworkHost(platform::Runtime& runtime)
        : SceneObject("DesktopAdNetwork"), network_(std::make_unique<DesktopAdNetwork>(runtime)) {}

protected:
    // One object serves as both networks, hence the same pointer twice.
    void OnCreate() override { platform::AdNetworks::Install(network_.get(), network_.get()); }
    void OnDestroyed() override {
        // Uninstalls only its own network, so one installed later by another runtime stays in
        // place.
        if (&platform::AdNetworks::A() == network_.get()) platform::AdNetworks::Install(nullptr, nullptr);
    }

private:
    std::unique_ptr<DesktopAdNetwork> network_;
};

}  // namespace

void DesktopAdNetwork::Start(platform::Runtime& runtime) {
    runtime.PersistentRoot().AddChild<DesktopAdNetworkHost>(runtime);
}

void DesktopAdNetwork::Initialize(std::function<void()> onComplete) {
    if (onComplete) onComplete();
}

void DesktopAdNetwork::LoadRewardedAd(const std::string&, OnLoaded onLoaded) {
    // The empty string means no error. The answer comes before this call returns, so callers must
    // have their state ready first.
    if (onLoaded) onLoaded(std::make_shared<DesktopRewardedAd>(*this), "");
}

void DesktopAdNetwork::Initialize(const std::string&, bool,
                                  std::weak_ptr<platform::AdNetBListener> listener) {
    // Set before the report, so a listener that asks IsInitialized from inside its callback gets
    // true.
    initialized_ = true;
    if (auto l = listener.lock()) l->OnInitializationComplete();
}

void DesktopAdNetwork::Load(const std::string& placement, std::weak_ptr<platform::AdNetBListener> listener) {
    if (auto l = listener.lock()) l->OnAdNetBAdLoaded(placement);
}

void DesktopAdNetwork::Show(const std::string& placement, std::weak_ptr<platform::AdNetBListener> listener) {
    if (auto l = listener.lock()) l->OnAdNetBShowStart(placement);
    // The listener is held weakly and locked again at the end, because it may have gone during the
    // seconds the video runs.
    PlayVideo([placement, listener](bool watched) {
        if (auto l = listener.lock()) {
            l->OnAdNetBShowComplete(
                placement, watched ? platform::AdNetBListener::COMPLETED : platform::AdNetBListener::SKIPPED);
        }
    });
}

void DesktopAdNetwork::PlayVideo(std::function<void(bool watched)> onEnd) {
    // Placed under the persistent root so that a scene load during the video does not remove it
    // and lose the report.
    auto* screen = runtime_.PersistentRoot().AddChild<AdVideoScreen>("AdVideo");
    screen->sortingOrder = 10000;
    screen->onEnd = std::move(onEnd);
    auto* root = Kit::Root<platform::Image>(*screen, "Video");
    root->SetColor({0.05f, 0.05f, 0.08f, 1});
    Kit::Label(*root, "Caption", "広告", Kit::Centered(0, 300, 800, 120),
               {Theme::kFontTitle, Theme::kInkOnDark});
    Kit::Label(*root, "Note", "動画を再生しています", Kit::Centered(0, 160, 800, 80), Theme::OnDark());
    screen->countdown = Kit::Label(*root, "Countdown", std::to_string(static_cast<int>(kVideoSeconds)),
                                   Kit::Centered(0, -60, 400, 200), {Theme::kFontLarge * 2, Theme::kAccent});
    auto* skip = Kit::LabelledButton(*root, "Skip", "スキップ",
                                     Kit::Anchored({1, 1}, {-40, -60}, Theme::kSmallButtonSize),
                                     Kit::ButtonStyle::Secondary);
    // With the pivot in the same corner as the anchor, the offset of -40 and -60 is measured to
    // the button's own corner, which keeps the whole button on the screen.
    skip->Rect().pivot = {1, 1};
    Kit::OnClick(*skip, *screen, &AdVideoScreen::Skip);
}

}  // namespace morvane
