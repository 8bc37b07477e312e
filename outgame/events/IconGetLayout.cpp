// The result popups of an icon draw (one icon, several icons) and the bonus rewards of a draw.
#include "outgame/entry/EntryLayout.h"
#include "outgame/events/GachaOmake.h"
#include "outgame/events/GachaOmakeItem.h"
#include "outgame/events/IconGet.h"
#include "outgame/events/IconGetItem.h"
#include "platform/ui/GridLayoutGroup.h"

namespace morvane {
namespace {

// An icon on its frame with the new mark at its corner.
platform::Template Item(float size) {
    // size is captured by value because the builder runs later, once for each icon that
    // IconGet::Show instantiates.
    return platform::Template([size](platform::SceneObject& parent) -> platform::SceneObject* {
        auto* item = Kit::Node<IconGetItem>(parent, "IconGetItem", Kit::Centered(0, 0, size, size));
        Kit::Panel(*item, "Frame", Kit::Fill(), ThemePicture::Slot);
        item->imgIcon = Kit::Picture(*item, "imgIcon", nullptr, Kit::Inset(10, 10, 10, 10));
        item->imgIcon->SetActive(false);
        item->goNew = Kit::Badge(*item, "goNew", "NEW", Kit::Anchored({1, 1}, {10, 10}, {100, 50})).badge;
        return item;
    });
}

// Shared by both result popups, which differ in dialog size, cell size, columns and the height
// kept for the rows. name is captured as a bare pointer, so it must outlive the template; both
// callers pass literals.
platform::Template Layout(const char* name, platform::Vec2 size, float cell, int columns, float rowsHeight) {
    return platform::Template([=](platform::SceneObject& parent) -> platform::SceneObject* {
        platform::SceneObject* body = nullptr;
        auto* popup = entry::Dialog<IconGet>(parent, name, "アイコンゲット！", size, body);
        auto* grid = Kit::Node<platform::GridLayoutGroup>(*body, "goParent", Kit::Top(rowsHeight, 20));
        grid->cellSize = {cell, cell};
        grid->spacing = {Theme::kGap, Theme::kGap};
        // With five columns the sixth icon starts the second row; with one column the single icon
        // stays centred at the top.
        grid->constraint = platform::GridLayoutGroup::Constraint::FixedColumnCount;
        grid->constraintCount = columns;
        grid->childAlignment = platform::TextAnchor::UpperCenter;
        popup->goParent = grid;
        // Built with the grid's own cell size, so frame and cell match.
        popup->iconGetItem = Item(cell);
        // The grid starts at 20 and is rowsHeight tall, so the text begins 30 below it: at 370 for
        // the single icon's 320. It takes markup because the gain message carries a colour tag,
        // and stays empty until Show fills it.
        popup->txtInfo =
            Kit::MarkupLabel(*body, "txtInfo", "", Kit::Top(160, rowsHeight + 50), Theme::Small());
        entry::Action(*body, "btnExchange", "交換所へ", entry::BottomButton(-190), *popup,
                      &IconGet::OnExchange, Kit::ButtonStyle::Secondary);
        entry::Action(*body, "btnClose", "閉じる", entry::BottomButton(190), *popup, &IconGet::OnClose);
        return popup;
    });
}

}  // namespace

platform::Template IconGet::LayoutOne() {
    return Layout("IconGetOne", {900, 900}, 300, 1, 320);
}

platform::Template IconGet::LayoutMany() {
    // Room for two rows of 160 and the gap between them, so ten icons fit above the text.
    return Layout("IconGetMany", {1000, 1040}, 160, 5, 2 * 160 + Theme::kGap);
}

platform::Template GachaOmake::Layout() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        platform::SceneObject* body = nullptr;
        auto* popup = entry::Dialog<GachaOmake>(parent, "GachaOmake", "おまけ", {900, 900}, body);
        Kit::Label(*body, "Caption", "おまけをもらいました！", Kit::Top(80, 10));
        // The lower inset keeps the button's height and a gap free; the upper 110 clears the
        // caption, which ends at 90.
        auto* list = Kit::Node<platform::GridLayoutGroup>(
            *body, "goParent", Kit::Inset(0, Theme::kButtonSize.y + Theme::kGap, 0, 110));
        list->cellSize = {820, 130};
        list->spacing = {0, Theme::kGap / 2};
        list->constraint = platform::GridLayoutGroup::Constraint::FixedColumnCount;
        list->constraintCount = 1;
        popup->goParent = list;
        // A template inside a template: the popup keeps it and can build a row per reward. The
        // row's 820 by 130 repeats the list's cell size, so the two must change together.
        popup->gachaOmakeItem =
            platform::Template([](platform::SceneObject& rowParent) -> platform::SceneObject* {
                auto* row =
                    Kit::Node<GachaOmakeItem>(rowParent, "GachaOmakeItem", Kit::Centered(0, 0, 820, 130));
                Kit::Panel(*row, "Frame", Kit::Fill(), ThemePicture::Slot);
                row->imgItem =
                    Kit::Picture(*row, "imgItem", nullptr, Kit::Anchored({0, 0.5f}, {20, 0}, {100, 100}));
                row->imgItem->SetActive(false);
                // The name runs from 150, past the picture that ends at 120, to 820 - 200 = 620,
                // exactly where the number's box starts, so the two don't overlap.
                row->txtName = Kit::Label(*row, "txtName", "", Kit::Inset(150, 0, 200, 0),
                                          {Theme::kFontBody, Theme::kInk, platform::TextAnchor::MiddleLeft});
                row->txtNum =
                    Kit::Label(*row, "txtNum", "", Kit::Inset(620, 0, 30, 0),
                               {Theme::kFontTitle, Theme::kAccent, platform::TextAnchor::MiddleRight});
                return row;
            });
        entry::Action(*body, "btnClose", "閉じる", entry::BottomButton(0), *popup, &GachaOmake::OnClose);
        return popup;
    });
}

}  // namespace morvane
