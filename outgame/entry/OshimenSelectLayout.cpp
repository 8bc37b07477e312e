// The favourite-member choice: a grid of member tiles, the chosen member's profile and the confirm button.
#include "outgame/entry/EntryLayout.h"
#include "outgame/entry/OshimenSelect.h"
#include "platform/ui/GridLayoutGroup.h"
#include "ui/widgets/Common_MemberInfo.h"

namespace morvane {
namespace {

// Serves twice: as the size of the tile itself and as the grid's cell size below, so the two can't
// drift apart.
constexpr platform::Vec2 kTile{270, 170};

// Builds one tile. The names start empty and are filled per member later, so one template serves
// all members.
platform::Template Tile() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        auto* item = Kit::Node<OshimenItem>(parent, "OshimenItem", Kit::Centered(0, 0, kTile));
        auto* face = Kit::Node<platform::Button>(*item, "Face", Kit::Fill());
        face->SetSprite(Theme::Picture(ThemePicture::Slot));
        face->type = platform::Image::Type::Sliced;
        // The tap lands on the face but is handled by the item, which holds the member and the
        // callback to pass it to.
        Kit::OnClick(*face, *item, &OshimenItem::OnTap);
        // The button is itself an image, so the member's photo replaces the slot picture on the
        // same object that takes the tap.
        item->imgMember = face;
        item->txtName = Kit::Label(*face, "txtName", "", Kit::Top(80, 40), Theme::Body());
        item->txtRomajiName = Kit::Label(*face, "txtRomajiName", "", Kit::Bottom(50, 25), Theme::Caption());
        auto mark = Kit::Badge(*face, "imgSelect", "✓", Kit::Anchored({0, 1}, {8, -8}, Theme::kBadgeSize));
        item->imgSelect = mark.badge;
        return item;
    });
}

}  // namespace

// Dialog fills body, so it must run before any child is placed in it. The pointers stored on the
// popup are what its methods work with later.
platform::Template OshimenSelect::Layout() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        platform::SceneObject* body = nullptr;
        auto* popup =
            entry::Dialog<OshimenSelect>(parent, "OshimenSelect", "推しメン選択", {1000, 1700}, body);
        auto* profile = Kit::Panel(*body, "MemberInfo", Kit::Top(340), ThemePicture::Slot);
        popup->nodeMemberInfo = profile;
        popup->memberInfoTemplate = Common_MemberInfo::Standard();
        // The prompt fills the same panel that nodeMemberInfo names as the place of the profile,
        // so prompt and profile share one area.
        popup->msg = Kit::Label(*profile, "msg", "あなたの推しメンを\n選んでください", Kit::Fill(),
                                {Theme::kFontTitle, Theme::kAccent});
        // The last inset, 370, keeps the list 30 below the 340 high profile panel; the second one
        // keeps the confirm button's height plus a gap free at the bottom.
        auto list = Kit::List(*body, "Members", Kit::Inset(0, Theme::kButtonSize.y + Theme::kGap, 0, 370));
        auto* grid = Kit::Node<platform::GridLayoutGroup>(*list.content, "Grid", Kit::Fill());
        // A fixed height, set before any tile exists: it does not follow the number of members.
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
