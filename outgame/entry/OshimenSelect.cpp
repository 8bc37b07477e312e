/*
 * Lets the player pick one member from a list and hands the member's id to the owner. Show fills
 * the list with OshimenItem rows, whose taps come back to OnSelectMember; that method updates the
 * profile, the highlight and the chosen member, and starts Greet when voices are to be loaded.
 * loading.voice links the two: while it is set, another choice is dropped, and Greet clears it.
 * OnOK closes the popup and reports the stored choice.
 */
#include "outgame/entry/OshimenSelect.h"

#include <algorithm>

#include "core/GameData.h"
#include "data/MasterData.h"
#include "platform/runtime/Runtime.h"
#include "platform/text/Format.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/audio/AudioManager.h"
#include "ui/audio/MemberVoiceSet.h"
#include "ui/widgets/Common_MemberInfo.h"

namespace morvane {

void OshimenItem::SetMemberData(const MstIdolMember& member, OnClick click) {
    // The row keeps its own copy of the member and passes that copy to the callback on a tap.
    mstIdolMember = member;
    onClick = std::move(click);
    if (txtName) txtName->SetText(member.memberName);
    if (txtRomajiName) txtRomajiName->SetText(member.romajiName);
    SetSelected(false);
}

void OshimenItem::SetSelected(bool selected) {
    isSelected = selected;
    if (imgSelect) imgSelect->SetActive(selected);
}

void OshimenItem::OnTap() {
    // A tap on the row that is already chosen does nothing, so its greeting does not start again.
    if (isSelected || !onClick) return;
    onClick(mstIdolMember);
}

void OshimenSelect::Show(OnFinish finish) {
    onFinish = std::move(finish);
    Initialize();
    SetActive(true);
}

void OshimenSelect::Initialize() {
    isFinished = false;
    loading = {};
    if (btnSelect) btnSelect->SetInteractable(false);
    // The profile panel is created on the first call and reused afterwards.
    if (!commonMemberInfo && nodeMemberInfo)
        commonMemberInfo = platform::Instantiate<Common_MemberInfo>(memberInfoTemplate, nodeMemberInfo);
    // Until a member is chosen the prompt stands in the profile's place.
    if (commonMemberInfo) {
        commonMemberInfo->Init();
        commonMemberInfo->SetActive(mstIdolMember.has_value());
    }
    if (msg) msg->SetActive(!mstIdolMember);
    const auto& members = MasterData::Instance().mstIdolMemberList;
    if (!members || !content) return;
    const std::vector<int32_t>& hidden = GameData::Instance().notDispOshiMemberIdList;
    for (const MstIdolMember& member : *members) {
        // Graduated members and those on the hidden list get no row.
        if (member.isGraduate) continue;
        if (std::find(hidden.begin(), hidden.end(), member.memberId) != hidden.end()) continue;
        auto* item = platform::Instantiate<OshimenItem>(itemTemplate, content);
        if (!item) continue;
        item->SetMemberData(member, platform::Guard(RefAs<OshimenSelect>(),
                                                    [](OshimenSelect& self, const MstIdolMember& chosen) {
                                                        self.OnSelectMember(chosen);
                                                    }));
        oshimenItems.push_back(item);
    }
}

void OshimenSelect::OnSelectMember(const MstIdolMember& member) {
    // Compared by id, since the stored member is a copy.
    if (mstIdolMember && mstIdolMember->memberId == member.memberId) return;
    if (msg) msg->SetActive(false);
    if (loading.image || loading.voice) return;
    AudioManager::PlayButtonSE();
    // The profile panel reports no end of a photo load that finds no photo, so only the voices hold up
    // the next choice.
    loading.image = false;
    // With bundle downloads off no voice is loaded, and the next choice is free at once.
    loading.voice = GameData::Instance().enableDownloadBundle;
    if (loading.voice) {
        if (AudioManager* audio = AudioManager::Instance()) {
            audio->LoadMemberVoice(member.memberId);
            // The flag is set before the routine starts, because Greet may find nothing to wait
            // for and clear it straight away.
            StartRoutine(Greet());
        } else {
            // Without an audio manager no Greet runs, so the flag has to be cleared here or later
            // choices would stay blocked.
            loading.voice = false;
        }
    }
    if (commonMemberInfo) {
        commonMemberInfo->SetActive(true);
        commonMemberInfo->Init();
        auto self = RefAs<OshimenSelect>();
        commonMemberInfo->SetMemberInfoData(
            member, platform::Guard(self, [](OshimenSelect& popup) { popup.OnTapMember(); }), nullptr);
    }
    for (OshimenItem* item : oshimenItems) {
        // Sets every row by comparing ids, which also takes the highlight off the previous choice.
        item->SetSelected(item->mstIdolMember.memberId == member.memberId);
    }
    mstIdolMember = member;
    if (btnSelect) btnSelect->SetInteractable(true);
}

// Runs across frames and waits for the voices that OnSelectMember asked for.
platform::Routine OshimenSelect::Greet() {
    // Until the set holds the greeting or has no bundle left to load.
    while (true) {
        // Fetched again on each pass, because the manager or its voice set may have changed while
        // the routine was waiting.
        AudioManager* audio = AudioManager::Instance();
        const MemberVoiceSet* voices = audio ? audio->memberVoiceSet.get() : nullptr;
        if (!voices || voices->IsClip(kGreetingVoice) || voices->loadingCount == 0) break;
        co_await platform::NextFrame();
    }
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayMemberVoice(kGreetingVoice);
    // Cleared on every way out of the loop, also when the greeting never arrived, so the list
    // takes choices again.
    loading.voice = false;
}

void OshimenSelect::OnTapMember() {
    AudioManager* audio = AudioManager::Instance();
    // The profile can be tapped without a stored member or audio manager; then nothing plays.
    if (!mstIdolMember || !audio) return;
    const int index = GetRuntime()->GetRandom().Range(0, static_cast<int>(std::size(voiceIds)));
    audio->PlayMemberVoice(voiceIds[index]);
}

void OshimenSelect::OnOK() {
    AudioManager::PlayButtonSE();
    if (isFinished || !mstIdolMember) return;
    // Set before Close and the callback, so a second tap on OK reports nothing more.
    isFinished = true;
    if (AudioManager* audio = AudioManager::Instance()) audio->StopMemberVoice();
    // The id and the callback are taken into locals before Close, so the report needs nothing from
    // the closed popup.
    const int memberId = mstIdolMember->memberId;
    OnFinish finish = std::move(onFinish);
    Close();
    if (finish) finish(memberId);
}

}  // namespace morvane
