/*
 * Fills a profile panel from one member record. Init() blanks the texts and hides both pictures;
 * after that either public setter stores the record and ends in SetMemberInfo(), which writes the
 * team icon and the texts. The setters differ in the photo: one loads it by member id and reports
 * through onLoad, the other is handed a sprite. A tap on the photo reaches the stored onTap
 * through OnMemberTap(). Widgets that are null are skipped, so a layout may leave some out.
 */
#include "ui/widgets/Common_MemberInfo.h"

#include <string>

#include "ui/content/ImageLoder.h"
#include "ui/kit/Kit.h"

namespace morvane {

namespace {
void SetText(platform::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}
}  // namespace

// Hidden pictures matter here because later steps only switch them on: the photo once a sprite is
// set, the icon once a team matches.
void Common_MemberInfo::Init() {
    if (imgMemberPhot) imgMemberPhot->SetActive(false);
    if (imgTeamIcon) imgTeamIcon->SetActive(false);
    for (platform::Text* text : {txtName, txtNickName, txtBirthDay, txtBloodType, txtBirthPlace})
        SetText(text, "");
}

void Common_MemberInfo::SetMemberInfoData(const MstIdolMember& member, std::function<void()> tap,
                                          std::function<void()> load) {
    // The record and both callbacks are stored before the load starts, so the photo callback finds
    // onLoad in place however soon it runs. Texts and icon do not wait for the photo.
    idol = member;
    onTap = std::move(tap);
    onLoad = std::move(load);
    if (ImageLoder* loader = ImageLoder::Instance()) {
        loader->LoadSprite(
            "profMember", "prof_member" + std::to_string(member.memberId),
            platform::Guard(RefAs<Common_MemberInfo>(),
                            [](Common_MemberInfo& self, std::shared_ptr<platform::Sprite> photo) {
                                // This return also skips onLoad, so a caller must not count on
                                // onLoad to learn that loading has ended.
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

// Shows the given photo at once and calls no onLoad; onTap keeps whatever an earlier
// SetMemberInfoData() stored.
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
    // Maps the team number to an index in spTeams: 1 gives 0, 3 gives 2 and 99 gives 3. A teamType
    // of 0 gives -1, which the range check below rejects, leaving the icon as it was.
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

platform::Template Common_MemberInfo::Standard() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        auto* info = Kit::Node<Common_MemberInfo>(parent, "Common_MemberInfo", Kit::Fill());
        const platform::RectData photoRect = Kit::Anchored({0, 0.5f}, {160, 0}, {240, 290});
        auto* frame = Kit::Panel(*info, "PhotoFrame", photoRect, ThemePicture::Slot);
        // The frame takes no taps; the photo button created next on the same rectangle does.
        frame->raycastTarget = false;
        frame->SetColor({0.96f, 0.86f, 0.9f, 1});
        auto* photo = Kit::Node<platform::Button>(*info, "imgMemberPhot", photoRect);
        Kit::OnClick(*photo, *info, &Common_MemberInfo::OnMemberTap);
        info->imgMemberPhot = photo;
        // The texts' column starts right of the photo and ends inside the panel's right edge; each
        // rectangle is placed by its upper left corner.
        constexpr float kLeft = 430;
        constexpr float kLabelWidth = 170;
        constexpr float kColumnWidth = 470;
        info->txtName =
            Kit::Label(*info, "txtName", "", Kit::Anchored({0, 1}, {kLeft, -55}, {kColumnWidth, 70}),
                       {Theme::kFontTitle, Theme::kInk, platform::TextAnchor::MiddleLeft});
        // Ties each row's node name and caption to the text field it fills, so the loop below can
        // create the value label and store it through the member pointer.
        struct Fact {
            const char* name;
            const char* label;
            platform::Text* Common_MemberInfo::*text;
        };
        const Fact facts[] = {{"txtNickName", "ニックネーム", &Common_MemberInfo::txtNickName},
                              {"txtBirthDay", "誕生日", &Common_MemberInfo::txtBirthDay},
                              {"txtBloodType", "血液型", &Common_MemberInfo::txtBloodType},
                              {"txtBirthPlace", "出身地", &Common_MemberInfo::txtBirthPlace}};
        const TextStyle caption{Theme::kFontCaption, Theme::kInkMuted, platform::TextAnchor::MiddleLeft};
        const TextStyle value{Theme::kFontSmall, Theme::kInk, platform::TextAnchor::MiddleLeft};
        for (size_t i = 0; i < std::size(facts); ++i) {
            // Rows are 50 apart and 46 high, at y -125, -175, -225 and -275.
            const float y = -125 - static_cast<float>(i) * 50;
            Kit::Label(*info, std::string(facts[i].name) + "Label", facts[i].label,
                       Kit::Anchored({0, 1}, {kLeft, y}, {kLabelWidth, 46}), caption);
            // The value starts 10 after its caption, at 430 + 170 + 10 = 610, and is 470 - 170 -
            // 10 = 290 wide, so it ends at 900 like the name above.
            info->*facts[i].text = Kit::Label(
                *info, facts[i].name, "",
                Kit::Anchored({0, 1}, {kLeft + kLabelWidth + 10, y}, {kColumnWidth - kLabelWidth - 10, 46}),
                value);
        }
        return info;
    });
}

}  // namespace morvane
