/*
 * Builds the recurring widgets of the check scenes from the kit and hands back the part that
 * callers go on to fill or wire. The dropdown comes without options and the grid without tiles.
 * The usage button is complete in itself and returns nothing, since its tap handler carries the
 * overlay with it.
 */
#include "devtools/CheckerLayout.h"

#include "devtools/CheckerUsage.h"
#include "platform/runtime/Runtime.h"
#include "ui/audio/AudioManager.h"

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

void UsageButton(platform::SceneObject& scene, platform::RectData rect, const std::string& usage) {
    platform::Button* button =
        Kit::LabelledButton(scene, "btnUsage", "使い方", rect, Kit::ButtonStyle::Secondary);
    // The overlay's template is made once, here, with the text already in it, and lives in the
    // handler; a tap only instantiates it under the scene's root.
    button->onClick.AddListener(
        platform::Guard(scene.RefAs<platform::SceneObject>(),
                        [tmpl = CheckerUsage::Standard(usage)](platform::SceneObject& root) {
                            AudioManager::PlayButtonSE();
                            platform::Instantiate(tmpl, &root);
                        }));
}

platform::GridLayoutGroup* Grid(platform::SceneObject& parent, platform::RectData rect, platform::Vec2 cell,
                                int columns) {
    auto list = Kit::ListWith<platform::GridLayoutGroup>(parent, "List", rect);
    platform::GridLayoutGroup* grid = list.content;
    grid->cellSize = cell;
    grid->spacing = {Theme::kGap / 2, Theme::kGap / 2};
    // With the column count fixed, more tiles mean more rows: 7 tiles in 3 columns take 3 rows,
    // and the preferred-size fit below lets the content grow to hold them.
    grid->constraint = platform::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = columns;
    grid->verticalFit = platform::SizeFit::PreferredSize;
    return grid;
}

}  // namespace morvane::checker
