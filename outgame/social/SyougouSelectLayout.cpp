// The title choice: three tabs along the top, the list of the player's titles of the tab (each row the
// badge with its new mark, the chosen one framed), and the close button that confirms the choice.
#include "outgame/entry/EntryLayout.h"
#include "outgame/social/SyougouSelect.h"
#include "ui/widgets/SyougouUI.h"

namespace morvane {
namespace {

// In the order of the tab index, which is also the title attribute that OnFirstFrame sorts by.
constexpr const char* kTabLabels[SyougouSelect::kTabs] = {"ノーマル", "イベント", "スペシャル"};
constexpr platform::Vec2 kRow{860, 150};
constexpr platform::Vec2 kBadge{560, 120};

platform::Template Row() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        auto* row = Kit::Node<SyougouSelectElement>(parent, "SyougouSelectElement", Kit::Fill());
        auto* tap = Kit::Node<platform::Button>(*row, "Tap", Kit::Fill());
        tap->SetSprite(Theme::Picture(ThemePicture::Slot));
        tap->type = platform::Image::Type::Sliced;
        Kit::OnClick(*tap, *row, &SyougouSelectElement::OnSelect);
        // The negative inset lets the frame stand out 6 units past the row on each side.
        auto* frame = Kit::Panel(*row, "selectFrame", Kit::Inset(-6, -6, -6, -6), ThemePicture::TabActive);
        frame->SetColor({1, 1, 1, 0.55f});
        // The frame is added after the button and covers it, so it must let touches through or a
        // chosen row could not be tapped again.
        frame->raycastTarget = false;
        row->selectFrame = frame;
        row->node = Kit::Node(*row, "node", Kit::Fill());
        // Only the template is stored here; SetData makes the badge under node when the row gets
        // its first title.
        row->syougouUITemplate = SyougouUI::Standard(kBadge);
        row->badge = Kit::Badge(*row, "badge", "NEW", Kit::Anchored({0, 1}, {70, -26}, {110, 52})).badge;
        return row;
    });
}

}  // namespace

// Fills the popup's tabs, scroll and grid while building, so they are in place when OnFirstFrame
// paints the tabs and sizes the list.
platform::Template SyougouSelect::Layout() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        platform::SceneObject* body = nullptr;
        auto* popup = entry::Dialog<SyougouSelect>(parent, "SyougouSelect", "称号選択", {1000, 1560}, body);
        const float tabWidth = 290;
        for (int i = 0; i < kTabs; ++i) {
            // The tabs sit at -300, 0 and 300 from the middle, (i - 1) * (290 + 10), which leaves
            // a gap of 10 between them.
            auto* tab = Kit::LabelledButton(
                *body, "tab" + std::to_string(i), kTabLabels[i],
                Kit::Anchored({0.5f, 1}, {(static_cast<float>(i) - 1) * (tabWidth + 10), -50},
                              {tabWidth, 100}),
                Kit::ButtonStyle::Secondary);
            // i is captured by value, so each button keeps its own tab number after the loop.
            tab->onClick.AddListener(platform::Guard(popup->RefAs<SyougouSelect>(),
                                                     [i](SyougouSelect& self) { self.OnClickSyogoType(i); }));
            popup->tabs[static_cast<size_t>(i)] = tab;
        }
        auto list = Kit::ListWith<UICustomGridLayoutGroup>(*body, "List", Kit::Inset(0, 170, 0, 130));
        popup->scroll = list.scroll;
        popup->grid = list.content;
        popup->grid->cellTemplate = Row();
        popup->grid->cellSize(kRow);
        popup->grid->cellSpacing({0, 24});
        popup->grid->padding = {45, 45, 24, 24};
        // One cell to a line: rows 150 high with 24 between them follow each other every 174
        // units.
        popup->grid->lineCount(1);
        entry::Action(*body, "btnClose", "閉じる", entry::BottomButton(0), *popup, &SyougouSelect::OnClose,
                      Kit::ButtonStyle::Secondary);
        return popup;
    });
}

}  // namespace morvane
