/*
 * Fills the profile popup from the player record and answers its taps. SetData first clears
 * everything, then builds the member panel and card and sets the icon, title and figures. After
 * that OnFrame passes the icon and title on again each frame, and their setters use the remembered
 * id to skip work already done. The member's voice arrives later through a callback, so a tap on
 * the panel plays nothing until then. The button handlers stop the voice before they open another
 * popup or close this one.
 */
#include "outgame/social/Profile.h"

#include "core/Client.h"
#include "core/GameData.h"
#include "data/MasterData.h"
#include "outgame/cards/CardInformation.h"
#include "ui/audio/AudioManager.h"
#include "ui/popup/MenuPopup.h"
#include "ui/widgets/Common_Card.h"
#include "ui/widgets/Common_MemberInfo.h"
#include "ui/widgets/IconManager.h"
#include "ui/widgets/Indicator.h"
#include "ui/widgets/SyougouUI.h"

namespace morvane {
namespace {

// Null when there is no player record, so callers check it. They fetch it anew on each call
// instead of keeping the pointer.
const userData* User() {
    return GameData::Instance()._userData.get();
}

void SetText(platform::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

void DestroyChildren(platform::SceneObject* node) {
    if (!node) return;
    for (size_t i = 0; i < node->ChildCount(); ++i) platform::Destroy(node->Child(i));
}

}  // namespace

void Profile::ProfileIcon::SetIcon(Profile& owner, int iconId) {
    if (iconId <= 0) {
        if (img) img->SetActive(false);
        id = iconId;
        return;
    }
    if (iconId == id) return;
    // The id is noted before the request, so the calls from OnFrame do not ask again while the
    // picture loads, and the callback can tell whether it is still wanted. If icon 3 is chosen and
    // then 5, the late picture for 3 finds id 5 and is dropped.
    id = iconId;
    IconManager::GetPlayerIcon(iconId,
                               platform::Guard(owner.RefAs<Profile>(), [iconId](Profile& self, auto sprite) {
                                   platform::Image* image = self.profileIcon.img;
                                   // A later choice asked for another picture meanwhile.
                                   if (!sprite || !image || self.profileIcon.id != iconId) return;
                                   image->SetSprite(sprite);
                                   image->SetActive(true);
                               }));
}

void Profile::ProfileSyougou::SetSyougou(int syogoId, int syogoCnt) {
    // Only a real title can be skipped as unchanged. Zero and negative ids are both stored as 0
    // and go on to hide the node.
    if (syogoId > 0 && syogoId == id) return;
    id = syogoId > 0 ? syogoId : 0;
    if (!node) return;
    if (syogoId <= 0) {
        node->SetActive(false);
        return;
    }
    if (syougou) syougou->SetData(syogoId, syogoCnt);
    node->SetActive(true);
}

// Returns the popup to its empty state. Setting the icon and title ids to 0 matters as much as
// hiding them: otherwise the setters would take an unchanged id as already shown and leave the
// node hidden after a refill.
void Profile::Initialize() {
    SetText(txtPlayerName, "");
    SetText(txtRank, "");
    SetText(txtCoin, "");
    SetText(txtRankingOshimen, "ー");
    if (profileIcon.img) profileIcon.img->SetActive(false);
    profileIcon.id = 0;
    if (profileSyougou.node) {
        // The title widget is built once and reused by later fills, whereas the card and member
        // widgets are destroyed here and built again.
        if (!profileSyougou.syougou)
            profileSyougou.syougou =
                platform::Instantiate<SyougouUI>(profileSyougou.syougouTemplate, profileSyougou.node);
        profileSyougou.node->SetActive(false);
    }
    profileSyougou.id = 0;
    if (profileCard.node) {
        DestroyChildren(profileCard.node);
        profileCard.node->SetActive(false);
    }
    if (profileMemberInfo.node) {
        DestroyChildren(profileMemberInfo.node);
        profileMemberInfo.node->SetActive(false);
    }
    profileMemberInfo.voice.reset();
    profileMemberInfo.assetBundleName.clear();
}

void Profile::SetData() {
    Initialize();
    const userData* user = User();
    if (!user) return;
    SetMember(user->memberId);
    SetCard();
    profileIcon.SetIcon(*this, user->iconId);
    profileSyougou.SetSyougou(user->syogoId, user->syogoCnt);
    // Rich text is turned off before the values go in, so markup typed into a player name shows as
    // plain characters.
    for (platform::Text* text : {txtPlayerName, txtRank, txtCoin}) {
        if (text) text->richText = false;
    }
    SetText(txtPlayerName, user->playerName);
    SetText(txtRank, std::to_string(user->playerRank));
    SetText(txtCoin, std::to_string(user->coin));
    // A ranking of 12 reads 12位; zero or less keeps the dash set by Initialize.
    if (user->eventPushMemRanking > 0)
        SetText(txtRankingOshimen, std::to_string(user->eventPushMemRanking) + "位");
}

void Profile::SetMember(int memberId) {
    const auto& members = MasterData::Instance().mstIdolMemberList;
    const MstIdolMember* member = members ? members->FindById(memberId) : nullptr;
    // With an unknown member or no node the panel stays hidden, as Initialize left it, and no
    // voice is requested.
    if (!member || !profileMemberInfo.node) return;
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->LoadMemberVoiceOnce(
            memberId, profileMemberInfo.voiceId, MemberVoiceSet::outGame, RefAs<platform::SceneObject>(),
            platform::Guard(RefAs<Profile>(), [](Profile& self, auto clip, std::string bundle) {
                // A voice held from an earlier fill goes back first.
                AudioManager::UnloadMemberVoiceOnce(self.profileMemberInfo.assetBundleName);
                self.profileMemberInfo.voice = std::move(clip);
                self.profileMemberInfo.assetBundleName = std::move(bundle);
            }));
    }
    auto* info =
        platform::Instantiate<Common_MemberInfo>(profileMemberInfo.memberInfo, profileMemberInfo.node);
    if (!info) return;
    info->Init();
    info->SetMemberInfoData(
        *member, platform::Guard(RefAs<Profile>(), [](Profile& self) { self.OnMemberTap(); }), nullptr);
    profileMemberInfo.node->SetActive(true);
}

void Profile::SetCard() {
    const userData* user = User();
    const auto& cards = MasterData::Instance().mstIdolCardList;
    // The record holds only the card id, so the card data is looked up in the master table; if any
    // link is absent, the card area stays hidden.
    const MstIdolCard* card =
        user && user->oshiCard && cards ? cards->FindByCardId(user->oshiCard->cardId) : nullptr;
    if (!card || !profileCard.node) return;
    auto* widget = platform::Instantiate<Common_Card_Base>(profileCard.card, profileCard.node);
    if (!widget) return;
    widget->SetCardData(
        card, platform::Guard(RefAs<Profile>(), [](Profile& self, const MstIdolCard*) { self.OnCardTap(); }),
        nullptr, nullptr, false);
    profileCard.node->SetActive(true);
}

void Profile::OnMemberTap() {
    const userData* user = User();
    const auto& members = MasterData::Instance().mstIdolMemberList;
    const MstIdolMember* member = user && members ? members->FindById(user->memberId) : nullptr;
    // The member is looked up again at the tap. A graduated member stays silent, and so does one
    // whose clip has not arrived.
    if (!member || member->isGraduate || !profileMemberInfo.voice) return;
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlayVoice(profileMemberInfo.voice, false, 1, 0);
}

void Profile::OnCardTap() {
    StopVoice();
    const userData* user = User();
    MenuPopup* popup = MenuPopup::Instance();
    if (!user || !user->oshiCard || !popup) return;
    auto* info = popup->AddChild<CardInformation>(profileCard.cardInformation, false);
    // The button sound waits until the popup exists, so a tap that opens nothing makes no such
    // sound.
    if (!info) return;
    AudioManager::PlayButtonSE();
    info->Show(*user->oshiCard, true);
}

void Profile::StopVoice() {
    AudioManager* audio = AudioManager::Instance();
    if (audio && profileMemberInfo.voice) audio->StopVoice(profileMemberInfo.voice);
}

void Profile::OnFrame() {
    const userData* user = User();
    if (!user) return;
    profileIcon.SetIcon(*this, user->iconId);
    profileSyougou.SetSyougou(user->syogoId, user->syogoCnt);
}

void Profile::OnChangePlaterName() {
    StopVoice();
    AudioManager::PlayButtonSE();
    Client* client = Client::Instance();
    // The rename popup opens only after the server check succeeds. The callback captures nothing
    // and looks up its singletons when it runs, so it does not depend on this profile still being
    // open.
    auto done = [](ClientBase::RESULTTYPE result, const std::shared_ptr<Protocol>& protocol) {
        if (Indicator* indicator = Indicator::Instance()) indicator->Hide();
        MenuPopup* popups = MenuPopup::Instance();
        if (!popups) return;
        if (result != ClientBase::SUCCESS) {
            if (protocol) popups->ShowAPIErrorDialog(result, *protocol, nullptr);
            return;
        }
        popups->ShowAccountChangeName();
    };
    // The indicator is shown only if the check was accepted, since it is the reply callback that
    // hides it again.
    if (client && client->CheckChangeName(done)) {
        if (Indicator* indicator = Indicator::Instance()) indicator->Show(1.0f);
    }
}

void Profile::OnChangeIcon() {
    StopVoice();
    AudioManager::PlayButtonSE();
    if (MenuPopup* popups = MenuPopup::Instance()) popups->ShowIconSelect();
}

void Profile::OnChangeSyogo() {
    StopVoice();
    AudioManager::PlayButtonSE();
    if (MenuPopup* popups = MenuPopup::Instance()) popups->ShowSyougouSelect();
}

void Profile::OnChangeItem() {
    StopVoice();
    AudioManager::PlayButtonSE();
    if (MenuPopup* popups = MenuPopup::Instance()) popups->ShowChangeItem(0);
}

void Profile::OnRecord() {
    StopVoice();
    AudioManager::PlayButtonSE();
    if (MenuPopup* popups = MenuPopup::Instance()) popups->ShowRecord();
}

void Profile::OnClose() {
    // The clip is stopped before its bundle is given back, and the name is then cleared so that
    // OnDestroyed does not return the same bundle a second time.
    StopVoice();
    AudioManager::UnloadMemberVoiceOnce(profileMemberInfo.assetBundleName);
    profileMemberInfo.assetBundleName.clear();
    AudioManager::PlayButtonSE();
    Close();
}

void Profile::OnDestroyed() {
    // Closed with every other popup at once: the voice bundle goes back all the same.
    AudioManager::UnloadMemberVoiceOnce(profileMemberInfo.assetBundleName);
}

}  // namespace morvane
