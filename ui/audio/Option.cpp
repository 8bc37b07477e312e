/*
 * Moves the five options between the public fields and the preferences store, which is opened once
 * in the constructor. Changing a field reaches the store only through Save.
 */
#include "ui/audio/Option.h"

#include "core/Utility.h"
#include "platform/storage/Preferences.h"

namespace morvane {

Option& Option::Instance() {
    static Option instance;
    return instance;
}

Option::Option() {
    if (auto folder = Utility::DataFolder()) prefs_ = std::make_unique<platform::Preferences>(*folder);
    // Must follow the opening of prefs_, since Load returns at once without it and leaves the
    // field defaults.
    Load();
}

// Defined here because unique_ptr needs the complete Preferences type to delete it.
Option::~Option() = default;

void Option::Load() {
    if (!prefs_) return;
    prefs_->Reload();
    bgmVolume = prefs_->GetFloat(PREFKEY_BGM_VOLUME, 0.8f);
    seVolume = prefs_->GetFloat(PREFKEY_SE_VOLUME, 0.8f);
    voiceVolume = prefs_->GetFloat(PREFKEY_VOICE_VOLUME, 0.8f);
    vibe_active = prefs_->GetInt(PREFKEY_VIBE_ACTIVE, 1) != 0;
    guide_active = prefs_->GetInt(PREFKEY_GUIDE_ACTIVE, 1) != 0;
}

void Option::Save() {
    if (!prefs_) return;
    prefs_->Reload();
    prefs_->SetFloat(PREFKEY_BGM_VOLUME, bgmVolume);
    prefs_->SetFloat(PREFKEY_SE_VOLUME, seVolume);
    prefs_->SetFloat(PREFKEY_VOICE_VOLUME, voiceVolume);
    prefs_->SetInt(PREFKEY_VIBE_ACTIVE, vibe_active ? 1 : 0);
    prefs_->SetInt(PREFKEY_GUIDE_ACTIVE, guide_active ? 1 : 0);
    prefs_->Save();
}

}  // namespace morvane
