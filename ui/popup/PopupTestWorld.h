#pragma once
// For tests: a scene with an interface canvas, the popup manager, the transition, the sound service
// over a null device, a "menu" scene that counts its loads, and a recorder of opened addresses.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/TestSettings.h"
#include "platform/audio/AudioDevice.h"
#include "platform/services/UrlOpener.h"
#include "platform/testing/UiHarness.h"
#include "platform/ui/Button.h"
#include "ui/audio/AudioManager.h"
#include "ui/popup/MenuPopup.h"
#include "ui/widgets/SceneChanger.h"

namespace morvane::testing {

// GameData binds to the data folder it first sees, so the test program shares one.
inline const ScratchDataFolder& PopupDataFolder() {
    static ScratchDataFolder folder;
    return folder;
}

inline std::shared_ptr<platform::AudioClip> TestClip(const std::string& name) {
    return std::make_shared<platform::AudioClip>(name, 1, 48000, std::vector<float>(4800, 0.1f));
}

class PopupTestWorld : public ::testing::Test {
protected:
    void SetUp() override {
        PopupDataFolder();
        // A return to the title reloads "menu": the same scene again, counted.
        harness.GetRuntime().RegisterScene("menu", [this](platform::SceneObject& root) {
            ++menuLoads;
            BuildScene(root);
        });
        // Built from a template so that the named effects are in its list when it is created.
        audio = platform::Instantiate<AudioManager>(
            platform::Template([this](platform::SceneObject& parent) -> platform::SceneObject* {
                auto* manager = parent.AddChild<AudioManager>(&device);
                for (const std::string& name : EffectNames())
                    manager->clipsSE.push_back(
                        std::make_shared<AudioClipInfo>(AudioClipInfo{name, TestClip(name)}));
                return manager;
            }),
            &harness.Scene());
        audio->seButton.clip = TestClip("button");
        audio->seCancel.clip = TestClip("cancel");
        audio->seError.clip = TestClip("error");
        BuildScene(harness.Scene());
        harness.Step();
        Sounds();
    }

    void BuildScene(platform::SceneObject& root) {
        canvas = root.AddChild<platform::Canvas>("Canvas");
        popups = canvas->AddChild<MenuPopup>("MenuPopup");
        popups->Rect() = SceneChanger::kFullScreen;
        changer = platform::Instantiate<SceneChanger>(SceneChanger::Standard(), canvas);
        changer->Open(true);
    }

    // Effects the sound service lists, each with a clip of its own name.
    virtual std::vector<std::string> EffectNames() const { return {}; }

    // The sounds started since the last call, by clip name.
    std::vector<std::string> Sounds() {
        device.FrameStep(harness.GetRuntime().TimeD() + 0.01);
        std::vector<std::string> names;
        for (const auto& start : device.Starts()) names.push_back(start.clip);
        device.ClearStarts();
        return names;
    }

    // Taps a button of a popup by its path from the popup.
    void TapButton(platform::SceneObject& popup, const std::string& path) {
        auto* button = dynamic_cast<platform::Button*>(popup.Find(path));
        ASSERT_NE(button, nullptr) << path;
        ASSERT_TRUE(harness.Tap(*button)) << path << " is covered";
    }

    AbstractPopup* Newest(bool top) {
        auto& stack = top ? popups->topLayerItems : popups->baseLayerItems;
        return stack.empty() ? nullptr : stack.back().Get();
    }

    platform::NullAudioDevice device;  // outlives the harness
    platform::testing::UiHarness harness;
    platform::RecordingUrlOpener urls;
    platform::ScopedUrlOpener installUrls{urls};
    AudioManager* audio = nullptr;
    platform::Canvas* canvas = nullptr;
    MenuPopup* popups = nullptr;
    SceneChanger* changer = nullptr;
    int menuLoads = 0;
};

}  // namespace morvane::testing
