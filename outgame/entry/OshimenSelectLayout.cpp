// The favourite-member choice: a grid of member tiles, the chosen member's profile and the confirm button.
#include "outgame/entry/EntryLayout.h"
#include "outgame/entry/OshimenSelect.h"
#include "platform/ui/GridLayoutGroup.h"
#include "ui/widgets/Common_MemberInfo.h"

namespace morvane {
namespace {

constexpr platform::Vec2 kTile{270, 170};

platform::Template Tile() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        auto* item = Kit::Node<OshimenItem>(parent, "OshimenItem", Kit::Centered(0, 0, kTile));
        auto* face = Kit::Node<platform::Button>(*item, "Face", Kit::Fill());
        face->SetSprite(Theme::Picture(ThemePicture::Slot));
        face->type = platform::Image::Type::Sliced;
        Kit::OnClick(*face, *item, &OshimenItem::OnTap);
        item->imgMember = face;
        item->txtName = Kit::Label(*face, "txtName", "", Kit::Top(80, 40), Theme::Body());
        item->txtRomajiName = Kit::Label(*face, "txtRomajiName", "", Kit::Bottom(50, 25), Theme::Caption());
        auto mark = Kit::Badge(*face, "imgSelect", "✓", Kit::Anchored({0, 1}, {8, -8}, Theme::kBadgeSize));
        item->imgSelect = mark.badge;
        return item;
    });
}

// The chosen member's profile: the photo (a tap plays a voice) beside the name and the facts.
platform::Template MemberInfo() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        auto* info = Kit::Node<Common_MemberInfo>(parent, "Common_MemberInfo", Kit::Fill());
        const platform::RectData photoRect = Kit::Anchored({0, 0.5f}, {160, 0}, {240, 290});
        auto* frame = Kit::Panel(*info, "PhotoFrame", photoRect, ThemePicture::Slot);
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
            const float y = -125 - static_cast<float>(i) * 50;
            Kit::Label(*info, std::string(facts[i].name) + "Label", facts[i].label,
                       Kit::Anchored({0, 1}, {kLeft, y}, {kLabelWidth, 46}), caption);
            info->*facts[i].text = Kit::Label(
                *info, facts[i].name, "",
                Kit::Anchored({0, 1}, {kLeft + kLabelWidth + 10, y}, {kColumnWidth - kLabelWidth - 10, 46}),
                value);
        }
        return info;
    });
}

}  // namespace

platform::Template OshimenSelect::Layout() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        platform::SceneObject* body = nullptr;
        auto* popup =
            entry::Dialog<OshimenSelect>(parent, "OshimenSelect", "推しメン選択", {1000, 1700}, body);
        auto* profile = Kit::Panel(*body, "MemberInfo", Kit::Top(340), ThemePicture::Slot);
        popup->nodeMemberInfo = profile;
        popup->memberInfoTemplate = MemberInfo();
        popup->msg = Kit::Label(*profile, "msg", "あなたの推しメンを\n選んでください", Kit::Fill(),
                                {Theme::kFontTitle, Theme::kAccent});
        auto list = Kit::List(*body, "Members", Kit::Inset(0, Theme::kButtonSize.y + Theme::kGap, 0, 370));
        auto* grid = Kit::Node<platform::GridLayoutGroup>(*list.content, "Grid", Kit::Fill());
        list.content->Rect().sizeDelta = {0, 1400};
        grid->cellSize = kTile;
        grid->spacing = {Theme::kGap, Theme::kGap};
        grid->constraint = platform::GridLayoutGroup::Constraint::FixedColumnCount;
        grid->constraintCount = 3;
        grid->childAlignment = platform::TextAnchor::UpperCenter;
        popup->content = grid;
        popup->itemTemplate = Tile();
        popup->btnSelect =
            entry::Action(*body, "btnSelect", "決定", entry::BottomButton(0), *popup, &OshimenSelect::OnOK);
        return popup;
    });
}

}  // namespace morvane
