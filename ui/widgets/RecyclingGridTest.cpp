#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/testing/UiHarness.h"
#include "platform/ui/Image.h"
#include "ui/kit/Kit.h"
#include "ui/widgets/UICustomGridLayoutGroup.h"

namespace morvane {
namespace {

// A vertical list 600 high of 200 x 200 cells, three to a row.
class GridTest : public ::testing::Test {
protected:
    void Build(int count, bool holdLoads = false) {
        auto parts =
            Kit::ListWith<UICustomGridLayoutGroup>(*h.AddCanvas(), "List", Kit::Centered(0, 0, 600, 600));
        scroll = parts.scroll;
        scroll->inertia = false;
        scroll->movementType = platform::ScrollRect::MovementType::Unrestricted;  // the test moves the view
        grid = parts.content;
        grid->cellTemplate = platform::Template(
            [](platform::SceneObject& parent) { return parent.AddChild<platform::Image>("Card"); });
        grid->cellSize({200, 200});
        grid->lineCount(3);
        grid->padding = {0, 0, 0, 0};
        grid->listItemCount(count);
        grid->onVisibleListItem(
            [this, holdLoads](ListItemContent& cell, UICustomGridLayoutGroup::DoneDelegate done) {
                ++filled;
                if (holdLoads) {
                    pending[cell.index()] = std::move(done);
                } else {
                    done();
                }
            });
        h.Step(3);  // set-up: one frame, the layout, one frame, the first fill
    }
    // Moves the view down to `offset` below the content's top and lets the grid follow.
    void ScrollTo(float offset) {
        grid->Rect().anchoredPosition.y = offset;
        grid->OnMoveScrollEvent({});
    }
    std::vector<int> Shown() const {
        std::vector<int> out;
        for (const auto& [index, cell] : grid->ShownCells()) out.push_back(index);
        return out;
    }

    platform::testing::UiHarness h;
    platform::ScrollRect* scroll = nullptr;
    UICustomGridLayoutGroup* grid = nullptr;
    int filled = 0;
    std::map<int, UICustomGridLayoutGroup::DoneDelegate> pending;
};

std::vector<int> Range(int from, int to) {
    std::vector<int> out;
    for (int i = from; i < to; ++i) out.push_back(i);
    return out;
}

TEST_F(GridTest, CellsSitInRowsAndTheContentFitsTheRows) {
    Build(10);
    grid->padding = {8, 12, 16, 20};
    grid->cellSpacing({10, 5});
    grid->ReSizeScrollArea(10);
    h.Step(3);
    ListItemContent* nine = grid->RecycleListItem(9);
    ASSERT_NE(nine, nullptr);
    EXPECT_EQ(nine->Name(), "9");
    // Column 0, row 3.
    EXPECT_FLOAT_EQ(nine->Rect().anchoredPosition.x, 8);
    EXPECT_FLOAT_EQ(nine->Rect().anchoredPosition.y, -(205 * 3) - 16);
    EXPECT_FLOAT_EQ(grid->Rect().sizeDelta.x, 12);
    EXPECT_FLOAT_EQ(grid->Rect().sizeDelta.y, 205 * 4 + 20);  // 4 rows
    EXPECT_EQ(grid->RecycleListItem(10), nullptr);
    grid->listItemCount(0);
    EXPECT_FLOAT_EQ(grid->Rect().sizeDelta.y, 20);  // only the bottom padding
    const auto shown = grid->ShownCells().size();
    grid->OnMoveScrollEvent({});
    EXPECT_EQ(grid->ShownCells().size(), shown);  // count 0: scrolling does nothing
}

TEST_F(GridTest, OnlyTheRowsInViewAreLiveAndScrolledOutCellsArePooledAndReused) {
    Build(30);
    EXPECT_EQ(Shown(), Range(0, 12));  // rows at 0, -200, -400 and -600 meet the view
    EXPECT_EQ(filled, 12);
    ScrollTo(500);
    EXPECT_EQ(Shown(), Range(6, 18));
    EXPECT_EQ(grid->PooledCells().size(), 0u) << "the six pooled cells were reused at once";
    EXPECT_EQ(grid->ChildCount(), 12u);
    ScrollTo(-80);  // pulled beyond the top: the first row comes from the absolute offset
    EXPECT_EQ(Shown(), Range(0, 9));
    grid->listItemCount(40);  // the scroll height changes; the cells stay
    EXPECT_EQ(Shown(), Range(0, 9));
}

TEST_F(GridTest, ACellStillLoadingIsNeverReusedAndTheOldestReadyCellGoesFirst) {
    Build(30, true);
    for (int i : {0, 1, 2}) pending[i]();  // row 0 finished loading, row 1 not yet
    std::vector<ListItemContent*> rowZero;
    for (int i : {0, 1, 2}) rowZero.push_back(grid->ShownCells().at(i));
    ScrollTo(600);  // rows 0 and 1 leave; rows 4 to 6 come
    EXPECT_EQ(Shown(), Range(6, 21));
    // The ready cells of row 0 came back for row 4; row 1 is still loading, so rows 5 and 6 are new.
    for (int i : {0, 1, 2}) EXPECT_EQ(grid->ShownCells().at(12 + i), rowZero[static_cast<size_t>(i)]);
    ASSERT_EQ(grid->PooledCells().size(), 3u);
    for (ListItemContent* pooled : grid->PooledCells()) {
        EXPECT_EQ(pooled->state(), ListItemContent::eState::Loading);
    }
    pending[3]();  // a pooled cell's load completing leaves it ready
    EXPECT_EQ(grid->PooledCells().front()->state(), ListItemContent::eState::Ready);
}

TEST_F(GridTest, TheOnceASecondCleaningCutsThePoolBackNewestFirstAndSkipsLoadingCells) {
    Build(300, true);
    auto firstLoads = std::move(pending);
    pending.clear();
    ScrollTo(12000);  // far away while the first cells still load: they are pooled and new ones made
    for (auto& [index, done] : firstLoads) done();
    ASSERT_EQ(grid->PooledCells().size(), 12u);
    ListItemContent* oldest = grid->PooledCells().front();
    grid->PooledCells().back()->state(ListItemContent::eState::Loading);
    ListItemContent* loading = grid->PooledCells().back();
    platform::Ref<ListItemContent> oldestRef = oldest, loadingRef = loading;
    h.Advance(1.05);
    // Down to one row (buffer 1 x 3 per row): the loading cell is kept, then the oldest ones.
    ASSERT_EQ(grid->PooledCells().size(), 3u);
    EXPECT_TRUE(loadingRef);
    EXPECT_TRUE(oldestRef);
    EXPECT_EQ(grid->PooledCells().front(), oldest);
}

TEST_F(GridTest, ARebuildListensToTheScrollViewOnce) {
    Build(30);
    grid->ReSizeScrollArea(30);
    h.Step(3);
    grid->ReSizeScrollArea(20);
    h.Step(3);
    EXPECT_EQ(scroll->onValueChanged.ListenerCount(), 1u);
    EXPECT_EQ(Shown(), Range(0, 12));
    // Dragging the list moves the content and the grid follows through its one listener.
    const platform::Vec2 from = h.CenterOf(*scroll), to{from.x, from.y + 500};
    h.Press(from);
    h.Drag(to, 5);
    h.Release(to);
    h.Step();
    EXPECT_EQ(grid->ShownCells().count(0), 0u);
}

TEST_F(GridTest, UpdateListAllFillsEveryVisibleCellAnew) {
    Build(30);
    filled = 0;
    grid->UpdateListAll();
    EXPECT_EQ(filled, 12);
    EXPECT_EQ(Shown(), Range(0, 12));
}

}  // namespace
}  // namespace morvane
