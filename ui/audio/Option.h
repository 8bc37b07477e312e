#pragma once

#include <memory>

namespace platform {
class Preferences;
}

namespace morvane {

// The stored user options: the three volumes and the vibration and guide switches. Created on first
// use over the data folder's preferences and loaded at once; without a data folder it keeps the
// defaults and stores nothing. Main thread only.
class Option {
public:
    static constexpr const char* PREFKEY_BGM_VOLUME = "bgmvolume";
    static constexpr const char* PREFKEY_SE_VOLUME = "sevolume";
    static constexpr const char* PREFKEY_VOICE_VOLUME = "voicevolume";
    static constexpr const char* PREFKEY_VIBE_ACTIVE = "viveactive";
    static constexpr const char* PREFKEY_GUIDE_ACTIVE = "guideactive";

    static Option& Instance();

    Option();
    ~Option();

    // Reads the five options from the store (volumes default 0.8, switches on; a stored switch is on
    // when it is not 0).
    void Load();
    // Writes them, the switches as 1 or 0. The store is read again first, so keys that other parts of
    // the client saved since are kept.
    void Save();

    float bgmVolume = 0.8f;
    float seVolume = 0.8f;
    float voiceVolume = 0.8f;
    bool vibe_active = true;
    bool guide_active = true;

private:
    std::unique_ptr<platform::Preferences> prefs_;
};

}  // namespace morvane
