// The profile: the favourite member's panel along the top, the favourite card beside the player's icon,
// title, name and figures, and the buttons to the personal settings.
#include "outgame/cards/CardsLayout.h"
#include "outgame/entry/EntryLayout.h"
#include "outgame/social/Profile.h"
#include "ui/widgets/Common_Card.h"
#include "ui/widgets/Common_MemberInfo.h"
#include "ui/widgets/SyougouUI.h"

namespace morvane {
namespace {

constexpr TextStyle kCaption{Theme::kFontCaption, Theme::kInkMuted, platform::TextAnchor::MiddleLeft};
constexpr TextStyle kValue{Theme::kFontBody, Theme::kInk, platform::TextAnchor::MiddleLeft};

// The member's panel: the photo at the left on its frame, the name and nickname beside it; the whole
// panel takes the tap, since a member may have no photo. Rects are placed by their upper left corner.
platform::Template MemberInfo() {
    // The lambda runs at each instantiation, so SetMember gets a fresh panel after Initialize has
    // destroyed the previous one.
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        auto* info = Kit::Node<Common_MemberInfo>(parent, "Common_MemberInfo", Kit::Fill());
        auto* tap = Kit::Node<platform::Button>(*info, "Tap", Kit::Fill());
        // Zero alpha makes the button invisible while it still covers the whole panel for taps.
        tap->SetColor({1, 1, 1, 0});
        Kit::OnClick(*tap, *info, &Common_MemberInfo::OnMemberTap);
        const platform::RectData photo = Kit::Anchored({0, 0.5f}, {30, 0}, {180, 220});
        auto* frame = Kit::Panel(*info, "PhotoFrame", photo, ThemePicture::Slot);
        // The frame is drawn over the tap button, so it must not catch the taps meant for it.
        frame->raycastTarget = false;
        frame->SetColor({0.96f, 0.86f, 0.9f, 1});
        info->imgMemberPhot = Kit::Picture(*info, "imgMemberPhot", nullptr, photo);
        // The photo spans x 30 to 210, so the texts start 40 further right at 250. The name takes
        // 80 from -60 down to -140, and the nickname follows at -150.
        info->txtName = Kit::Label(*info, "txtName", "", Kit::Anchored({0, 1}, {250, -60}, {620, 80}),
                                   {Theme::kFontTitle, Theme::kInk, platform::TextAnchor::MiddleLeft});
        info->txtNickName =
            Kit::Label(*info, "txtNickName", "", Kit::Anchored({0, 1}, {250, -150}, {620, 60}), kCaption);
        return info;
    });
}

// One row of the button table. The handler is a member pointer, so the constant table can be bound
// to whichever popup is being built.
struct Button {
    const char* name;
    const char* label;
    void (Profile::*handler)();
};

constexpr Button kButtons[] = {
    {"btnChangeName", "名前変更", &Profile::OnChangePlaterName},
    {"btnChangeIcon", "アイコン変更", &Profile::OnChangeIcon},
    {"btnChangeSyogo", "称号変更", &Profile::OnChangeSyogo},
    {"btnChangeItem", "アイテム変更", &Profile::OnChangeItem},
    {"btnRecord", "戦績", &Profile::OnRecord},
    {"btnClose", "閉じる", &Profile::OnClose},
};

}  // namespace

platform::Template Profile::Layout() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        // Dialog hands back the content area through this pointer. The widgets below are parented
        // to it, while the popup keeps the pointers that Profile fills later.
        platform::SceneObject* body = nullptr;
        auto* popup = entry::Dialog<Profile>(parent, "Profile", "プロフィール", {1000, 1500}, body);

        auto* member = Kit::Panel(*body, "MemberInfo", Kit::Top(280), ThemePicture::Slot);
        // The inner node is separate from the slot panel because Initialize empties and hides it;
        // the slot behind stays visible when there is no member.
        popup->profileMemberInfo.node = Kit::Node(*member, "Node", Kit::Fill());
        // Only the template is stored here; SetMember creates the panel once the member is known.
        // The card works the same way through SetCard.
        popup->profileMemberInfo.memberInfo = MemberInfo();

        // The card at the left under the member, the player's facts to its right; placed by their upper
        // left corners.
        popup->profileCard.node = Kit::Node(*body, "Card", Kit::Anchored({0, 1}, {20, -310}, {300, 400}));
        popup->profileCard.card = Common_Card::Standard(Common_Card_Base::card_middle);
        popup->profileCard.cardInformation = cards::CardInformation();
        auto* iconFrame = Kit::Panel(*body, "IconFrame", Kit::Anchored({0, 1}, {350, -310}, {150, 150}),
                                     ThemePicture::Slot);
        iconFrame->raycastTarget = false;
        // The inset of 8 on each side leaves a 134 square picture inside the 150 frame.
        popup->profileIcon.img = Kit::Picture(*iconFrame, "imgIcon", nullptr, Kit::Inset(8, 8, 8, 8));
        popup->profileSyougou.node =
            Kit::Node(*body, "Syougou", Kit::Anchored({0, 1}, {520, -310}, {380, 80}));
        // The template has the same 380 by 80 size as the node it is placed in, so change both
        // together.
        popup->profileSyougou.syougouTemplate = SyougouUI::Standard({380, 80});
        popup->txtPlayerName =
            Kit::Label(*body, "txtPlayerName", "", Kit::Anchored({0, 1}, {520, -395}, {380, 60}), kValue);
        struct Row {
            const char* name;
            const char* label;
            platform::Text* Profile::*text;
        };
        const Row rows[] = {{"txtRank", "ランク", &Profile::txtRank},
                            {"txtCoin", "コイン", &Profile::txtCoin},
                            {"txtRankingOshimen", "推しメンランキング", &Profile::txtRankingOshimen}};
        for (size_t i = 0; i < std::size(rows); ++i) {
            // Rows start at -490, -565 and -640. Being 60 high, they leave gaps of 15 and end at
            // -700, just above the card's lower edge at -710.
            const float y = -490 - static_cast<float>(i) * 75;
            Kit::Label(*body, std::string(rows[i].name) + "Label", rows[i].label,
                       Kit::Anchored({0, 1}, {350, y}, {290, 60}), kCaption);
            // The member pointer picks which text field of the popup receives the new label, so
            // another figure needs only another row in the table.
            popup->*rows[i].text =
                Kit::Label(*body, rows[i].name, "", Kit::Anchored({0, 1}, {650, y}, {250, 60}), kValue);
        }

        // Two columns of buttons along the bottom.
        for (size_t i = 0; i < std::size(kButtons); ++i) {
            // Even entries go left and odd ones right; centres 400 apart leave 20 between buttons
            // 380 wide.
            const float x = i % 2 == 0 ? -200.0f : 200.0f;
            // Rows fill from the top: entries 0 and 1 get factor 2, entries 4 and 5 get 0. The
            // subtraction is unsigned, so a seventh entry would wrap round to a huge value; raise
            // the 2 when adding a row.
            const float y = static_cast<float>(2 - i / 2) * (Theme::kButtonSize.y + Theme::kGap);
            // The style follows the handler, not the position, so the close button keeps its
            // secondary look if the table is reordered.
            const auto style = kButtons[i].handler == &Profile::OnClose ? Kit::ButtonStyle::Secondary
                                                                        : Kit::ButtonStyle::Primary;
            entry::Action(*body, kButtons[i].name, kButtons[i].label,
                          Kit::Anchored({0.5f, 0}, {x, y}, {380, Theme::kButtonSize.y}), *popup,
                          kButtons[i].handler, style);
        }
        return popup;
    });
}

}  // namespace morvane
