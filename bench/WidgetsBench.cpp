// The shared widgets in a busy frame: a recycling grid of 1,000 card cells scrolled by a few rows per
// frame (cells leave into the pool and come back filled), and an out-game screen with the header,
// the footer and a 100-cell grid laid out and drawn (through the null renderer: no rasterising).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "core/GameData.h"
#include "core/Utility.h"
#include "platform/render/Renderer.h"
#include "platform/render/SceneRenderer.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Runtime.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/ScratchFolder.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiSystem.h"
#include "ui/kit/Kit.h"
#include "ui/widgets/Common_footer.h"
#include "ui/widgets/Common_header.h"
#include "ui/widgets/ImageNumber.h"
#include "ui/widgets/UICustomGridLayoutGroup.h"

namespace {

using namespace morvane;

// A card cell: a slot frame, the card's picture and its level as a digit number.
platform::Template CardCell() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        auto* cell = Kit::Node<ListItemContent>(parent, "Cell", Kit::Fill());
        Kit::Panel(*cell, "Frame", Kit::Fill(), ThemePicture::Slot);
        Kit::Picture(*cell, "Card", Theme::Picture(ThemePicture::Panel), Kit::Inset(8, 40, 8, 8));
        auto* level = Kit::Node<ImageNumber>(*cell, "Level", Kit::Bottom(36, 2));
        level->pitch = 20;
        return cell;
    });
}

struct GridScreen {
    platform::Runtime runtime{std::make_unique<platform::ManualClock>()};
    platform::UiSystem ui{runtime};
    UICustomGridLayoutGroup* grid = nullptr;
    platform::Canvas* canvas = nullptr;

    explicit GridScreen(int cells, platform::RectData listRect) {
        canvas = runtime.SceneRoot().AddChild<platform::Canvas>("Canvas");
        auto list = Kit::ListWith<UICustomGridLayoutGroup>(*canvas, "List", listRect);
        list.scroll->movementType = platform::ScrollRect::MovementType::Unrestricted;
        grid = list.content;
        grid->cellTemplate = CardCell();
        grid->cellSize({240, 320});
        grid->cellSpacing({16, 16});
        grid->lineCount(4);
        grid->listItemCount(cells);
        grid->onVisibleListItem([](ListItemContent& cell, UICustomGridLayoutGroup::DoneDelegate done) {
            if (auto* level = cell.FindInChildren<ImageNumber>("Level")) level->value(cell.index() % 100);
            done();
        });
        for (int i = 0; i < 4; ++i) runtime.Frame();
    }
};

void BM_ScrollGridOf1000Cards(benchmark::State& state) {
    GridScreen screen(1000, Kit::Centered(0, 0, 1040, 1400));
    const float rowHeight = 336, total = rowHeight * 250 - 1400;
    float y = 0;
    for (auto _ : state) {
        // About a third of a row a frame: a row of cells leaves and one enters every third frame.
        y += 117;
        if (y > total) y = 0;
        screen.grid->Rect().anchoredPosition.y = y;
        screen.grid->OnMoveScrollEvent({});
        screen.runtime.Frame();
    }
    state.counters["liveCells"] = static_cast<double>(screen.grid->ShownCells().size());
}
BENCHMARK(BM_ScrollGridOf1000Cards);

void BM_HeaderFooterAndGridOf100(benchmark::State& state) {
    static platform::ScratchFolder scratch;
    static const auto folder =
        std::make_shared<const platform::DataFolder>(*platform::DataFolder::Open(scratch.Path()));
    Utility::SetDataFolder(folder);
    GridScreen screen(100, Kit::Inset(20, Theme::kFooterHeight, 20, Theme::kHeaderHeight));
    auto* header = platform::Instantiate<Common_header>(Common_header::Standard(), screen.canvas);
    platform::Instantiate<Common_footer>(Common_footer::Standard(), screen.canvas);
    platform::NullRenderer renderer;
    platform::SceneRenderer scene(screen.runtime, renderer);
    userData& user = *GameData::Instance()._userData;
    int frame = 0;
    for (auto _ : state) {
        // A reply changes the header every frame; the list scrolls a little.
        user.heart = frame % 8;
        user.coin = frame;
        header->SetData(user);
        screen.grid->Rect().anchoredPosition.y = static_cast<float>((frame * 23) % 4000);
        screen.grid->OnMoveScrollEvent({});
        screen.runtime.Frame();
        scene.Render(1080, 1920);
        ++frame;
    }
}
BENCHMARK(BM_HeaderFooterAndGridOf100);

}  // namespace

BENCHMARK_MAIN();
