#pragma once

#include <functional>
#include <vector>

#include "mahjong/match/views/TilePictures.h"
#include "mahjong/rules/NakiPattern.h"
#include "platform/runtime/SceneObject.h"

namespace platform {
class Image;
}

namespace morvane::mahjong {

// One choice of the chi or kan choice: its tiles as the meld will show them and the guide's mark.
class NakiSelectiItem : public platform::SceneObject {
public:
    using SceneObject::SceneObject;

    enum class NakiType { CHI = 0, ANKAN = 1, KAKAN = 2 };

    // Shows the tiles (0 for none); `from` is the place of the called tile (2 the left for a chi).
    void Set(int id, NakiType type, int from, int hai1, int hai2, int hai3, int hai4, bool showMark,
             std::function<void(int id, NakiType type)> onSelect);
    void OnButton();

    platform::Image* hai[4] = {nullptr, nullptr, nullptr, nullptr};
    platform::SceneObject* iconMark = nullptr;
    std::function<void(int id, NakiType type)> onSelect;
    int id = 0;
    NakiType type = NakiType::CHI;
    int from = 0;
    int hai1 = 0, hai2 = 0, hai3 = 0, hai4 = 0;
    TilePictures pictures;
};

// The choice among several chis of a discard or several kans of the own turn, above the command buttons.
// A choice reports the index of its pattern; the cancel closes the view and reports -1.
class NakiSelectView : public platform::SceneObject {
public:
    using SceneObject::SceneObject;

    static constexpr int kMaxColumns = 3;

    void Init(TilePictures pictures);
    // Chi choices: the called tile and the two hand tiles of each pattern.
    void SetChiPattern(const std::vector<NakiPattern>& patterns, const int* tehai);
    // Kan choices: a closed kan shows its four tiles, an added kan the meld it joins and the added tile;
    // tehai are the seat's hand slots, furoHai its meld slots (4 groups of 5).
    void SetKanPattern(const std::vector<NakiPattern>& patterns, const int* tehai, const int* furoHai,
                       const std::function<int(int haiId)>& haiCount);
    void Hide();
    void OnSelect(int id, NakiSelectiItem::NakiType type);
    void OnCancel();

    std::function<void(int id, NakiSelectiItem::NakiType type)> onChoice;
    std::function<void()> onCancel;
    std::vector<NakiPattern> patterns;
    bool isNaki = false;
    // Columns of the choice grid shown last.
    int columns = 0;
    std::vector<NakiSelectiItem*> items;
    platform::SceneObject* grid = nullptr;

private:
    NakiSelectiItem* AddItem(int index, int count);
    TilePictures pictures_;
};

}  // namespace morvane::mahjong
