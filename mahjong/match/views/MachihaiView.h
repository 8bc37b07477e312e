#pragma once

#include <vector>

#include "mahjong/match/views/TilePictures.h"
#include "platform/runtime/SceneObject.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace morvane::mahjong {

// One wait of the preview: its picture, how many copies are still unseen and the mark of a wait that
// completes the hand without any yaku.
class MachihaiViewItem : public platform::SceneObject {
public:
    using SceneObject::SceneObject;

    void Set(int hai, int remain, bool nashi);

    platform::Image* image_hai = nullptr;
    platform::Text* text_remain = nullptr;
    platform::SceneObject* yakunashi = nullptr;
    TilePictures pictures;
};

// The waits the local hand would keep if the selected tile were thrown: each wait with its unseen count
// and the no-yaku mark, and the furiten notice when one of them lies among the seat's own discards.
class MachihaiView : public platform::SceneObject {
public:
    using SceneObject::SceneObject;

    struct Wait {
        int kind = 0;
        int remain = 0;
        // A ron on it would score no han.
        bool nashi = false;
    };
    struct Waits {
        std::vector<Wait> waits;
        bool furiten = false;
    };
    // The waits of seat who after throwing hand slot haiIndex (the drawn tile taking its place), with
    // riichi counted when reach; the engine's rows are left as they are.
    static Waits Compute(int who, int haiIndex, bool reach);

    void Build(TilePictures pictures);
    void Refresh(int haiIndex, bool reach);
    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }

    platform::SceneObject* machihaiGrid = nullptr;
    platform::Text* text_furiten = nullptr;
    std::vector<MachihaiViewItem*> items;
    // The local seat.
    int player = -1;

private:
    TilePictures pictures_;
};

}  // namespace morvane::mahjong
