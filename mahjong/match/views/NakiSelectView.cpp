/*
 * Shows each possible chi or kan as a button with its tiles, and reports which one was pressed.
 * SetChiPattern and SetKanPattern clear the last choice, copy the patterns, and add and fill one
 * item per pattern. A press goes from the item's OnButton through its onSelect to the view's
 * OnSelect, which closes the view and calls onChoice with the pattern's index. Init must run
 * before either, since the items are built under its grid.
 */
#include "mahjong/match/views/NakiSelectView.h"

#include <algorithm>

#include "mahjong/rules/MahjongConst.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "ui/audio/AudioManager.h"
#include "ui/kit/Kit.h"

namespace morvane::mahjong {
namespace {

constexpr platform::Vec2 kItem{320, 150};
constexpr platform::Vec2 kTile{56, 76};

bool IsCalled(int code) {
    return (code & MahjongConst::NAKARE_BIT) != 0;
}

}  // namespace

// A code of 0 hides its tile, which is how a chi shows three tiles in four places.
void NakiSelectiItem::Set(int itemId, NakiType itemType, int itemFrom, int h1, int h2, int h3, int h4,
                          bool showMark, std::function<void(int, NakiType)> select) {
    id = itemId;
    type = itemType;
    from = itemFrom;
    hai1 = h1;
    hai2 = h2;
    hai3 = h3;
    hai4 = h4;
    onSelect = std::move(select);
    // Each kind lays its tiles as its meld will: a chi's called tile sideways on the left, a closed kan's
    // outer two face down, an added kan's meld with its called tile sideways and the added tile beside it.
    const int codes[4] = {hai1, hai2, hai3, hai4};
    for (int i = 0; i < 4; ++i) {
        platform::Image* image = hai[i];
        if (!image) continue;
        // The two backs stay visible whatever their codes are, even 0.
        const bool back = type == NakiType::ANKAN && (i == 0 || i == 3);
        const int code = codes[i];
        image->SetActive(code != 0 || back);
        image->SetSprite(back ? pictures.Back() : pictures.Face(code));
        // For an added kan whose second meld tile carries the called bit, places 1 and 3 are
        // turned and 0 and 2 stand upright.
        const bool sideways =
            (type == NakiType::CHI && i == 0) || (type == NakiType::KAKAN && (i == 3 || IsCalled(code)));
        image->SetLocalRotation({0, 0, sideways ? 90.0f : 0.0f});
    }
    if (iconMark) iconMark->SetActive(showMark);
    SetActive(true);
}

void NakiSelectiItem::OnButton() {
    AudioManager::PlayButtonSE();
    if (onSelect) onSelect(id, type);
}

void NakiSelectView::Init(TilePictures pictures) {
    pictures_ = std::move(pictures);
    Kit::Panel(*this, "Back", Kit::Fill());
    grid = Kit::Root(*this, "grid");
    auto* cancel =
        Kit::LabelledButton(*this, "Cancel", "キャンセル", Kit::Anchored({1, 0}, {-20, 16}, {260, 70}),
                            Kit::ButtonStyle::Secondary);
    Kit::OnClick(*cancel, *this, &NakiSelectView::OnCancel);
    SetActive(false);
}

// Needs columns set and above 0. For 5 items in 3 columns there are 2 rows: index 0 lands at
// (-340, 128) and index 4, column 1 of row 1, at (0, -38). The 45 lifts the whole grid.
NakiSelectiItem* NakiSelectView::AddItem(int index, int count) {
    // Up to three columns, filled in rows from the top left.
    const int col = index % columns, row = index / columns;
    const int rows = (count + columns - 1) / columns;
    const float x = (static_cast<float>(col) - (static_cast<float>(columns) - 1) / 2) * (kItem.x + 20);
    const float y = ((static_cast<float>(rows) - 1) / 2 - static_cast<float>(row)) * (kItem.y + 16) + 45;
    // The button is the item's parent, so Hide destroys the parent to remove both.
    auto* button =
        Kit::Node<platform::Button>(*grid, "Item" + std::to_string(index), Kit::Centered(x, y, kItem));
    auto* item = Kit::Root<NakiSelectiItem>(*button, "NakiSelectiItem");
    Kit::Panel(*item, "Frame", Kit::Fill());
    item->pictures = pictures_;
    for (int i = 0; i < 4; ++i) {
        item->hai[i] =
            Kit::Picture(*item, "hai" + std::to_string(i), nullptr,
                         Kit::Centered((static_cast<float>(i) - 1.5f) * (kTile.x + 6), 0, kTile), false);
        // Keeps the pictures from taking the pointer in place of the button around them.
        item->hai[i]->raycastTarget = false;
    }
    auto* mark = Kit::Label(*item, "iconMark", "オススメ", Kit::Anchored({0.5f, 1}, {0, -14}, {200, 30}),
                            Theme::Caption());
    item->iconMark = mark;
    button->onClick.AddListener(
        platform::Guard(item->RefAs<NakiSelectiItem>(), [](NakiSelectiItem& it) { it.OnButton(); }));
    items.push_back(item);
    return item;
}

// The tehai array needs 14 slots, as the clamped indexes may read any of 0 to 13.
void NakiSelectView::SetChiPattern(const std::vector<NakiPattern>& list, const int* tehai) {
    isNaki = true;
    Hide();
    patterns = list;
    const int n = static_cast<int>(patterns.size());
    // An empty list gives 0 columns, but then the loop adds no item and nothing is divided by it.
    columns = std::min(n, kMaxColumns);
    auto select = [this](int id, NakiSelectiItem::NakiType type) { OnSelect(id, type); };
    // The last pattern is shown first, while the id stays the index in the list: of three
    // patterns, the top left item reports 2.
    for (int i = n - 1, shown = 0; i >= 0; --i, ++shown) {
        const NakiPattern& p = patterns[i];
        AddItem(shown, n)->Set(i, NakiSelectiItem::NakiType::CHI, 2, p.haiId,
                               tehai[std::clamp(p.haiIndex1, 0, 13)], tehai[std::clamp(p.haiIndex2, 0, 13)],
                               0, p.showMark, select);
    }
    SetActive(true);
}

void NakiSelectView::SetKanPattern(const std::vector<NakiPattern>& list, const int* tehai, const int* furoHai,
                                   const std::function<int(int)>& haiCount) {
    isNaki = false;
    Hide();
    patterns = list;
    const int n = static_cast<int>(patterns.size());
    columns = std::min(n, kMaxColumns);
    auto select = [this](int id, NakiSelectiItem::NakiType type) { OnSelect(id, type); };
    // An index outside the hand gives 0, which Set shows as no tile.
    auto slot = [tehai](int index) { return index >= 0 && index < 14 ? tehai[index] : 0; };
    for (int i = n - 1, shown = 0; i >= 0; --i, ++shown) {
        const NakiPattern& p = patterns[i];
        NakiSelectiItem* item = AddItem(shown, n);
        // Four copies by haiCount mean a closed kan; any other count, or no haiCount at all, is
        // treated as an added kan.
        if (haiCount && haiCount(p.haiId) == 4) {
            // The first and last places are drawn face down, so the tiles of haiIndex1 and
            // haiIndex3 are the ones seen.
            item->Set(i, NakiSelectiItem::NakiType::ANKAN, 0, slot(p.haiIndex2), slot(p.haiIndex1),
                      slot(p.haiIndex3), slot(p.haiIndex4), p.showMark, select);
            continue;
        }
        // The meld the added tile joins: the first whose first tile is of its kind.
        int meld[3] = {0, 0, 0};
        // Group m starts at 5 * m, so the third meld is read from slots 10 to 12. Comparing the
        // first tile is enough: a triplet and its fourth copy leave no tile of that kind for a
        // sequence. If no group matches, only the added tile is shown.
        for (int m = 0; m < 4; ++m) {
            if (MahjongConst::Kind(furoHai[5 * m]) != MahjongConst::Kind(p.haiId) || furoHai[5 * m] == 0)
                continue;
            for (int k = 0; k < 3; ++k) meld[k] = furoHai[5 * m + k];
            break;
        }
        item->Set(i, NakiSelectiItem::NakiType::KAKAN, 0, meld[0], meld[1], meld[2], p.haiId, p.showMark,
                  select);
    }
    SetActive(true);
}

// The patterns are kept, so the index passed to onChoice can still be looked up in them after the
// view has closed.
void NakiSelectView::Hide() {
    for (NakiSelectiItem* item : items) platform::Destroy(item->Parent());
    items.clear();
    SetActive(false);
}

void NakiSelectView::OnSelect(int id, NakiSelectiItem::NakiType type) {
    // Closing comes before the callback, so a handler that opens another choice does not have it
    // closed again.
    Hide();
    if (onChoice) onChoice(id, type);
}

void NakiSelectView::OnCancel() {
    AudioManager::PlayCancelSE();
    Hide();
    if (onCancel) onCancel();
}

}  // namespace morvane::mahjong
