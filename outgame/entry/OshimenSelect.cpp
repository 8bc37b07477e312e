#include "outgame/entry/OshimenSelect.h"

#include <algorithm>

#include "core/GameData.h"
#include "data/MasterData.h"
#include "platform/text/Format.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/audio/AudioManager.h"

namespace morvane {

void OshimenItem::SetMemberData(const MstIdolMember& member, OnClick click) {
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
    const auto& members = MasterData::Instance().mstIdolMemberList;
    if (!members || !content) return;
    const std::vector<int32_t>& hidden = GameData::Instance().notDispOshiMemberIdList;
    for (const MstIdolMember& member : *members) {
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
    if (mstIdolMember && mstIdolMember->memberId == member.memberId) return;
    if (msg) msg->SetActive(false);
    if (loading.image || loading.voice) return;
    AudioManager::PlayButtonSE();
    if (txtProfile) {
        txtProfile->SetText(member.memberName + "\n" + member.nickname + "\n誕生日：" + member.birthDay +
                            "\n出身地：" + member.hometown);
    }
    for (OshimenItem* item : oshimenItems) {
        item->SetSelected(item->mstIdolMember.memberId == member.memberId);
    }
    mstIdolMember = member;
    if (btnSelect) btnSelect->SetInteractable(true);
}

void OshimenSelect::OnOK() {
    AudioManager::PlayButtonSE();
    if (isFinished || !mstIdolMember) return;
    isFinished = true;
    const int memberId = mstIdolMember->memberId;
    OnFinish finish = std::move(onFinish);
    Close();
    if (finish) finish(memberId);
}

}  // namespace morvane
