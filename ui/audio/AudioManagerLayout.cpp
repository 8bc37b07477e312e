// The sound service's scene data: the packaged placeholder music, jingles and effects by name.
#include "ui/audio/AudioManager.h"
#include "ui/content/LocalContent.h"

namespace morvane {
namespace {

struct MusicRow {
    const char* name;
    const char* intro;  // may be null
    const char* loop;
    float volume;
};
// There is no loop flag: entries made from these rows keep the default and play once.
struct EffectRow {
    const char* name;
    const char* clip;
    float volume;
};

// The music of the scenes: the title piece plays an intro before its loop.
const MusicRow kMusic[] = {
    {"bgm_title", "Sound/bgm_title_intro", "Sound/bgm_title_loop", 1.0f},
    {"bgm_home", nullptr, "Sound/bgm_home_loop", 1.0f},
    {"bgm_mahjong", nullptr, "Sound/bgm_mahjong_loop", 0.8f},
    {"bgm_babanuki", nullptr, "Sound/bgm_babanuki_loop", 0.8f},
};
const EffectRow kJingles[] = {
    {"jingle_win", "Sound/jingle_win", 1.0f},
};
// Standard takes the button, cancel and error sounds from the first three rows by position, so
// these must stay first and in this order.
const EffectRow kEffects[] = {
    {"se_button", "Sound/se_button", 1.0f}, {"se_cancel", "Sound/se_cancel", 1.0f},
    {"se_error", "Sound/se_error", 1.0f},   {"se_tsumo", "Sound/se_tsumo", 1.0f},
    {"se_dahai", "Sound/se_dahai", 1.0f},   {"se_geinin_show", "Sound/se_geinin_show", 1.0f},
    {"mv_win", "Sound/mv_win", 1.0f},       {"mv_lose", "Sound/mv_lose", 1.0f},
};

// N is deduced from the table, so a new row needs no count to be updated.
template <size_t N>
std::vector<std::shared_ptr<AudioClipInfo>> Entries(const EffectRow (&rows)[N]) {
    std::vector<std::shared_ptr<AudioClipInfo>> entries;
    for (const EffectRow& row : rows) {
        auto entry = std::make_shared<AudioClipInfo>();
        entry->audioClipName = row.name;
        entry->audioClip = LocalContent::LoadClip(row.clip);
        entry->volume = row.volume;
        entry->assetPath = row.clip;
        entries.push_back(std::move(entry));
    }
    return entries;
}

}  // namespace

// The builder keeps the bare device pointer, so the device must still exist when the template is
// used.
platform::Template AudioManager::Standard(platform::AudioDevice* device) {
    return platform::Template([device](platform::SceneObject& parent) -> platform::SceneObject* {
        auto* audio = parent.AddChild<AudioManager>(device);
        audio->SetName("AudioManager");
        // The lists are filled here because OnCreate reads them once to build the name maps.
        for (const MusicRow& row : kMusic) {
            auto bgm = std::make_shared<AudioBgmInfo>();
            bgm->bgmName = row.name;
            bgm->loopClipName = row.loop;
            bgm->loopClip = LocalContent::LoadClip(row.loop);
            // A null name must not be assigned to a std::string. Skipping it also leaves introClip
            // empty, which makes PlayBGM start the loop directly.
            if (row.intro) {
                bgm->introClipName = row.intro;
                bgm->introClip = LocalContent::LoadClip(row.intro);
            }
            bgm->volume = row.volume;
            audio->bgmList.push_back(std::move(bgm));
        }
        audio->clipsJINGLE = Entries(kJingles);
        audio->clipsSE = Entries(kEffects);
        // Shares the clip of the "se_button" entry, so playing or stopping either one also stops
        // the other. The volume is written out here, so changing the table row does not change the
        // standard sound.
        audio->seButton = {audio->clipsSE[0]->audioClip, 1.0f, false};
        audio->seCancel = {audio->clipsSE[1]->audioClip, 1.0f, false};
        audio->seError = {audio->clipsSE[2]->audioClip, 1.0f, false};
        return audio;
    });
}

}  // namespace morvane
