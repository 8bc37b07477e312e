#pragma once

#include <deque>
#include <functional>
#include <map>

#include "platform/runtime/Math.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/SceneObject.h"
#include "platform/runtime/Template.h"
#include "ui/widgets/ListItemContent.h"

namespace platform {
class ScrollRect;
}

namespace morvane {

// A long list of equal cells in a grid on the content of a vertical scroll view (this node is the
// content), keeping only the rows in view as live cells. Cells that leave the view are pooled under
// "RecycleContent" beside the content and reused; a cell whose content is still loading is neither
// reused nor destroyed. Once a second, surplus pooled cells are destroyed within a small real-time
// budget. Cells have their pivot at the top-left corner and sit at y <= 0 below the content's top.
//
// A cell is the template's root when that is a ListItemContent, otherwise a ListItemContent holding
// the template's root stretched over it.
class UICustomGridLayoutGroup : public platform::SceneObject {
public:
    using DoneDelegate = std::function<void()>;
    using VisibleDelegate = std::function<void(ListItemContent& cell, DoneDelegate done)>;
    using HideDelegate = std::function<void(ListItemContent& cell)>;
    struct Padding {
        float left = 0, right = 0, top = 0, bottom = 0;
    };

    using SceneObject::SceneObject;

    platform::Template cellTemplate;
    Padding padding;

    int listItemCount() const { return _listItemCount; }
    // Stores the count and resizes the content only; the cells stay as they are.
    void listItemCount(int count);
    // Stores the count and rebuilds the list (callers then scroll to the top).
    void ReSizeScrollArea(int count);
    // Pools every shown cell and shows the rows in view again, each filled anew.
    void UpdateListAll();
    // The cell shown for the index, placed and filled; null when the index is not below the count.
    ListItemContent* RecycleListItem(int index);
    // The scroll view's position listener.
    void OnMoveScrollEvent(platform::Vec2 position);

    int bufferLength() const { return _bufferLength; }
    void bufferLength(int n) { _bufferLength = n; }
    int lineCount() const { return _lineCount; }
    void lineCount(int n) { _lineCount = n < 2 ? 1 : n; }
    platform::Vec2 cellSize() const { return _cellSize; }
    void cellSize(platform::Vec2 size) { _cellSize = size; }
    platform::Vec2 cellSpacing() const { return _cellSpacing; }
    void cellSpacing(platform::Vec2 spacing) { _cellSpacing = spacing; }
    void onVisibleListItem(VisibleDelegate fn) { _onVisibleListContent = std::move(fn); }
    void onHideListItem(HideDelegate fn) { _onHideListContent = std::move(fn); }

    // For tests and the screens' own checks.
    const std::map<int, ListItemContent*>& ShownCells() const { return _showObjectDic; }
    const std::deque<ListItemContent*>& PooledCells() const { return _hideObjects; }
    bool IsInit() const { return _isInit; }
    // One cleaning step as the once-a-second routine runs it.
    void CleanPool();

protected:
    void OnFirstFrame() override;
    void OnShown() override;
    void OnHidden() override;

private:
    platform::Routine SetUp();
    platform::Routine Cleaning();
    void ResizeContent();
    void HideListItem(ListItemContent& cell);
    platform::Vec2 CellPosition(int index) const;
    ListItemContent* NewCell();

    platform::Vec2 _cellSize;
    platform::Vec2 _cellSpacing;
    int _listItemCount = 0;
    int _bufferLength = 1;
    int _lineCount = 1;
    std::map<int, ListItemContent*> _showObjectDic;
    std::deque<ListItemContent*> _hideObjects;
    platform::SceneObject* _recycleBoxObject = nullptr;
    bool _isInit = false;
    VisibleDelegate _onVisibleListContent;
    HideDelegate _onHideListContent;
    platform::Routine setUp_;
    platform::Routine cleaning_;
    // The scroll view whose position changes this list listens to; bound once.
    platform::Ref<platform::ScrollRect> listenedTo_;
};

}  // namespace morvane
