/*
 * Lays out a long list as a few live cells that follow the scroll position. SetUp empties the
 * list, sizes the content and then runs OnMoveScrollEvent, which also answers scroll changes: it
 * pools cells that left the view and asks RecycleListItem for the missing ones. Shown cells sit in
 * _showObjectDic and pooled ones in _hideObjects, and a pooled cell's state decides whether it may
 * be handed out again or destroyed by CleanPool. Scroll events are ignored until SetUp has set
 * _isInit.
 */
#include "ui/widgets/UICustomGridLayoutGroup.h"

#include <cmath>
#include <string>
#include <vector>

#include "platform/runtime/Runtime.h"
#include "platform/ui/RectGeometry.h"
#include "platform/ui/ScrollRect.h"

namespace morvane {

namespace {
// Real time one cleaning step may take: a sixtieth of a tenth of a second.
constexpr double kCleaningBudget = 0.1 / 60;
}  // namespace

void UICustomGridLayoutGroup::OnFirstFrame() {
    setUp_ = StartRoutine(SetUp());
}

void UICustomGridLayoutGroup::OnShown() {
    if (cleaning_.Valid()) StopRoutine(cleaning_);
    cleaning_ = StartRoutine(Cleaning());
}

void UICustomGridLayoutGroup::OnHidden() {
    if (cleaning_.Valid()) StopRoutine(cleaning_);
    cleaning_ = {};
}

void UICustomGridLayoutGroup::listItemCount(int count) {
    _listItemCount = count;
    ResizeContent();
}

void UICustomGridLayoutGroup::ReSizeScrollArea(int count) {
    _listItemCount = count;
    // A rebuild still waiting for its next frame is dropped, so two never overlap.
    if (setUp_.Valid()) StopRoutine(setUp_);
    setUp_ = StartRoutine(SetUp());
}

platform::Routine UICustomGridLayoutGroup::SetUp() {
    _isInit = false;
    if (!_recycleBoxObject && Parent()) {
        _recycleBoxObject = Parent()->AddChild("RecycleContent");
    }
    // Bound once: a rebuild must not add a second listener.
    if (!listenedTo_) {
        for (platform::SceneObject* p = Parent(); p; p = p->Parent()) {
            if (auto* scroll = dynamic_cast<platform::ScrollRect*>(p)) {
                listenedTo_ = scroll->RefAs<platform::ScrollRect>();
                scroll->onValueChanged.AddListener(platform::Guard(
                    RefAs<UICustomGridLayoutGroup>(),
                    [](UICustomGridLayoutGroup& self, platform::Vec2 v) { self.OnMoveScrollEvent(v); }));
                break;
            }
        }
    }
    // Both containers hold plain pointers to the cells destroyed below, so they are emptied first.
    _showObjectDic.clear();
    _hideObjects.clear();
    for (platform::SceneObject* box : {static_cast<platform::SceneObject*>(this), _recycleBoxObject}) {
        if (!box) continue;
        // Backwards, so that a child leaving the box does not shift those still to be visited.
        for (size_t i = box->ChildCount(); i > 0; --i) platform::Destroy(box->Child(i - 1));
    }
    co_await platform::NextFrame();
    ResizeContent();
    _isInit = true;
    co_await platform::NextFrame();
    OnMoveScrollEvent({});
}

void UICustomGridLayoutGroup::ResizeContent() {
    // Rounds up: 10 items at 3 per line give (10 + 2) / 3 = 4 rows. The lineCount setter keeps the
    // divisor at 1 or more.
    const int rows = (_listItemCount + _lineCount - 1) / _lineCount;
    Rect().sizeDelta = {padding.right,
                        (_cellSize.y + _cellSpacing.y) * static_cast<float>(rows) + padding.bottom};
}

platform::Vec2 UICustomGridLayoutGroup::CellPosition(int index) const {
    // With 3 per line, index 7 is column 1, row 2; a 100 x 100 cell with spacing 10 and no padding
    // sits at (110, -220).
    const int column = index % _lineCount, row = index / _lineCount;
    return {(_cellSize.x + _cellSpacing.x) * static_cast<float>(column) + padding.left,
            -(_cellSize.y + _cellSpacing.y) * static_cast<float>(row) - padding.top};
}

void UICustomGridLayoutGroup::OnMoveScrollEvent(platform::Vec2) {
    if (!_isInit || _listItemCount == 0 || !Parent()) return;
    // Both edges are in the content's coordinates: scrolled up by 250 in a view 500 high, the view
    // runs from -250 to -750.
    const float viewTop = -Rect().anchoredPosition.y;
    const float viewBottom = viewTop - platform::RectOf(*Parent()).height;
    const float rowHeight = _cellSize.y + _cellSpacing.y;
    // Gathered first, because HideListItem erases from the map being walked.
    std::vector<ListItemContent*> leaving;
    for (const auto& [index, cell] : _showObjectDic) {
        const float y = cell->Rect().anchoredPosition.y;
        // At a row height of 110 and a viewTop of -250, the row at -110 ends at -220 and leaves,
        // while the row at -220 reaches -330 and stays.
        if (y < viewBottom || y - rowHeight > viewTop) leaving.push_back(cell);
    }
    for (ListItemContent* cell : leaving) HideListItem(*cell);
    // Scrolled by 250 with rows of 110, floor(250 / 110) = 2, so with 3 per line the scan starts
    // at index 6.
    const int firstRow = rowHeight > 0 ? static_cast<int>(std::floor(std::abs(viewTop) / rowHeight)) : 0;
    for (int index = firstRow * _lineCount; index < _listItemCount; ++index) {
        // Rows sit lower as the index grows, so the first cell below the view ends the scan.
        if (CellPosition(index).y < viewBottom) break;
        if (!_showObjectDic.count(index)) RecycleListItem(index);
    }
}

void UICustomGridLayoutGroup::UpdateListAll() {
    std::vector<ListItemContent*> shown;
    for (const auto& [index, cell] : _showObjectDic) shown.push_back(cell);
    for (ListItemContent* cell : shown) HideListItem(*cell);
    OnMoveScrollEvent({});
}

void UICustomGridLayoutGroup::HideListItem(ListItemContent& cell) {
    _showObjectDic.erase(cell.index());
    _hideObjects.push_back(&cell);
    cell.SetActive(false);
    if (_recycleBoxObject) cell.SetParent(_recycleBoxObject);
    cell.SetLocalPosition({0, 0, 0});
    cell.isHide(true);
    if (_onHideListContent) _onHideListContent(cell);
}

ListItemContent* UICustomGridLayoutGroup::NewCell() {
    platform::SceneObject* root = platform::Instantiate(cellTemplate, this);
    if (auto* cell = dynamic_cast<ListItemContent*>(root)) return cell;
    auto* cell = AddChild<ListItemContent>();
    if (root) {
        root->SetParent(cell);
        root->Rect() = {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}};
    }
    return cell;
}

ListItemContent* UICustomGridLayoutGroup::RecycleListItem(int index) {
    if (index >= _listItemCount || index < 0) return nullptr;
    if (auto it = _showObjectDic.find(index); it != _showObjectDic.end()) return it->second;
    ListItemContent* cell = nullptr;
    // Longest-pooled first; cells that are not Ready are passed over, so a new cell may be made
    // while the pool is not empty.
    for (auto it = _hideObjects.begin(); it != _hideObjects.end(); ++it) {
        if ((*it)->state() == ListItemContent::eState::Ready) {
            cell = *it;
            _hideObjects.erase(it);
            cell->SetParent(this);
            cell->SetActive(true);
            break;
        }
    }
    if (!cell) cell = NewCell();
    _showObjectDic[index] = cell;
    cell->SetName(std::to_string(index));
    cell->index(index);
    cell->isHide(false);
    cell->state(ListItemContent::eState::Loading);
    const platform::Vec2 at = CellPosition(index);
    cell->Rect() = {{0, 1}, {0, 1}, {0, 1}, at, _cellSize};
    cell->SetLocalPosition({0, 0, 0});
    cell->SetLocalScale({1, 1, 1});
    if (_onVisibleListContent) {
        // The done callback may come after the cell is destroyed; the Ref then yields null and the
        // call does nothing.
        _onVisibleListContent(*cell, [ref = cell->RefAs<ListItemContent>()] {
            if (ListItemContent* c = ref.Get()) c->state(ListItemContent::eState::LoadCompleted);
        });
    } else {
        cell->state(ListItemContent::eState::LoadCompleted);
    }
    return cell;
}

platform::Routine UICustomGridLayoutGroup::Cleaning() {
    while (true) {
        co_await platform::Wait(1.0f);
        CleanPool();
    }
}

void UICustomGridLayoutGroup::CleanPool() {
    const size_t keep = static_cast<size_t>(std::max(0, _bufferLength * _lineCount));
    if (_hideObjects.size() <= keep) return;
    const platform::Clock& clock = GetRuntime()->GetClock();
    const double start = clock.RealTime();
    // Walks back from the newest so that erasing does not move entries still to be checked. The
    // clock is read after each cell, so at least one is looked at, and any surplus left waits for
    // the next pass.
    for (size_t i = _hideObjects.size(); i > 0 && _hideObjects.size() > keep; --i) {
        ListItemContent* cell = _hideObjects[i - 1];
        if (cell->state() == ListItemContent::eState::Ready) {
            _hideObjects.erase(_hideObjects.begin() + static_cast<std::ptrdiff_t>(i - 1));
            platform::Destroy(cell);
        }
        if (clock.RealTime() - start >= kCleaningBudget) break;
    }
}

}  // namespace morvane
