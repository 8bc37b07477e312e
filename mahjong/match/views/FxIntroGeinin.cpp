/*
 * Builds the guest's entrance as a hidden panel and fills it when it is shown. The sound is looked
 * up once, while the panel is built, and kept with its volume for Show to play. The guest's data
 * should have loaded its picture before Show, which reads it a single time.
 */
#include "mahjong/match/views/FxIntroGeinin.h"

#include "mahjong/match/views/GeininData.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/audio/AudioManager.h"
#include "ui/kit/Kit.h"

namespace morvane::mahjong {

platform::Template FxIntroGeinin::Standard() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        auto* fx = Kit::Root<FxIntroGeinin>(parent, "FxIntroGeinin");
        Kit::Blocker(*fx);
        fx->member = Kit::Picture(*fx, "member", nullptr, Kit::Centered(0, 120, 900, 1100));
        auto* band = Kit::Panel(*fx, "Band", Kit::Centered(0, -560, 1000, 260));
        band->raycastTarget = false;
        fx->tx_name = Kit::Label(*band, "tx_name", "", Kit::Centered(0, 40, 940, 110),
                                 {Theme::kFontLarge, Theme::kAccent});
        fx->tx_category = Kit::Label(*band, "tx_category", "", Kit::Centered(0, -60, 940, 70), Theme::Body());
        // The audio service must exist before the template is instantiated; without it or the
        // entry the clip stays unset and the entrance is silent.
        if (const AudioManager* audio = AudioManager::Instance()) {
            if (const auto entry = audio->FindSEClip("se_geinin_show"))
                fx->seGeininShow = {entry->audioClip, entry->volume, false};
        }
        fx->SetActive(false);
        return fx;
    });
}

void FxIntroGeinin::Show(const GeininData& data) {
    if (member) {
        member->SetSprite(data.sprite_geinin);
        // Hides the image when there is no picture, so that no empty frame appears.
        member->SetActive(data.sprite_geinin != nullptr);
    }
    // Server texts, shown as they stand.
    if (tx_name) tx_name->SetText(data.txt_name);
    if (tx_category) tx_category->SetText(data.txt_desc);
    // The last argument delays the sound by 0.3 s.
    if (AudioManager* audio = AudioManager::Instance(); audio && seGeininShow.clip)
        audio->PlaySE(seGeininShow.clip, false, seGeininShow.volume, 0.3f);
    SetActive(true);
}

}  // namespace morvane::mahjong
