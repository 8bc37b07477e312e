// The three narrowing panels of the card lists: sections of switches in a scrolling column, with OK
// and cancel.
#include "outgame/cards/CardsLayout.h"
#include "outgame/cards/CollectionNarrowDown.h"
#include "platform/ui/GridLayoutGroup.h"
#include "ui/kit/Kit.h"

namespace morvane {
namespace {

// Three columns take 3 * 250 + 2 * 16 = 782 of the panel's width of 980. Widening the switches or
// adding a column has to stay within that.
constexpr platform::Vec2 kSwitchSize{250, 84};
constexpr int kColumns = 3;

platform::GridLayoutGroup* SwitchGrid(platform::SceneObject& parent, const std::string& name) {
    auto* grid = Kit::Node<platform::GridLayoutGroup>(parent, name, Kit::Fill());
    grid->cellSize = kSwitchSize;
    grid->spacing = {16, 16};
    // With the column count fixed, more switches add rows: the five tiers fill one row of three
    // and one of two, 2 * 84 + 16 = 184 high.
    grid->constraint = platform::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = kColumns;
    return grid;
}

// The text is a child named "Text", and Group looks it up by that name. The returned element wraps
// it, so hiding the heading also removes its 64 of height from the column.
platform::SceneObject* Heading(platform::SceneObject& parent, const std::string& name,
                               const std::string& text) {
    auto* heading = Kit::Node<platform::LayoutElement>(parent, name, Kit::Fill());
    heading->layout.preferredHeight = 64;
    Kit::Label(*heading, "Text", text, Kit::Fill(),
               {Theme::kFontSmall, Theme::kInkMuted, platform::TextAnchor::MiddleLeft});
    return heading;
}

// Builds a blank switch. CollectionNarrowDownElement::SetData later gives it the text, the number
// and one of the two label colours stored here.
platform::Template Element() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        auto* element = Kit::Root<CollectionNarrowDownElement>(parent, "CollectionNarrowDownElement");
        auto* toggle = Kit::Node<platform::Toggle>(*element, "Toggle", Kit::Fill());
        toggle->SetSprite(Theme::Picture(ThemePicture::Slot));
        toggle->type = platform::Image::Type::Sliced;
        auto* on = Kit::Picture(*toggle, "On", Theme::Picture(ThemePicture::TabActive), Kit::Fill(), false);
        on->type = platform::Image::Type::Sliced;
        // The picture starts disabled to match a switch that is off; as the toggle's graphic it
        // then follows the toggle's state.
        on->enabled = false;
        toggle->graphic = on->RefAs<platform::Graphic>();
        element->toggle = toggle;
        element->label =
            Kit::Label(*toggle, "Label", "", Kit::Inset(8, 0, 8, 0), {Theme::kFontCaption, Theme::kInk});
        element->normal = Theme::kInk;
        element->disable = {0.72f, 0.7f, 0.72f, 1};
        return element;
    });
}

// The group has no elementTemplate yet. CollectionNarrowDownBase::Build copies the panel's own
// into it before SetGroupData asks for switches.
platform::Template Group() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        auto* group = parent.AddChild<CollectionNarrowDownGroup>("CollectionNarrowDownGroup");
        group->childForceExpandHeight = false;
        group->spacing = 8;
        group->heading = Heading(*group, "Heading", "");
        // Yields null if the child is missing or is not a text, in which case SetGroupData leaves
        // the heading's text alone.
        group->txtHeading = dynamic_cast<platform::Text*>(group->heading->Find("Text"));
        group->node = SwitchGrid(*group, "Node");
        return group;
    });
}

// T must derive from CollectionNarrowDownBase, whose fields are filled and whose button handlers
// are bound here. Each panel type gets the same full set of sections; which of them appear is
// decided when Build runs, so a new panel type needs no layout of its own.
template <class T>
T* NarrowDownPanel(platform::SceneObject& parent, const std::string& name) {
    T* panel = Kit::Root<T>(parent, name);
    Kit::Blocker(*panel, 0);
    platform::SceneObject* body =
        Kit::TitledPanel(*panel, "Panel", Kit::Centered(0, 0, {980, 1560}), "絞り込み").body;
    // Build creates the switches and team groups from these two, so they have to be in place
    // before a Show method is called.
    panel->elementTemplate = Element();
    panel->groupTemplate = Group();
    // The bottom inset is the height of a button plus a gap, which keeps the scrolling list above
    // OK and Cancel.
    auto list = Kit::ListWith<platform::VerticalLayoutGroup>(
        *body, "List", Kit::Inset(0, Theme::kButtonSize.y + Theme::kGap, 0, 0));
    platform::VerticalLayoutGroup* column = list.content;
    // The column's height follows its visible sections, so a hidden section leaves no hole and
    // shortens the scrolling.
    column->verticalFit = platform::SizeFit::PreferredSize;
    column->childForceExpandHeight = false;
    column->spacing = 12;

    auto* rarity = Kit::Node<platform::VerticalLayoutGroup>(*column, "Rarity", Kit::Fill());
    rarity->childForceExpandHeight = false;
    Heading(*rarity, "Heading", "レアリティ");
    panel->rarityArea = rarity;
    panel->rarityNode = SwitchGrid(*rarity, "Node");
    // Like the other two sections, it is hidden until Build turns it on for a panel that uses it.
    rarity->SetActive(false);

    auto* other = Kit::Node<platform::VerticalLayoutGroup>(*column, "Other", Kit::Fill());
    other->childForceExpandHeight = false;
    Heading(*other, "Heading", "その他");
    panel->otherArea = other;
    panel->otherNode = SwitchGrid(*other, "Node");
    other->SetActive(false);

    // Serves as memberNode, so the team groups that Build adds are stacked below the check-all row
    // created next.
    auto* members = Kit::Node<platform::VerticalLayoutGroup>(*column, "Members", Kit::Fill());
    members->childForceExpandHeight = false;
    members->spacing = 8;
    auto* allRow = Kit::Node<platform::LayoutElement>(*members, "AllCheckRow", Kit::Fill());
    allRow->layout.preferredHeight = 90;
    Kit::Label(*allRow, "Heading", "メンバー", Kit::Anchored({0, 0.5f}, {0, 0}, {300, 64}),
               {Theme::kFontSmall, Theme::kInkMuted, platform::TextAnchor::MiddleLeft});
    auto* all = Kit::Node<platform::Toggle>(*allRow, "AllCheck", Kit::Anchored({1, 0.5f}, {0, 0}, {280, 80}));
    all->SetSprite(Theme::Picture(ThemePicture::Tab));
    all->type = platform::Image::Type::Sliced;
    auto* on = Kit::Picture(*all, "On", Theme::Picture(ThemePicture::TabActive), Kit::Fill(), false);
    on->type = platform::Image::Type::Sliced;
    on->enabled = false;
    all->graphic = on->RefAs<platform::Graphic>();
    Kit::Label(*all, "Label", "すべて選択", Kit::Fill(), Theme::OnDark());
    // Only stored here; Build attaches the listener that passes its changes to OnAllCheck.
    panel->tglAllCheck = all;
    panel->memberNode = members;
    members->SetActive(false);

    platform::Button* ok = Kit::LabelledButton(
        *body, "OK", "OK", Kit::Anchored({0.5f, 0}, {200, Theme::kButtonSize.y / 2}, Theme::kButtonSize));
    // The handler is the base class's. What differs between the panels is the virtual Answer it
    // ends in.
    Kit::OnClick(*ok, *panel, &CollectionNarrowDownBase::OnOk);
    platform::Button* cancel =
        Kit::LabelledButton(*body, "Cancel", "キャンセル",
                            Kit::Anchored({0.5f, 0}, {-200, Theme::kButtonSize.y / 2}, Theme::kButtonSize),
                            Kit::ButtonStyle::Secondary);
    Kit::OnClick(*cancel, *panel, &CollectionNarrowDownBase::OnCancel);
    return panel;
}

}  // namespace

namespace cards {

// The three builders differ only in the class they create, which fixes the Show method to call and
// the arguments the callback receives.
platform::Template NarrowDownRarity() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        return NarrowDownPanel<CollectionNarrowDownRarity>(parent, "CollectionNarrowDownRarity");
    });
}

platform::Template NarrowDownMember() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        return NarrowDownPanel<CollectionNarrowDownMember>(parent, "CollectionNarrowDownMember");
    });
}

// Serves both the team members and the graduated ones: the archive flag of
// ShowCollectionNarrowDown makes that choice when the panel is shown, not the template.
platform::Template NarrowDown() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        return NarrowDownPanel<CollectionNarrowDown>(parent, "CollectionNarrowDown");
    });
}

}  // namespace cards
}  // namespace morvane
