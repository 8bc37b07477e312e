// The show operations of the popup manager for the friends, message board, rankings, profile and play
// records popups, and the registration of their templates. They live beside those popups because the
// popup manager sits below the screens and cannot see them.
#include "outgame/social/SocialPopups.h"

#include "core/GameData.h"
#include "outgame/social/DialogFriendInvitation.h"
#include "outgame/social/FriendMenu.h"
#include "outgame/social/FriendRelease.h"
#include "outgame/social/GetSyougou.h"
#include "outgame/social/Message.h"
#include "outgame/social/Profile.h"
#include "outgame/social/Ranking.h"
#include "outgame/social/Record.h"
#include "outgame/social/SyougouSelect.h"
#include "platform/runtime/Template.h"
#include "ui/popup/MenuPopup.h"

namespace morvane {
namespace {

struct Named {
    const char* name;
    platform::Template (*layout)();
};

// The popups by the popup manager's kind names.
constexpr Named kPopups[] = {
    {"Profile", &Profile::Layout},
    {"FriendMenu", &FriendMenu::Layout},
    {"FriendRelease", &FriendRelease::Layout},
    {"DialogFriendInvitation", &DialogFriendInvitation::Layout},
    {"SyougouSelect", &SyougouSelect::Layout},
    {"GetSyougou", &GetSyougou::Layout},
    {"Ranking", &Ranking::Layout},
    {"Record", &Record::Layout},
    {"Message", &Message::Layout},
};

}  // namespace

void SocialPopups::RegisterTemplates(platform::TemplateRegistry& registry) {
    for (const Named& popup : kPopups) registry.Register(popup.name, popup.layout());
}

AbstractPopup* MenuPopup::ShowProfile() {
    Profile* popup = AddChild<Profile>(profile, false);
    if (popup) popup->SetData();
    return popup;
}

AbstractPopup* MenuPopup::ShowDialogFriendInvitation(const InviteFriend& inviter) {
    auto* dialog = AddChild<DialogFriendInvitation>(dialogFriendInvitation, false);
    if (!dialog) return nullptr;
    dialog->Show(inviter, [] {
        if (userData* data = GameData::Instance()._userData.get()) data->inviteFriend.reset();
        if (MenuPopup* popups = MenuPopup::Instance()) popups->isShowDispDialog = false;
    });
    return dialog;
}

AbstractPopup* MenuPopup::ShowMessage() {
    Message* composer = AddChild<Message>(message, false);
    if (composer) composer->Show();
    return composer;
}

AbstractPopup* MenuPopup::ShowFriendRelease(const std::string& playerName, OnOkCancelDelegate onOkCancel) {
    auto* dialog = AddChild<FriendRelease>(friendRelease, false);
    if (dialog) dialog->Show(playerName, std::move(onOkCancel));
    return dialog;
}

}  // namespace morvane
