#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/SceneObject.h"

namespace platform {
class Image;
struct Sprite;
class Text;
}  // namespace platform

namespace morvane::mahjong {

// The prevailing wind and the hand number: a picture of each from its list, or, without pictures, their
// names as text ("東1局").
class KyokuInfo : public platform::SceneObject {
public:
    using SceneObject::SceneObject;

    platform::Image* icon_ba = nullptr;
    std::vector<std::shared_ptr<platform::Sprite>> sprite_ba;
    platform::Image* icon_kyoku_num = nullptr;
    std::vector<std::shared_ptr<platform::Sprite>> sprite_kyoku_num;
    platform::Text* text = nullptr;

    // Each side only when its image exists and the index lies within its pictures.
    void Set(int ba, int kyoku_num);
};

// The table's information in a corner: the prevailing wind and hand number, the riichi sticks and the
// counter sticks on the table, the dora indicators revealed so far and the bonus-time mark. It keeps no
// state: every refresh reads the table.
class InfoView : public platform::SceneObject {
public:
    using SceneObject::SceneObject;

    // Builds the texts, the five indicator slots and the bonus-time mark under this node.
    void Build();
    void Init() { RefreshAll(); }
    void RefreshAll();
    void RefreshBonusTime();
    void RefreshKyoku();
    void RefreshTenbo();
    // Slot j shows the dead wall's indicator 4 + 2j once revealed (the first always), the back otherwise;
    // nothing while the table's pictures are missing.
    void RefreshDora();

    // The kan dora indicators revealed so far, 0-4: the leading revealed entries 6, 8, 10, 12.
    static int doraCount();
    // "×" and the count as at least two digits: ×00, ×12.
    static std::string Sticks(int count);

    platform::Text* textRee = nullptr;
    platform::Text* textBa = nullptr;
    std::vector<platform::Image*> imgWanpai;
    KyokuInfo* kyoku = nullptr;
    std::vector<platform::SceneObject*> icon_bonustime;
};

}  // namespace morvane::mahjong
