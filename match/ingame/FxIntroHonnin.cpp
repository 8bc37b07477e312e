/*
 * Builds the entrance overlay for a member and fills it from a HonninData. Standard creates it
 * hidden, and Show sets the pictures, starts the voice line and makes it visible. Show takes what
 * the data holds at that moment, so the data's load should have finished first.
 */
#include "match/ingame/FxIntroHonnin.h"

#include "match/ingame/HonninData.h"
#include "platform/ui/Image.h"
#include "ui/audio/AudioManager.h"
#include "ui/kit/Kit.h"

namespace morvane {

platform::Template FxIntroHonnin::Standard() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        auto* fx = Kit::Root<FxIntroHonnin>(parent, "FxIntroHonnin");
        Kit::Blocker(*fx);
        fx->member_black = Kit::Picture(*fx, "member_black", nullptr, Kit::Centered(24, -24, 900, 1200));
        // The dark copy uses the member's own sprite tinted black and sits 24 units off centre, so
        // it reads as a shadow.
        fx->member_black->SetColor({0, 0, 0, 0.6f});
        fx->member_ef = Kit::Picture(*fx, "member_ef", nullptr, Kit::Centered(0, 0, 1080, 1300));
        fx->member = Kit::Picture(*fx, "member", nullptr, Kit::Centered(0, 0, 900, 1200));
        fx->tx_member.push_back(Kit::Picture(*fx, "tx_member", nullptr, Kit::Centered(0, -640, 900, 220)));
        fx->SetActive(false);
        return fx;
    });
}

void FxIntroHonnin::Show(const HonninData& data) {
    if (member) member->SetSprite(data.sprite_member);
    if (member_black) member_black->SetSprite(data.sprite_member);
    if (member_ef) member_ef->SetSprite(data.sprite_member_ef);
    for (platform::Image* tx : tx_member) {
        if (tx) tx->SetSprite(data.sprite_member_tx);
    }
    // Without a clip the entrance plays silently.
    if (AudioManager* audio = AudioManager::Instance(); audio && data.voice.clip)
        audio->PlaySE(data.voice.clip, false, data.voice.volume, 0.1f);
    SetActive(true);
}

}  // namespace morvane
