// The icon selection: the chosen icon's name, the favourite member and the costume-match mark over the
// deck's total bonus, the category choice, the grid of owned icons and OK.
#include "outgame/cards/CardsLayout.h"
#include "outgame/cards/IconSelect.h"
#include "outgame/cards/TotalPctg.h"
#include "platform/ui/Dropdown.h"
#include "ui/widgets/UICustomGridLayoutGroup.h"

namespace morvane {
namespace {

// The 30 units of height beyond the width hold the owned count below the picture.
constexpr platform::Vec2 kCell{200, 230};

// Builds an empty cell and stores its parts in the item's pointers; SetIconData fills them
// whenever the grid gives the cell an icon.
platform::Template Cell() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        auto* item = Kit::Root<IconSelectItem>(parent, "IconSelectItem");
        // Leaves the lowest 30 units free for the count strip made further down, so the two don't
        // overlap.
        auto* button = Kit::Node<platform::Button>(*item, "Button", Kit::Inset(0, 30, 0, 0));
        button->SetSprite(Theme::Picture(ThemePicture::Slot));
        button->type = platform::Image::Type::Sliced;
        Kit::OnClick(*button, *item, &IconSelectItem::OnSelect);
        item->icon = Kit::Picture(*button, "icon", nullptr, Kit::Inset(14, 14, 14, 14));
        auto* frame = Kit::Node<platform::Image>(*item, "selectFrame", Kit::Inset(-6, 24, -6, -6));
        frame->SetColor({0.93f, 0.42f, 0.60f, 0.45f});
        // The frame lies over the button and reaches 6 units past it, so it must let taps through
        // to the button.
        frame->raycastTarget = false;
        item->selectFrame = frame;
        item->badge = Kit::Badge(*item, "badge", "NEW", Kit::Anchored({0, 1}, {-4, 4}, {90, 44})).badge;
        item->haveData.node = Kit::Node(*item, "have", Kit::Bottom(30));
        item->haveData.num = Kit::Label(*item->haveData.node, "num", "", Kit::Fill(), Theme::Caption());
        return item;
    });
}

}  // namespace

platform::Template IconSelect::Layout() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        platform::SceneObject* body = nullptr;
        // The dialog also hands back the body, the parent of all that follows. Measured from its
        // top, the parts stack without overlap: the name plate to 150, the total from 170 to 280,
        // the dropdown from 300 to 400 and the list from 420.
        auto* popup = cards::Dialog<IconSelect>(parent, "IconSelect", "アイコン選択", {1000, 1700}, body);
        Kit::Panel(*body, "NamePlate", Kit::Top(150), ThemePicture::Slot);
        popup->nameData.icon =
            Kit::Label(*body, "icon", "", Kit::Top(70, 10), {Theme::kFontBody, Theme::kInk});
        popup->nameData.member =
            Kit::Label(*body, "member", "", Kit::Top(60, 80), {Theme::kFontSmall, Theme::kInk});
        // IconBonus colours both names with these, so the normal colour equals the ink the labels
        // start with.
        popup->nameData.normal = Theme::kInk;
        popup->nameData.match = Theme::kAccent;
        popup->nameData.effect =
            Kit::Badge(*body, "effect", "衣装ボーナス", Kit::Anchored({1, 1}, {-10, -10}, {200, 52})).badge;
        // Hidden until IconBonus finds a match.
        popup->nameData.effect->SetActive(false);

        auto* total = Kit::Node<TotalPctg>(*body, "totalPctg", Kit::Top(110, 170));
        Kit::Panel(*total, "Back", Kit::Fill(), ThemePicture::Slot);
        Kit::Label(*total, "Caption", "デッキボーナス", Kit::Anchored({0, 0.5f}, {40, 0}, {260, 80}),
                   Theme::Small());
        total->txt = Kit::Label(*total, "txt", "", Kit::Anchored({0.5f, 0.5f}, {120, 0}, {400, 100}),
                                {Theme::kFontLarge, Theme::kInk, platform::TextAnchor::MiddleRight});
        total->crown = Kit::Badge(*total, "crown", "★", Kit::Anchored({1, 0.5f}, {-30, 0}, {80, 80})).badge;
        // The percent sign goes into the number's own text, as in "5.0%", so no separate percent
        // label is made here.
        total->signInText = true;
        total->normal = Theme::kInk;
        total->over = Theme::kWarning;
        // Runs after the text, crown and colours are set, because it puts those parts into their
        // starting state.
        total->Initialize();
        popup->totalPctg = total;

        auto* dropdown = Kit::Node<platform::Dropdown>(*body, "dropdownIcon", Kit::Top(100, 300));
        dropdown->SetSprite(Theme::Picture(ThemePicture::Slot));
        dropdown->type = platform::Image::Type::Sliced;
        dropdown->itemHeight = 100;
        dropdown->captionText =
            Kit::Label(*dropdown, "Label", "", Kit::Inset(Theme::kGap, 0, Theme::kGap, 0), Theme::Small())
                ->RefAs<platform::Text>();
        // Guarded by a reference to the popup, so a late event can't reach one that has gone.
        dropdown->onValueChanged.AddListener(platform::Guard(
            popup->RefAs<IconSelect>(), [](IconSelect& self, int value) { self.OnChangeIcon(value); }));
        popup->dropdownIcon = dropdown;

        // The 420 on top clears the dropdown and the 180 at the bottom leaves room for OK.
        auto list = Kit::ListWith<UICustomGridLayoutGroup>(*body, "Icons", Kit::Inset(0, 180, 0, 420));
        popup->scroll = list.scroll;
        UICustomGridLayoutGroup& grid = *list.content;
        grid.cellTemplate = Cell();
        grid.cellSize(kCell);
        grid.cellSpacing({20, 20});
        grid.padding = {20, 0, 20, 20};
        // Four cells of 200 and three gaps of 20 take 860 of the dialog's 1000 units, which leaves
        // room for the padding; a wider cell or a fifth column must be checked against this.
        grid.lineCount(4);
        popup->grid = &grid;
        cards::Action(*body, "OK", "OK", Kit::Anchored({0.5f, 0}, {0, 40}, Theme::kButtonSize), *popup,
                      &IconSelect::OnOK);
        return popup;
    });
}

}  // namespace morvane
