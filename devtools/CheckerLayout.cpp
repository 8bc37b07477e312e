#include "devtools/CheckerLayout.h"

namespace morvane::checker {

platform::Dropdown* Choice(platform::SceneObject& parent, const std::string& name, platform::RectData rect) {
    auto* dropdown = Kit::Node<platform::Dropdown>(parent, name, rect);
    dropdown->SetSprite(Theme::Picture(ThemePicture::Slot));
    dropdown->type = platform::Image::Type::Sliced;
    dropdown->itemHeight = 80;
    dropdown->captionText =
        Kit::MarkupLabel(*dropdown, "Label", "", Kit::Inset(Theme::kGap, 0, Theme::kGap, 0), Theme::Small())
            ->RefAs<platform::Text>();
    return dropdown;
}

platform::GridLayoutGroup* Grid(platform::SceneObject& parent, platform::RectData rect, platform::Vec2 cell,
                                int columns) {
    auto list = Kit::ListWith<platform::GridLayoutGroup>(parent, "List", rect);
    platform::GridLayoutGroup* grid = list.content;
    grid->cellSize = cell;
    grid->spacing = {Theme::kGap / 2, Theme::kGap / 2};
    grid->constraint = platform::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = columns;
    grid->verticalFit = platform::SizeFit::PreferredSize;
    return grid;
}

}  // namespace morvane::checker
