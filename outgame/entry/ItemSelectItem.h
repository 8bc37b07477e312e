#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/SceneObject.h"

namespace platform {
class Text;
}

namespace morvane {

// One ticket of the bet popup: its name and count in an active look (owned) or an inactive look, the
// selection mark and the bonus badges by bet level.
class ItemSelectItem : public platform::SceneObject {
public:
    using OnClickItem = std::function<void(const ItemSelectItem& item)>;
    struct DrawItemData {
        platform::SceneObject* objParent = nullptr;
        platform::Text* txtName = nullptr;
        platform::Text* txtNum = nullptr;
    };

    using SceneObject::SceneObject;

    DrawItemData inactiveItem;
    DrawItemData activeItem;
    platform::SceneObject* object_selected = nullptr;
    std::vector<platform::SceneObject*> bonus;

    int id = 0;
    int type = 0;
    bool isOn = false;
    // The badge shown (-1 none).
    int shownBonus = -1;
    OnClickItem onClickItem;

    // type 3 a card-experience ticket, 4 a coin ticket.
    void SetData(int itemType, const std::string& name, int itemId, int count, OnClickItem onClick);
    void SetSelected(bool on);
    void UpdateBonus(int level);
    void OnClick();
};

}  // namespace morvane
