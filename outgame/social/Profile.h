#pragma once

#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/runtime/Template.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/popup/AbstractPopup.h"

namespace morvane {

class SyougouUI;

// The player's own profile: favourite member (a tap plays a line of the member's voice), favourite
// card, icon, title, name, rank, coins and the place in the favourite-member ranking, with the ways
// to rename, choose the icon, the title and the item decks, and to read the play records. The icon and
// the title follow the player record every frame, so a choice made in a popup opened from here shows
// at once; the rest is filled by SetData.
class Profile : public AbstractPopup {
public:
    struct ProfileIcon {
        platform::Image* img = nullptr;
        int id = 0;
        void SetIcon(Profile& owner, int iconId);
    };
    struct ProfileSyougou {
        platform::SceneObject* node = nullptr;
        platform::Template syougouTemplate;
        SyougouUI* syougou = nullptr;
        int id = 0;
        void SetSyougou(int syogoId, int syogoCnt);
    };
    struct ProfileCard {
        platform::SceneObject* node = nullptr;
        platform::Template card;
        // The card information popup opened by a tap on the card.
        platform::Template cardInformation;
    };
    struct ProfileMemberInfo {
        // The line of the member's out-game voice set played by a tap on the panel.
        int voiceId = 156;
        platform::SceneObject* node = nullptr;
        platform::Template memberInfo;
        std::shared_ptr<platform::AudioClip> voice;
        std::string assetBundleName;
    };

    using AbstractPopup::AbstractPopup;
    static platform::Template Layout();

    platform::Text* txtPlayerName = nullptr;
    platform::Text* txtRank = nullptr;
    platform::Text* txtCoin = nullptr;
    platform::Text* txtRankingOshimen = nullptr;
    ProfileIcon profileIcon;
    ProfileSyougou profileSyougou;
    ProfileCard profileCard;
    ProfileMemberInfo profileMemberInfo;

    // Clears the popup and fills it from the player record.
    void SetData();

    void OnChangePlaterName();
    void OnChangeIcon();
    void OnChangeSyogo();
    void OnChangeItem();
    void OnRecord();
    void OnClose();

protected:
    void OnFrame() override;
    void OnDestroyed() override;

private:
    void Initialize();
    void SetMember(int memberId);
    void SetCard();
    void OnMemberTap();
    void OnCardTap();
    void StopVoice();
};

}  // namespace morvane
