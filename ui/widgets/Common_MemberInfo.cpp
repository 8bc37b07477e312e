#include "ui/widgets/Common_MemberInfo.h"

#include <string>

#include "ui/content/ImageLoder.h"

namespace morvane {

namespace {
void SetText(platform::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}
}  // namespace

void Common_MemberInfo::Init() {
    if (imgMemberPhot) imgMemberPhot->SetActive(false);
    if (imgTeamIcon) imgTeamIcon->SetActive(false);
    for (platform::Text* text : {txtName, txtNickName, txtBirthDay, txtBloodType, txtBirthPlace})
        SetText(text, "");
}

void Common_MemberInfo::SetMemberInfoData(const MstIdolMember& member, std::function<void()> tap,
                                          std::function<void()> load) {
    idol = member;
    onTap = std::move(tap);
    onLoad = std::move(load);
    if (ImageLoder* loader = ImageLoder::Instance()) {
        loader->LoadSprite(
            "profMember", "prof_member" + std::to_string(member.memberId),
            platform::Guard(RefAs<Common_MemberInfo>(),
                            [](Common_MemberInfo& self, std::shared_ptr<platform::Sprite> photo) {
                                if (!photo) return;  // no photo: it stays hidden
                                if (self.imgMemberPhot) {
                                    self.imgMemberPhot->SetSprite(std::move(photo));
                                    self.imgMemberPhot->SetActive(true);
                                }
                                if (self.onLoad) self.onLoad();
                            }),
            true);
    }
    SetMemberInfo(member);
}

void Common_MemberInfo::SetMemberInfoDataWithSprite(const MstIdolMember& member,
                                                    std::shared_ptr<platform::Sprite> photo) {
    idol = member;
    if (imgMemberPhot) {
        imgMemberPhot->SetSprite(std::move(photo));
        imgMemberPhot->SetActive(true);
    }
    SetMemberInfo(member);
}

void Common_MemberInfo::SetMemberInfo(const MstIdolMember& member) {
    const int team = member.teamType == 99 ? 3 : member.teamType - 1;
    if (imgTeamIcon && team >= 0 && team < static_cast<int>(spTeams.size())) {
        imgTeamIcon->SetSprite(spTeams[static_cast<size_t>(team)].teamIcon);
        imgTeamIcon->SetActive(true);
    }
    SetText(txtName, member.memberName);
    SetText(txtNickName, member.nickname);
    SetText(txtBirthDay, member.birthDay);
    SetText(txtBloodType, member.bloodType);
    SetText(txtBirthPlace, member.hometown);
}

void Common_MemberInfo::OnMemberTap() {
    if (onTap) onTap();
}

}  // namespace morvane
